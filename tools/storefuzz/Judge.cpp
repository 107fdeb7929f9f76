#include "storefuzz/Judge.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace storefuzz {
namespace {

using engine::StoredValue;

std::string StateName(std::size_t state) {
    return state == 0 ? "the file alone" : fmt::format("commit {} of the log", state);
}

std::string Shown(const StoredValue& value) {
    return engine::log::Printable(std::visit([](const auto& held) { return fmt::format("{}", held); }, value));
}

/// A page's bytes where its source lies, however many pages the store counts.
std::string_view Source(const Image& image, Page page) {
    const auto where = image.pages.find(page);
    if (where == image.pages.end()) return {};
    const std::string_view file = image.files[where->second.file];
    return file.substr(std::min<std::uint64_t>(where->second.begin, file.size()), image.pageSize);
}

}  // namespace

Surviving SurvivingState(const Base& base, const std::string (&files)[2]) {
    const std::size_t pageSize = base.recipe.pageSize;
    const Replay replay = ReplayOf(files[1], base.files[1]);
    Surviving surviving;
    surviving.foreign = !replay.frames.empty() && replay.pageSize != pageSize;
    surviving.untold = replay.untold;
    surviving.state = static_cast<std::size_t>(
        std::ranges::count_if(base.commitEnds, [&](std::uint64_t end) { return end <= replay.end; }));
    const auto none = std::vector<std::pair<Page, std::uint64_t>>();
    surviving.image = Image::Of(files, pageSize, surviving.foreign ? none : replay.frames,
                                replay.frames.empty() || surviving.foreign ? std::nullopt : replay.count);
    const Image& state = base.states[surviving.state].image;
    std::set<Page> pages;
    for (const Image* image : {&state, static_cast<const Image*>(&surviving.image)}) {
        for (const auto& [page, where] : image->pages) pages.insert(page);
    }
    for (const Page page : pages) {
        const auto now = std::as_const(surviving.image).pages.find(page);
        const auto was = state.pages.find(page);
        const bool fromLog = (now != surviving.image.pages.end() && now->second.file == 1) ||
                             (was != state.pages.end() && was->second.file == 1);
        const bool elsewhere =
            now == surviving.image.pages.end() || was == state.pages.end() || now->second != was->second;
        if (fromLog && elsewhere && Source(surviving.image, page) != Source(state, page)) surviving.torn.insert(page);
    }
    return surviving;
}

Judge::Judge(const Base& base, const std::string (&files)[2], const std::array<std::optional<std::uint64_t>, 2>& cuts)
    : _base(base), _surviving(SurvivingState(base, files)), _layout(base.states[_surviving.state]), _cuts(cuts) {
    for (int file = 0; file < 2; ++file) {
        const std::size_t common = std::min(files[file].size(), base.files[file].size());
        // A block at a time, as few bytes differ.
        for (std::size_t block = 0; block < common; block += 4096) {
            const std::size_t end = std::min<std::size_t>(block + 4096, common);
            if (std::memcmp(files[file].data() + block, base.files[file].data() + block, end - block) == 0) continue;
            for (std::size_t at = block; at < end; ++at) {
                if (files[file][at] != base.files[file][at]) _changed[file].push_back(at);
            }
        }
        // A file shorter than its base was cut, however that came about.
        if (files[file].size() < base.files[file].size())
            _cuts[file] = std::min<std::uint64_t>(_cuts[file].value_or(UINT64_MAX), files[file].size());
    }
    for (const Page page : _surviving.torn) ClaimTorn(page, files[1]);
    for (const auto& [named, other] : _surviving.untold) {
        const std::string why =
            fmt::format("a spoilt frame of the log names page {}, and its sum page {}", named, other);
        Claim(named, "untold frame", why);
        Claim(other, "untold frame", why);
    }
    _reasons.resize(_layout.rows.size());
    ReadChanged();
    const std::optional<Allowance> everyRow = OnPath(_layout.everyPath);
    for (std::size_t n = 0; n < _layout.rows.size(); ++n) {
        const Row& row = _layout.rows[n];
        std::optional<Allowance> reason = everyRow ? everyRow : OnPath(row.path);
        if (!reason && _surviving.foreign)
            reason = Allowance{"torn log", "the log's frames are of another page size than the store's"};
        // Page 1 holds the schema, which leads to every row.
        if (const auto claim = _claims.find(1); !reason && claim != _claims.end()) reason = claim->second;
        for (const Page page : row.pages) {
            if (const auto claim = _claims.find(page); !reason && claim != _claims.end()) reason = claim->second;
        }
        // What the model of the changed store found: overlaps, then keys out of order.
        if (!reason) reason = _reasons[n];
        _reasons[n] = reason;
    }
    // The changed files need not outlive the judge.
    _surviving.image = {};
}

std::optional<std::uint64_t> Judge::ChangedWithin(const Span& span) const {
    const std::vector<std::uint64_t>& changed = _changed[span.file];
    const auto after = std::ranges::lower_bound(changed, span.begin);
    if (after != changed.end() && *after < span.end) return *after;
    return std::nullopt;
}

std::optional<Allowance> Judge::OnPath(const std::vector<Part>& path) const {
    const std::size_t pageSize = _base.recipe.pageSize;
    for (const Part& part : path) {
        if (const std::optional<std::uint64_t> at = ChangedWithin(part.span))
            return Allowance{part.what, fmt::format("a change at {}", PlaceOf(part.span.file, *at, pageSize))};
    }
    for (const Part& part : path) {
        if (const auto& cut = _cuts[part.span.file]; cut && part.span.end > *cut)
            return Allowance{"cut", fmt::format("{} reaches past the cut of {} to {} bytes", part.what,
                                                Names[part.span.file], *cut)};
    }
    return std::nullopt;
}

void Judge::Claim(Page page, const std::string& kind, const std::string& why) {
    _claims.try_emplace(page, Allowance{kind, why});
}

/// A page that the replay lays otherwise than the state: where a frame that the state replays was given another page
/// number, both that page and the one it held are named by it; otherwise frames that no commit made lay it.
void Judge::ClaimTorn(Page page, const std::string& log) {
    const std::size_t pageSize = _base.recipe.pageSize;
    const auto number = [&](std::uint64_t frame) { return (frame - LogHeader) / (FrameHeader + pageSize) + 1; };
    const auto renumbered = [&](const Image& image) -> std::optional<std::uint64_t> {
        const auto where = image.pages.find(page);
        if (where == image.pages.end() || where->second.file != 1) return std::nullopt;
        const std::uint64_t frame = where->second.begin - FrameHeader;
        if (frame + 4 > _base.files[1].size() || frame + 4 > log.size() ||
            BigEndian(_base.files[1], frame, 4) == BigEndian(log, frame, 4))
            return std::nullopt;
        return frame;
    };
    if (const std::optional<std::uint64_t> frame = renumbered(_surviving.image))
        return Claim(page, "named page", fmt::format("frame {} of the log names page {}", number(*frame), page));
    if (const std::optional<std::uint64_t> frame = renumbered(_layout.image))
        return Claim(page, "named page",
                     fmt::format("frame {} of the log, which held page {}, names page {}", number(*frame), page,
                                 BigEndian(log, *frame, 4)));
    Claim(page, "torn log", fmt::format("the log lays page {} as no commit left it", page));
}

/// Reads the changed store as a reader of damaged stores may, to find where a change made something name a page of
/// the tree, or two cells overlap, or keys leave their order, and what the cells that changes went through read as.
void Judge::ReadChanged() {
    const Image& image = _surviving.image;
    const std::size_t pageSize = _base.recipe.pageSize;
    std::set<Page> owned = _layout.treePages;
    for (const auto& [page, row] : _layout.chainOwners) owned.insert(page);
    // A free list that names page 1 or a root is not believed; one that names another page of the tree is.
    std::set<Page> free;
    WalkFreeList(image, owned, [&](Page page, bool) {
        if (page == 1 || page == _layout.root) return;
        if (owned.contains(page))
            Claim(page, "named page", fmt::format("the free list names page {}", page));
        else
            free.insert(page);
    });
    std::optional<Page> root;
    TreeWalker(image, {}).Walk(1, [&](const Found& found) {
        const std::optional<Record> record = found.payload.whole ? RecordOf(found.payload.bytes) : std::nullopt;
        if (!record || record->fields.size() < 4 || record->fields[1].value != Value("settings")) return;
        const Value number = record->fields[3].value.value_or(Value(0.0));
        if (const auto* page = std::get_if<std::int64_t>(&number); page && *page > 0 && *page <= UINT32_MAX && !root)
            root = static_cast<Page>(*page);
    });
    const auto changed = [&](const Span& span) { return ChangedWithin(span).has_value(); };
    const bool numbered = _base.recipe.numbered;
    std::vector<std::int64_t> rowids;
    std::vector<std::string> keys;
    std::vector<std::pair<std::size_t, bool>> places;  // Each cell's row where it is that row's, and whether intact.
    std::set<std::pair<Page, std::size_t>> mayGo;      // Cells that overlap one that a change made.
    std::vector<bool> goes;                            // Whether each place's cell is one of them.
    std::set<std::size_t> records;                     // The rows whose cells read as records.
    // What a cell reads as: a cell of a row that a change went through may be read however an overlap is told apart,
    // but one that a change made up only where it is kept.
    const auto read = [&](const TreePage& page, const Cell& cell, const Payload& payload, bool kept) {
        if (!payload.whole) return;
        const std::optional<Record> record = RecordOf(payload.bytes);
        const std::optional<std::string> key = record ? record->Key() : std::nullopt;
        // Only a text can be a key in its place: SQLite orders a blob after every text.
        if (!numbered && !key) return;
        const auto at = _layout.cells.find({page.number, cell.begin});
        const Row* row = at == _layout.cells.end() ? nullptr : &_layout.rows[at->second];
        const std::optional<Value>& value = key ? record->fields[1].value : std::nullopt;
        const bool intact = row && key == row->key && value == row->value && cell.rowid == row->rowid;
        if (key && row) records.insert(at->second);
        if (kept) {
            places.emplace_back(row ? at->second : SIZE_MAX, intact);
            goes.push_back(mayGo.contains({page.number, cell.begin}));
            rowids.push_back(cell.rowid);
            keys.push_back(key.value_or(""));
        }
        if (!key || intact || (!kept && !row)) return;
        // SQLite gives a null as an empty text.
        _changedCells[*key].insert(value ? Game(*value) : StoredValue(std::string()));
        if (row && std::ranges::any_of(row->valueBytes, [&](const Span& span) { return changed(span); }))
            _valuesChanged.insert(*key);
    };
    const auto onCell = [&](const Found& found) { read(found.page, found.cell, found.payload, true); };
    std::size_t pagesLeft = 4 * image.pages.size() + 1000;
    const auto onDropped = [&](const TreePage& page, const Cell& cell) {
        // An interior cell that may go takes the rows below it along: the one it held in its own place is named.
        const auto held = _layout.links.find(image.At(page.number, cell.begin, cell.begin + 4));
        if (cell.child != 0 && held != _layout.links.end())
            Claim(held->second, "overlap",
                  fmt::format("a cell that a change made overlaps the cell at page {} + {} that leads to page {}",
                              page.number, cell.begin, held->second));
        // A reader may still follow the link that such a cell gives, to a page that another link leads to.
        if (cell.child != 0 && cell.child != 1 && (held == _layout.links.end() || held->second != cell.child))
            Claim(cell.child, "named page",
                  fmt::format("a cell that a change made at page {} + {} names page {}", page.number, cell.begin,
                              cell.child));
        mayGo.emplace(page.number, cell.begin);
        read(page, cell, TreeWalker::PayloadOf(image, page, cell, pagesLeft), false);
        if (const auto at = _layout.cells.find({page.number, cell.begin});
            at != _layout.cells.end() && !_reasons[at->second])
            _reasons[at->second] = Allowance{"overlap", fmt::format("a cell that a change made overlaps its cell at "
                                                                    "page {} + {}",
                                                                    page.number, cell.begin)};
    };
    const auto onLink = [&](const Span& place, Page page, char kind) {
        if (kind == 'l' || page == 0) return;
        if (const auto was = _layout.links.find(place); was != _layout.links.end() && was->second == page) return;
        const std::string why =
            fmt::format("the link at {} names page {}", PlaceOf(place.file, place.begin, pageSize), page);
        // A chain that runs into the tree drops only its own row: the tree's pages are known first.
        if (kind == 't' && page != 1) Claim(page, "named page", why);
        if (kind == 'o' && _layout.chainOwners.contains(page)) Claim(page, "chains meet", why);
    };
    const auto known = [&](Page page, std::size_t begin) { return _layout.cells.contains({page, begin}); };
    TreeWalker(image, {.skip = free, .changed = changed, .known = known})
        .Walk(root.value_or(_layout.root), onCell, onLink, onDropped);
    for (std::size_t n = 0; n < _layout.rows.size(); ++n) {
        const Row& row = _layout.rows[n];
        if (std::ranges::any_of(row.valueBytes, [&](const Span& span) { return changed(span); }))
            _valuesChanged.insert(row.key);
        if (changed(row.head) && !records.contains(n) && !_renamed) _renamed = row.key;
    }
    std::vector<bool> equalled(keys.size());
    std::map<std::string, std::size_t> seen;
    std::map<std::int64_t, std::size_t> seenNumbers;
    for (std::size_t n = 0; n < keys.size(); ++n) {
        const bool twice = numbered ? !seenNumbers.emplace(rowids[n], n).second : !seen.emplace(keys[n], n).second;
        if (twice) equalled[n] = equalled[numbered ? seenNumbers[rowids[n]] : seen[keys[n]]] = true;
    }
    // A reader may drop the cells that may go, which changes which keys stand in order: a row out of order either way
    // may go.
    const auto inRun = [&](bool withThem) {
        std::vector<std::int64_t> someRowids;
        std::vector<std::string> someKeys;
        std::vector<std::size_t> at;
        for (std::size_t n = 0; n < keys.size(); ++n) {
            if (!withThem && goes[n]) continue;
            someRowids.push_back(rowids[n]);
            someKeys.push_back(keys[n]);
            at.push_back(n);
        }
        const std::vector<bool> some = numbered ? InEveryLongestRun(someRowids) : InEveryLongestRun(someKeys);
        std::vector<bool> all(keys.size(), true);
        for (std::size_t n = 0; n < at.size(); ++n) all[at[n]] = some[n];
        return all;
    };
    std::vector<bool> inEveryRun = inRun(true);
    const std::vector<bool> withoutThem = inRun(false);
    for (std::size_t n = 0; n < keys.size(); ++n) inEveryRun[n] = inEveryRun[n] && withoutThem[n];
    SeeOrder(places, inEveryRun, equalled);
}

/// A row whose key no change went through, and which still leaves every longest run of keys in order, has a
/// neighbour that a change made equal to it or put on its other side: nobody can tell which of them moved. A row whose
/// key another cell reads as may go wherever that cell lies, as whether the two stand in one run depends on what else
/// the reader can read.
void Judge::SeeOrder(const std::vector<std::pair<std::size_t, bool>>& places, const std::vector<bool>& inRun,
                     const std::vector<bool>& equalled) {
    std::vector<std::size_t> changed;
    for (std::size_t n = 0; n < places.size(); ++n) {
        if (!places[n].second) changed.push_back(n);
    }
    for (std::size_t n = 0; n < places.size(); ++n) {
        const auto [row, intact] = places[n];
        if ((inRun[n] && !equalled[n]) || !intact || _reasons[row]) continue;
        // The nearest cell that a change went through, to name.
        const auto after = std::ranges::lower_bound(changed, n);
        const auto distance = [&](auto at) { return static_cast<long>(*at) - static_cast<long>(n); };
        std::optional<long> nearest;
        if (after != changed.end()) nearest = distance(after);
        if (after != changed.begin() && (!nearest || -distance(std::prev(after)) < *nearest))
            nearest = distance(std::prev(after));
        const std::string beside = nearest ? fmt::format(", the cell {} from it changed", *nearest) : "";
        _reasons[row] = equalled[n] ? Allowance{"equal key", "another cell reads as its key" + beside}
                                    : Allowance{"order", "a changed key is out of place beside it" + beside};
    }
}

std::optional<Allowance> Judge::ValueAllowance(const std::string& key, const StoredValue& value, bool sound) const {
    bool first = true;
    for (const Row& row : _layout.rows) {
        if (row.key != key) continue;
        if (Game(row.value) == value) return first ? Allowance{} : Allowance{"earlier row lost", ""};
        if (!_reasons[static_cast<std::size_t>(&row - _layout.rows.data())]) break;
        first = false;
    }
    if (const auto cells = _changedCells.find(key); cells != _changedCells.end() && cells->second.contains(value))
        return Allowance{"changed cell", ""};
    if (_valuesChanged.contains(key)) return Allowance{"value bytes", ""};
    if (_renamed && sound) return Allowance{"renamed key", ""};
    // A row whose cell a change went through, and that kept its value, may read under a key that the change made.
    for (const Row& row : _layout.rows) {
        if (row.key == key || Game(row.value) != value) continue;
        if (std::ranges::any_of(row.path, [&](const Part& part) {
                return std::string_view(part.what) == "its cell" && ChangedWithin(part.span).has_value();
            }))
            return Allowance{"renamed key", ""};
    }
    if (Torn()) return Allowance{"torn log", ""};
    return std::nullopt;
}

Judge::Verdict Judge::Of(const engine::StoredValues& kept, bool sound) const {
    Verdict verdict;
    const std::size_t pageSize = _base.recipe.pageSize;
    std::map<std::string, std::vector<std::size_t>> rowsOf;
    for (std::size_t n = 0; n < _layout.rows.size(); ++n) rowsOf[_layout.rows[n].key].push_back(n);
    for (const auto& [key, rows] : rowsOf) {
        if (kept.contains(key)) continue;
        const auto unexplained = std::ranges::find_if(rows, [&](std::size_t row) { return !_reasons[row]; });
        if (unexplained == rows.end()) {
            verdict.lost.emplace_back(key, *_reasons[rows[0]]);
            continue;
        }
        const Row& row = _layout.rows[*unexplained];
        const Span cell = _layout.image.At(row.page, row.begin, row.begin);
        verdict.faults.emplace_back(
            "loss", fmt::format("lost '{}', whose cell at {} no change leads to", engine::log::Printable(key),
                                PlaceOf(cell.file, cell.begin, pageSize)));
    }
    for (const auto& [key, value] : kept) {
        if (const std::optional<Allowance> allowance = ValueAllowance(key, value, sound)) {
            if (!allowance->kind.empty()) verdict.allowed.insert(allowance->kind);
            continue;
        }
        verdict.faults.emplace_back(
            "value", rowsOf.contains(key)
                         ? fmt::format("kept '{}' = '{}', which is not its value in {}", engine::log::Printable(key),
                                       Shown(value), StateName(_surviving.state))
                         : fmt::format("kept the key '{}' = '{}', which {} does not hold", engine::log::Printable(key),
                                       Shown(value), StateName(_surviving.state)));
    }
    return verdict;
}

}  // namespace storefuzz

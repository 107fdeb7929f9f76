/*
 * Makes SQLite stores from numbered recipes and maps the bytes that lead to their rows. RecipeOf
 * draws a recipe from a generator seeded with its id, Make has SQLite carry it out and takes the
 * two files into memory, and LayoutOf walks the pages of one state. BaseOf runs these in turn and
 * compares the rows that each walk finds with those noted while writing, so a base is handed out
 * only when both agree. The commit ends must be known before a layout is made, as they say how
 * much of the log belongs to a state.
 */
#include "storefuzz/Base.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/Files.h"
#include "playtest/TemporaryFolder.h"

namespace storefuzz {
namespace {

namespace fs = std::filesystem;

void Run(sqlite3* database, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
        throw std::runtime_error(sql + ": " + (error ? error : "?"));
}

// Repeats in memory what the SQL does to the table. Writing 1 and then 2 under one key leaves one
// row in a keyed table, as REPLACE does, but two in a numbered one, where INSERT adds a row. A
// delete takes all rows of the key in both.
void Apply(Rows& rows, const Write& write, bool numbered) {
    if (!numbered || !write.value) rows.erase(write.key);
    if (write.value) rows.emplace(write.key, *write.value);
}

// Binds by the held kind. The `value` column has no declared type, so SQLite stores that kind
// without converting it.
void Bind(sqlite3_stmt* statement, const Value& value) {
    std::visit(
        [&](const auto& held) {
            using Kind = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Kind, std::int64_t>)
                sqlite3_bind_int64(statement, 2, held);
            else if constexpr (std::is_same_v<Kind, double>)
                sqlite3_bind_double(statement, 2, held);
            else
                sqlite3_bind_text(statement, 2, held.data(), static_cast<int>(held.size()), SQLITE_TRANSIENT);
        },
        value);
}

/// SQLite's own bytes for a recipe: its random numbers are seeded, so that the log's salts come out the same.
void Make(Base& base, std::uint64_t id) {
    // The folder goes when this function returns; the store lives on only as the strings in
    // `base.files`.
    const playtest::TemporaryFolder folder;
    const fs::path file = folder.Path() / Names[0];
    sqlite3_test_control(SQLITE_TESTCTRL_PRNG_SEED, static_cast<int>(id), nullptr);
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // The page size has to be set before the table exists and before WAL mode, which fixes it.
    // Exclusive locking before the first use of the log keeps its index in memory instead of a
    // third file. Without automatic checkpoints, commits stay in the log until one is asked for.
    Run(database, fmt::format("PRAGMA page_size = {}; PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL;"
                              "PRAGMA wal_autocheckpoint = 0; CREATE TABLE {}",
                              base.recipe.pageSize,
                              base.recipe.numbered ? "settings (key TEXT, value)"
                                                   : "settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID"));
    Rows rows;
    std::uint64_t loggedBefore = 0;
    for (const auto& writes : base.recipe.commits) {
        Run(database, "BEGIN");
        for (const Write& write : writes) {
            sqlite3_stmt* statement = nullptr;
            const char* sql = !write.value           ? "DELETE FROM settings WHERE key = ?1"
                              : base.recipe.numbered ? "INSERT INTO settings VALUES (?1, ?2)"
                                                     : "REPLACE INTO settings VALUES (?1, ?2)";
            sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
            sqlite3_bind_text(statement, 1, write.key.c_str(), -1, SQLITE_TRANSIENT);
            if (write.value) Bind(statement, *write.value);
            if (sqlite3_step(statement) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(database));
            sqlite3_finalize(statement);
            Apply(rows, write, base.recipe.numbered);
        }
        Run(database, "COMMIT");
        // `holds` is empty only after the first commit, so that one alone moves into the file, and
        // the log is cut to nothing.
        if (base.holds.empty()) Run(database, "PRAGMA wal_checkpoint(TRUNCATE)");
        // A commit that changed nothing leaves nothing in the log.
        const std::uint64_t logged = fs::file_size(fs::path(file.string() + "-wal"));
        // The first commit skips the exchange, and `loggedBefore` rightly stays 0 for the emptied
        // log. After that the log only grows: deleting a missing key leaves its size as it was and
        // adds no state.
        if (base.holds.empty() || logged != std::exchange(loggedBefore, logged)) base.holds.push_back(rows);
    }
    const auto read = [&] {
        for (int n = 0; n < 2; ++n) base.files[n] = engine::files::ReadIfThere(folder.Path() / Names[n]).value_or("");
    };
    if (base.recipe.killedTail) {
        // With a cache of one page, the commit's pages go into the log before it commits; the files are taken then.
        Run(database, "PRAGMA cache_size = 1; BEGIN");
        // Twelve values of a third of a page fill about four pages, more than the cache may hold.
        for (int n = 0; n < 12; ++n)
            Run(database, fmt::format("REPLACE INTO settings VALUES ('tail {:02}', '{}')", n,
                                      std::string(base.recipe.pageSize / 3, 't')));
        // Taken before the rollback, so the copies keep the unfinished frames. These rows are not
        // in `holds`, as no state may show them.
        read();
        Run(database, "ROLLBACK");
    }
    // Closing the last connection would otherwise checkpoint the log into the store and delete it.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(database);
    if (!base.recipe.killedTail) read();
}

/// The root of the settings, from the schema's row on page 1, and the way to that row, which every row goes through.
void ReadSchema(Layout& layout) {
    TreeWalker(layout.image, {}).Walk(1, [&](const Found& found) {
        // A schema row holds type, name, table name, root page and SQL, so the key is the type,
        // field 1 the name and field 3 the root page.
        const std::optional<Record> record = RecordOf(found.payload.bytes);
        if (!record || record->fields.size() < 4 || record->Key() != "table" || !record->fields[1].value ||
            *record->fields[1].value != Value("settings"))
            return;
        layout.root = static_cast<Page>(std::get<std::int64_t>(*record->fields[3].value));
        for (const Part& part : found.path) layout.everyPath.push_back({part.span, "the schema"});
    });
}

/// Where changes are aimed, beside the cells' own: the trees' headers and pointers, the varints that begin each cell,
/// free blocks and the free list's trunks.
void AddSpots(Base& base, const Layout& layout) {
    const Image& image = layout.image;
    for (const Page number : layout.treePages) {
        const std::optional<TreePage> page = TreeWalker::Open(image, number);
        // From the page's header to the end of its cell pointers, two bytes each: with pointers
        // from byte 8 and 3 cells, up to byte 14.
        base.spots.push_back(image.At(number, page->header, page->pointers + 2 * page->cells));
        // A free block begins with two bytes for the next block and two for its own size.
        for (const auto& block : page->freeBlocks) base.spots.push_back(image.At(number, block.first, block.first + 4));
        for (std::size_t n = 0; n < page->cells; ++n) {
            const std::size_t at = BigEndian(page->bytes, page->pointers + 2 * n, 2);
            // A varint takes nine bytes at most. The span is cut at the page's end: from byte 508
            // of a 512-byte page it covers four.
            base.spots.push_back(image.At(number, at, std::min<std::size_t>(at + 9, image.pageSize)));
        }
    }
    WalkFreeList(image, layout.treePages, [&](Page page, bool trunk) {
        // A trunk holds the next trunk, a count of leaves and then the leaves, four bytes each: 28
        // bytes for 5 leaves.
        if (trunk) base.spots.push_back(image.At(page, 0, 8 + 4 * BigEndian(image.Bytes(page), 4, 4)));
    });
}

/// Reads a sound store's trees in one of its states, to find where its rows lie and what leads to them.
Layout LayoutOf(Base& base, std::size_t state) {
    const std::string_view log = base.files[1];
    // State 0 is the file alone, with an empty log. State 2 replays the log up to the end of its
    // second commit, `commitEnds[1]`.
    const Replay replay = ReplayOf(state == 0 ? std::string_view() : log.substr(0, base.commitEnds[state - 1]));
    Layout layout{.image = Image::Of(base.files, base.recipe.pageSize, replay.frames, replay.count)};
    for (const auto& [page, at] : replay.frames) base.spots.push_back({1, at - FrameHeader, at});
    // Of the store's header, only the page size, the reserved bytes at each page's end and the count of pages say how
    // every page is read: its other fields the pages bear out or do without.
    layout.everyPath.push_back({layout.image.At(1, 16, 18), "the store's header"});
    layout.everyPath.push_back({layout.image.At(1, 20, 21), "the store's header"});
    layout.everyPath.push_back({layout.image.At(1, 28, 32), "the store's header"});
    ReadSchema(layout);
    // The walk adds pages only for rows it finds, so the root of an empty table would be left out.
    layout.treePages.insert(layout.root);
    const auto onCell = [&](const Found& found) {
        // The optionals here are dereferenced unchecked, which holds for pages as SQLite wrote
        // them but not for changed ones.
        const Record record = *RecordOf(found.payload.bytes);
        Row row{.key = *record.Key(),
                .value = *record.fields[1].value,
                .rowid = found.cell.rowid,
                .page = found.page.number,
                .begin = found.cell.begin,
                .pages = found.pages,
                .path = found.path};
        row.pages.insert(row.pages.end(), found.payload.pages.begin(), found.payload.pages.end());
        const Cell& cell = found.cell;
        const Field& value = record.fields[1];
        // Rows of a keyed table also lie on interior pages, where a cell begins with a four-byte
        // child pointer that is no part of the head. Such a cell at byte 400, with its payload at
        // 406 and the value's type ending at payload byte 4, gives 404 to 410.
        row.head =
            layout.image.At(row.page, cell.begin + (found.page.Interior() ? 4 : 0), cell.payload + value.typeAt.second);
        // Offsets in the payload become places in the files, several where the value runs on into
        // overflow pages.
        for (const auto& [begin, end] : {value.typeAt, value.contentAt}) {
            const std::vector<Span> spans = Within(found.payload.pieces, begin, end);
            row.valueBytes.insert(row.valueBytes.end(), spans.begin(), spans.end());
        }
        base.spots.push_back(
            layout.image.At(row.page, cell.payload, cell.payload + std::min<std::size_t>(cell.local, 12)));
        // A payload that does not fit on the page leaves the number of its first overflow page in
        // the cell's last four bytes.
        if (cell.local < cell.size) base.spots.push_back(layout.image.At(row.page, cell.end - 4, cell.end));
        // Each overflow page begins with the number of the next.
        for (const Span& span : found.payload.chain) base.spots.push_back({span.file, span.begin, span.begin + 4});
        // The size is the index that this row is about to get, so both maps must be filled before
        // the push_back.
        for (const Page page : found.payload.pages) layout.chainOwners[page] = layout.rows.size();
        layout.treePages.insert(found.pages.begin(), found.pages.end());
        layout.cells[{row.page, row.begin}] = layout.rows.size();
        layout.rows.push_back(std::move(row));
    };
    TreeWalker(layout.image, {}).Walk(layout.root, onCell, [&](const Span& place, Page page, char kind) {
        if (kind != 'l') layout.links[place] = page;
    });
    // Has to follow the walk, which collects the tree pages that this reads.
    AddSpots(base, layout);
    return layout;
}

}  // namespace

// `count` must not be 0. The standard fixes the generator's output but not that of its
// distributions, so the plain remainder gives the same picks with every library.
std::uint64_t Pick(Random& random, std::uint64_t count) {
    return random() % count;
}

engine::StoredValue Game(const Value& value) {
    // The game's integers are ints: 5000000000 becomes 2147483647.
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return static_cast<int>(std::clamp<std::int64_t>(*number, INT32_MIN, INT32_MAX));
    if (const auto* real = std::get_if<double>(&value)) {
        constexpr double Widest = std::numeric_limits<float>::max();
        // Infinity stays infinity, while a finite value such as 1e300 stops at the widest float.
        return static_cast<float>(std::isinf(*real) ? *real : std::clamp(*real, -Widest, Widest));
    }
    return std::get<std::string>(value);
}

Recipe RecipeOf(std::uint64_t id, bool small) {
    // All draws share this generator, so adding, dropping or moving one changes the recipe of
    // nearly every id.
    Random random(id);
    // Pages are 512 to 4096 bytes when small, otherwise up to 65536. About one recipe in six is
    // numbered.
    Recipe recipe{.pageSize = 512 << Pick(random, small ? 4 : 8), .numbered = Pick(random, 6) == 0};
    // Rows of about an eighth of a page make trees of one, two and three levels.
    const std::uint64_t levels = Pick(random, 3);
    const std::uint64_t count = levels == 0   ? 1 + Pick(random, 6)
                                : levels == 1 ? 20 + Pick(random, 40)
                                              : 100 + Pick(random, 60);
    const auto text = [&](std::size_t size) {
        std::string text = fmt::format("{{\"Level\":{},\"Figures\":[", Pick(random, 90));
        while (text.size() < size)
            text +=
                fmt::format("{{\"ID\":{},\"Cell\":[{},{}]}},", Pick(random, 999), Pick(random, 12), Pick(random, 14));
        // Cut at the exact size, so the text may end in the middle of an object.
        return text.substr(0, size);
    };
    const auto value = [&]() -> Value {
        switch (Pick(random, 10)) {
            // The shift varies the width of the number, and with it the bytes that SQLite needs to
            // store it: a shift of 60 leaves 0 to 15.
            case 0: return static_cast<std::int64_t>(random() >> Pick(random, 64)) * (Pick(random, 2) ? 1 : -1);
            case 1: return std::ldexp(static_cast<double>(random()), -static_cast<int>(Pick(random, 100)));
            case 2: {  // Like `previous_game`.
                const std::uint64_t longest = Pick(random, 4) == 0 ? 80000 : 20000;
                // At most 8999 bytes when small and 82999 otherwise.
                return text(small ? 1000 + Pick(random, longest / 10) : 3000 + Pick(random, longest));
            }
            // For pages of 4096 bytes, 256 to 767 bytes.
            default: return text(recipe.pageSize / 16 + Pick(random, recipe.pageSize / 8));
        }
    };
    std::vector<std::string> keys;
    const auto key = [&] {
        // Only a numbered table repeats keys on purpose; elsewhere a key drawn twice just replaces
        // its row.
        if (recipe.numbered && !keys.empty() && Pick(random, 8) == 0) return keys[Pick(random, keys.size())];
        keys.push_back(Pick(random, 20) == 0 ? "previous_game" : fmt::format("setting {:04}", Pick(random, 10000)));
        return keys.back();
    };
    recipe.commits.emplace_back();
    // Braces are evaluated from left to right, so the key is drawn before the value with every
    // compiler.
    for (std::uint64_t n = 0; n < count; ++n) recipe.commits[0].push_back({key(), value()});
    // Half of the recipes leave the log without a further commit, the others add one to three.
    for (std::uint64_t commit = Pick(random, 2) ? 0 : 1 + Pick(random, 3); commit > 0; --commit) {
        auto& writes = recipe.commits.emplace_back();
        for (std::uint64_t n = 1 + Pick(random, 6); n > 0; --n) {
            // 0 asks for a key from `key()`, 1 writes to a used key and 2 deletes one. `keys` also
            // keeps deleted keys, so a delete may find no row.
            const std::uint64_t kind = Pick(random, 3);
            writes.push_back({kind == 0 || keys.empty() ? key() : keys[Pick(random, keys.size())],
                              kind == 2 ? std::nullopt : std::optional(value())});
        }
    }
    recipe.killedTail = Pick(random, 4) == 0;
    return recipe;
}

// The reference holds until a call with another id, which destroys the base it leads to.
const Base& BaseOf(std::uint64_t id, bool small) {
    // Never freed, so that a case's process, which copies it, ends without going through it.
    static auto* last = new std::optional<std::pair<std::uint64_t, Base>>;
    if (*last && (*last)->first == id) return (*last)->second;
    last->reset();
    Base& base = last->emplace(id, Base()).second;
    base.recipe = RecipeOf(id, small);
    Make(base, id);
    // SQLite's file header takes the first 100 bytes.
    base.spots.push_back({0, 0, 100});
    const std::string& log = base.files[1];
    if (!log.empty()) base.spots.push_back({1, 0, LogHeader});
    for (std::uint64_t at = LogHeader; at + FrameHeader <= log.size(); at += FrameHeader + base.recipe.pageSize) {
        // These four bytes of a frame's header are the store's size in pages on the last frame of
        // a commit and 0 on the others, so an unfinished tail adds no end. With pages of 512
        // bytes, frames begin at 32 and 568, and a commit of two ends at 1104.
        if (BigEndian(log, at + 4, 4) != 0) base.commitEnds.push_back(at + FrameHeader + base.recipe.pageSize);
    }
    // There is one state more than commits in the log: the file alone.
    if (base.commitEnds.size() + 1 != base.holds.size())
        throw std::runtime_error(fmt::format("recipe {}: commits", id));
    for (std::size_t state = 0; state < base.holds.size(); ++state) {
        Layout layout = LayoutOf(base, state);
        Rows rows;
        // Rows under one key must also come in the order written. They do, as the multimap keeps
        // the order of insertion and the tree is walked by rising rowid.
        for (const Row& row : layout.rows) rows.emplace(row.key, row.value);
        // Each state of the store found them again.
        if (rows != base.holds[state])
            throw std::runtime_error(fmt::format("recipe {}: the rows read are not those written", id));
        base.states.push_back(std::move(layout));
    }
    // States share pages, so the same spot is noted several times; sorting brings the copies
    // together for `unique`.
    std::ranges::sort(base.spots);
    base.spots.erase(std::ranges::unique(base.spots).begin(), base.spots.end());
    return base;
}

}  // namespace storefuzz

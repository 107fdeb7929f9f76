// Starts the game's store on stores that SQLite wrote and that were then changed byte by byte, cut or lengthened,
// each in a process of its own, and checks that the start neither fails, nor hangs, nor asks for much more memory
// than the files hold, nor keeps a value that the change did not go through.
//
//     storefuzz [--seed N] [--cases K] [--timeout SECONDS]   runs the cases N to N+K-1
//     storefuzz --replay N [--keep FOLDER]                     runs case N alone and says what it changed; its
//                                                              base and changed stores are kept in FOLDER
//
// A case's number gives its base store, which SQLite makes afresh from a recipe that a run of cases shares, and its
// changes.

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <utility>

#include <malloc.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/storage/SqliteStorage.h"
#include "playtest/TemporaryFolder.h"

// What C++ asks for, counted in live bytes; SQLite counts its own.
namespace memory {
std::size_t live = 0, peak = 0;

void* Counted(void* block) {
    if (!block) throw std::bad_alloc();
    live += malloc_usable_size(block);
    peak = std::max(peak, live);
    return block;
}

void Free(void* block) noexcept {
    if (block) live -= malloc_usable_size(block);
    std::free(block);
}

void* Aligned(std::size_t size, std::align_val_t align) {
    const auto step = static_cast<std::size_t>(align);
    return Counted(std::aligned_alloc(step, (std::max<std::size_t>(size, 1) + step - 1) / step * step));
}
}  // namespace memory

// Every form, as the sanitizer's allocator would otherwise take some of them.
// clang-format off
void* operator new(std::size_t size) { return memory::Counted(std::malloc(std::max<std::size_t>(size, 1))); }
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, std::align_val_t align) { return memory::Aligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return memory::Aligned(size, align); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try { return operator new(size); } catch (const std::bad_alloc&) { return nullptr; }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { memory::Free(block); }
void operator delete[](void* block) noexcept { memory::Free(block); }
void operator delete(void* block, std::size_t) noexcept { memory::Free(block); }
void operator delete[](void* block, std::size_t) noexcept { memory::Free(block); }
void operator delete(void* block, std::align_val_t) noexcept { memory::Free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { memory::Free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { memory::Free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { memory::Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { memory::Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { memory::Free(block); }
// clang-format on

namespace {

namespace fs = std::filesystem;
using engine::StoredValue;
using Random = std::mt19937_64;
using Value = std::variant<std::int64_t, double, std::string>;
using Rows = std::multimap<std::string, Value>;

constexpr const char* Names[] = {"settings.db", "settings.db-wal"};
constexpr std::uint64_t CasesOfARecipe = 32;

std::uint64_t Pick(Random& random, std::uint64_t count) {
    return random() % count;
}

std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t n = 0; n < size; ++n) value = value << 8 | static_cast<unsigned char>(bytes[at + n]);
    return value;
}

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int n = 3; n >= 0; --n, value >>= 8) bytes[at + n] = static_cast<char>(value & 0xff);
}

std::uint64_t Varint(std::string_view bytes, std::size_t& at) {
    std::uint64_t value = 0;
    for (int n = 0; n < 9; ++n) {
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        if (n == 8) return value << 8 | byte;
        value = value << 7 | (byte & 0x7fu);
        if ((byte & 0x80u) == 0) break;
    }
    return value;
}

/// The value as the game reads it, as `SqliteStorage` turns SQLite's kinds into the settings'.
StoredValue Game(const Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return static_cast<int>(std::clamp<std::int64_t>(*number, INT32_MIN, INT32_MAX));
    if (const auto* real = std::get_if<double>(&value)) return static_cast<float>(*real);
    return std::get<std::string>(value);
}

/// One write of a commit; without a value, the key's rows are deleted.
struct Write {
    std::string key;
    std::optional<Value> value;
};

/// How SQLite makes a base store: the first commit is checkpointed into the file, the others are left in its log.
struct Recipe {
    int pageSize = 4096;
    bool numbered = false;  ///< A rowid table `settings (key TEXT, value)`, where a key may come twice.
    std::vector<std::vector<Write>> commits;
};

Recipe RecipeOf(std::uint64_t id) {
    Random random(id);
    Recipe recipe{.pageSize = 512 << Pick(random, 8), .numbered = Pick(random, 6) == 0};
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
        return text.substr(0, size);
    };
    const auto value = [&]() -> Value {
        switch (Pick(random, 10)) {
            case 0: return static_cast<std::int64_t>(random() >> Pick(random, 64)) * (Pick(random, 2) ? 1 : -1);
            case 1: return std::ldexp(static_cast<double>(random()), -static_cast<int>(Pick(random, 100)));
            case 2: return text(3000 + Pick(random, Pick(random, 4) == 0 ? 80000 : 20000));  // like `previous_game`
            default: return text(recipe.pageSize / 16 + Pick(random, recipe.pageSize / 8));
        }
    };
    std::vector<std::string> keys;
    const auto key = [&] {
        if (recipe.numbered && !keys.empty() && Pick(random, 8) == 0) return keys[Pick(random, keys.size())];
        keys.push_back(Pick(random, 20) == 0 ? "previous_game" : fmt::format("setting {:04}", Pick(random, 10000)));
        return keys.back();
    };
    recipe.commits.emplace_back();
    for (std::uint64_t n = 0; n < count; ++n) recipe.commits[0].push_back({key(), value()});
    for (std::uint64_t commit = Pick(random, 2) ? 0 : 1 + Pick(random, 3); commit > 0; --commit) {
        auto& writes = recipe.commits.emplace_back();
        for (std::uint64_t n = 1 + Pick(random, 6); n > 0; --n) {
            const std::uint64_t kind = Pick(random, 3);
            writes.push_back({kind == 0 || keys.empty() ? key() : keys[Pick(random, keys.size())],
                              kind == 2 ? std::nullopt : std::optional(value())});
        }
    }
    return recipe;
}

/// A run of bytes in one of the two files.
struct Span {
    int file;
    std::uint64_t begin, end;

    auto operator<=>(const Span&) const = default;
};

/// A base store as SQLite wrote it, with what it holds after each commit and where each key and value lies.
struct Base {
    Recipe recipe;
    std::string files[2];                   ///< The store and its log.
    std::vector<std::uint64_t> commitEnds;  ///< Where each commit ends in the log.
    std::vector<Rows> holds;                ///< The rows after the file alone and after each commit of the log.
    std::vector<std::pair<std::string, Span>> keyBytes, valueBytes;  ///< Serial types and contents, in any state.
    std::vector<Span> spots;  ///< Headers, cell pointers, varints and overflow links: where changes are aimed.
};

void Run(sqlite3* database, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
        throw std::runtime_error(sql + ": " + (error ? error : "?"));
}

void Apply(Rows& rows, const Write& write, bool numbered) {
    if (!numbered || !write.value) rows.erase(write.key);
    if (write.value) rows.emplace(write.key, *write.value);
}

/// SQLite's own bytes for a recipe: its random numbers are seeded, so that the log's salts come out the same.
void Make(Base& base, std::uint64_t id) {
    const playtest::TemporaryFolder folder;
    const fs::path file = folder.Path() / Names[0];
    sqlite3_test_control(SQLITE_TESTCTRL_PRNG_SEED, static_cast<int>(id), nullptr);
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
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
            if (write.value) {
                std::visit(
                    [&](const auto& value) {
                        using Kind = std::decay_t<decltype(value)>;
                        if constexpr (std::is_same_v<Kind, std::int64_t>)
                            sqlite3_bind_int64(statement, 2, value);
                        else if constexpr (std::is_same_v<Kind, double>)
                            sqlite3_bind_double(statement, 2, value);
                        else
                            sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()),
                                              SQLITE_TRANSIENT);
                    },
                    *write.value);
            }
            if (sqlite3_step(statement) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(database));
            sqlite3_finalize(statement);
            Apply(rows, write, base.recipe.numbered);
        }
        Run(database, "COMMIT");
        if (base.holds.empty()) Run(database, "PRAGMA wal_checkpoint(TRUNCATE)");
        // A commit that changed nothing leaves nothing in the log.
        const std::uint64_t logged = fs::file_size(fs::path(file.string() + "-wal"));
        if (base.holds.empty() || logged != std::exchange(loggedBefore, logged)) base.holds.push_back(rows);
    }
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(database);
    for (int n = 0; n < 2; ++n) base.files[n] = engine::files::ReadIfThere(folder.Path() / Names[n]).value_or("");
}

/// Reads a sound store's trees, in one of its states, to find where its rows lie.
class Layout {
public:
    Layout(Base& base, std::size_t commits) : _base(base), _usable(base.recipe.pageSize) {
        const std::string& store = base.files[0];
        for (std::uint64_t at = 0; at < store.size(); at += _usable) _pages[at / _usable + 1] = {0, at, at + _usable};
        const std::string& log = base.files[1];
        for (std::uint64_t at = 32; commits > 0 && at < base.commitEnds[commits - 1]; at += 24 + _usable) {
            _pages[BigEndian(log, at, 4)] = {1, at + 24, at + 24 + _usable};
            base.spots.push_back({1, at, at + 24});
        }
    }

    /// The rows of the settings, from the schema on page 1.
    Rows Read() {
        std::int64_t root = 0;
        Walk(1, [&](const std::string& payload, const std::vector<Span>&) {
            const std::vector<Field> fields = Fields(payload);
            if (Text(payload, fields[1]) == "settings" && Text(payload, fields[0]) == "table")
                root = std::get<std::int64_t>(ValueOf(payload, fields[3]));
        });
        Rows rows;
        Walk(static_cast<std::uint32_t>(root), [&](const std::string& payload, const std::vector<Span>& pieces) {
            const std::vector<Field> fields = Fields(payload);
            const std::string key = Text(payload, fields[0]);
            for (std::size_t n = 0; n < 2; ++n) {
                auto& bytes = n == 0 ? _base.keyBytes : _base.valueBytes;
                for (const Span& span : Within(pieces, fields[n].typeBegin, fields[n].typeEnd))
                    bytes.emplace_back(key, span);
                for (const Span& span : Within(pieces, fields[n].begin, fields[n].end)) bytes.emplace_back(key, span);
            }
            rows.emplace(key, ValueOf(payload, fields[1]));
        });
        return rows;
    }

private:
    /// Where a field of a record lies in its payload: its serial type, and its content.
    struct Field {
        std::uint64_t type;
        std::size_t typeBegin, typeEnd, begin, end;
    };

    static std::vector<Field> Fields(const std::string& payload) {
        std::size_t at = 0;
        const std::uint64_t headerSize = Varint(payload, at);
        std::vector<Field> fields;
        for (std::size_t content = headerSize; at < headerSize;) {
            const std::size_t typeBegin = at;
            const std::uint64_t type = Varint(payload, at);
            constexpr std::size_t Sizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
            const std::size_t size = type < 10 ? Sizes[type] : (type - 12) / 2;
            fields.push_back({type, typeBegin, at, content, content + size});
            content += size;
        }
        return fields;
    }

    static std::string Text(const std::string& payload, const Field& field) {
        return payload.substr(field.begin, field.end - field.begin);
    }

    static Value ValueOf(const std::string& payload, const Field& field) {
        if (field.type >= 12) return Text(payload, field);
        if (field.type == 7) return std::bit_cast<double>(BigEndian(payload, field.begin, 8));
        if (field.type == 8 || field.type == 9) return static_cast<std::int64_t>(field.type - 8);
        const unsigned shift = 64 - 8 * static_cast<unsigned>(field.end - field.begin);
        return static_cast<std::int64_t>(BigEndian(payload, field.begin, field.end - field.begin) << shift) >> shift;
    }

    /// The parts of a payload's bytes from `begin` to `end`, where they lie in the files.
    static std::vector<Span> Within(const std::vector<Span>& pieces, std::uint64_t begin, std::uint64_t end) {
        std::vector<Span> spans;
        std::uint64_t at = 0;
        for (const Span& piece : pieces) {
            const std::uint64_t from = std::max(begin, at), to = std::min(end, at + piece.end - piece.begin);
            if (from < to) spans.push_back({piece.file, piece.begin + from - at, piece.begin + to - at});
            at += piece.end - piece.begin;
        }
        return spans;
    }

    std::string_view Page(std::uint32_t page) const {
        const Span& where = _pages.at(page);
        return std::string_view(_base.files[where.file]).substr(where.begin, _usable);
    }

    template <class OnPayload>
    void Walk(std::uint32_t number, const OnPayload& onPayload) {
        const std::string_view page = Page(number);
        const Span& where = _pages.at(number);
        const std::size_t header = number == 1 ? 100 : 0;
        const auto type = static_cast<unsigned char>(page[header]);
        const bool interior = type == 2 || type == 5, table = type == 5 || type == 13;
        const std::size_t pointers = header + (interior ? 12 : 8), cells = BigEndian(page, header + 3, 2);
        _base.spots.push_back({where.file, where.begin + header, where.begin + pointers + 2 * cells});
        for (std::size_t n = 0; n < cells; ++n) {
            std::size_t at = BigEndian(page, pointers + 2 * n, 2);
            _base.spots.push_back({where.file, where.begin + at, where.begin + at + 9});
            if (interior) Walk(static_cast<std::uint32_t>(BigEndian(page, at, 4)), onPayload);
            if (type == 5) continue;
            at += interior ? 4 : 0;
            const std::uint64_t size = Varint(page, at);
            if (table) Varint(page, at);
            const std::uint64_t local = LocalSize(size, table);
            std::vector<Span> pieces{{where.file, where.begin + at, where.begin + at + local}};
            std::string payload(page.substr(at, local));
            _base.spots.push_back(
                {where.file, where.begin + at, where.begin + at + std::min<std::uint64_t>(local, 12)});
            if (local < size)
                _base.spots.push_back({where.file, where.begin + at + local, where.begin + at + local + 4});
            for (auto next = static_cast<std::uint32_t>(local < size ? BigEndian(page, at + local, 4) : 0);
                 payload.size() < size;) {
                const Span& onto = _pages.at(next);
                const std::string_view bytes = Page(next);
                const std::uint64_t taken = std::min<std::uint64_t>(size - payload.size(), _usable - 4);
                _base.spots.push_back({onto.file, onto.begin, onto.begin + 4});
                pieces.push_back({onto.file, onto.begin + 4, onto.begin + 4 + taken});
                payload += bytes.substr(4, taken);
                next = static_cast<std::uint32_t>(BigEndian(bytes, 0, 4));
            }
            onPayload(payload, pieces);
        }
        if (interior) Walk(static_cast<std::uint32_t>(BigEndian(page, header + 8, 4)), onPayload);
    }

    std::uint64_t LocalSize(std::uint64_t size, bool table) const {
        const std::uint64_t most = table ? _usable - 35 : (_usable - 12) * 64 / 255 - 23;
        const std::uint64_t least = (_usable - 12) * 32 / 255 - 23;
        if (size <= most) return size;
        const std::uint64_t spread = least + (size - least) % (_usable - 4);
        return spread <= most ? spread : least;
    }

    Base& _base;
    std::uint64_t _usable;
    std::map<std::uint32_t, Span> _pages;
};

/// The base of the last recipe asked for: the cases of a recipe follow each other, and a case's process copies what
/// this one holds.
const Base& BaseOf(std::uint64_t id) {
    static std::optional<std::pair<std::uint64_t, Base>> last;
    if (last && last->first == id) return last->second;
    last.reset();
    Base& base = last.emplace(id, Base()).second;
    base.recipe = RecipeOf(id);
    Make(base, id);
    base.spots.push_back({0, 0, 100});
    const std::string& log = base.files[1];
    if (!log.empty()) base.spots.push_back({1, 0, 32});
    for (std::uint64_t at = 32; at + 24 <= log.size(); at += 24 + base.recipe.pageSize) {
        if (BigEndian(log, at + 4, 4) != 0) base.commitEnds.push_back(at + 24 + base.recipe.pageSize);
    }
    if (base.commitEnds.size() + 1 != base.holds.size())
        throw std::runtime_error(fmt::format("recipe {}: commits", id));
    for (std::size_t state = 0; state < base.holds.size(); ++state) {
        if (Layout(base, state).Read() != base.holds[state])
            throw std::runtime_error(fmt::format("recipe {}: the rows read are not those written", id));
    }
    // Each state of the store found them again.
    std::ranges::sort(base.spots);
    base.spots.erase(std::ranges::unique(base.spots).begin(), base.spots.end());
    return base;
}

/// One change to a file: bytes set in place, a cut to `at` bytes, or bytes appended.
struct Change {
    enum Kind { Set, Cut, Append } kind;
    int file;
    std::uint64_t at;
    std::string bytes;
};

/// A base store and what is changed in it.
struct Case {
    std::uint64_t recipe;
    std::vector<Change> changes;
    bool resummed = false;  ///< The log's sums are made right again, so that changes to its pages count.
};

std::string Hex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes) hex += fmt::format("{:02x} ", static_cast<unsigned char>(byte));
    return hex.empty() ? hex : hex.substr(0, hex.size() - 1);
}

Case CaseOf(std::uint64_t seed) {
    Random random(seed * 0x9e3779b97f4a7c15u + 1);
    Case made{.recipe = seed / CasesOfARecipe};
    const Base& base = BaseOf(made.recipe);
    std::uint64_t sizes[2] = {base.files[0].size(), base.files[1].size()};
    const std::uint64_t pageSize = base.recipe.pageSize;
    for (std::uint64_t n = 1 + Pick(random, 3); n > 0; --n) {
        const int file = sizes[1] > 0 && Pick(random, 3) == 0 ? 1 : 0;
        const std::uint64_t size = sizes[file], kind = Pick(random, 10);
        if (kind >= 8 || size == 0) {
            std::string bytes(1 + Pick(random, 2 * pageSize), '\0');
            for (char& byte : bytes) byte = static_cast<char>(random());
            if (Pick(random, 2) && size >= pageSize)
                bytes = base.files[file].substr(Pick(random, size / pageSize) * pageSize, pageSize);
            made.changes.push_back({Change::Append, file, 0, bytes});
        } else if (kind >= 6) {
            // At any length, at nothing, or at or just short of the end of a page.
            const std::uint64_t page = Pick(random, size / pageSize + 1) * pageSize;
            const std::uint64_t at = Pick(random, 6) == 0 ? 0
                                     : Pick(random, 2)    ? Pick(random, size)
                                                          : page - std::min<std::uint64_t>(page, Pick(random, 3));
            made.changes.push_back({Change::Cut, file, std::min(at, size), ""});
            sizes[file] = std::min(at, size);
        } else {
            std::uint64_t at = Pick(random, size);
            if (kind >= 3) {
                std::vector<Span> spots;
                for (const Span& spot : base.spots)
                    if (spot.file == file && spot.end <= size) spots.push_back(spot);
                if (!spots.empty()) {
                    const Span& spot = spots[Pick(random, spots.size())];
                    at = spot.begin + Pick(random, spot.end - spot.begin);
                }
            }
            std::string bytes = base.files[file].substr(at, 1 + Pick(random, 4));
            for (char& byte : bytes) {
                const std::uint64_t how = Pick(random, 5);
                byte = static_cast<char>(how == 0          ? random()
                                         : how == 1        ? byte ^ (1 << Pick(random, 8))
                                         : how == 2        ? byte + 1
                                         : how == 3        ? byte - 1
                                         : Pick(random, 2) ? 0
                                                           : 0xff);
            }
            made.changes.push_back({Change::Set, file, at, bytes});
        }
    }
    std::stable_sort(made.changes.begin(), made.changes.end(),
                     [](const Change& a, const Change& b) { return a.kind == Change::Set && b.kind != Change::Set; });
    made.resummed = std::ranges::any_of(made.changes, [](const Change& change) { return change.file == 1; }) &&
                    Pick(random, 3) == 0;
    return made;
}

/// Sums the log as SQLite does, over words in the order that its magic number names, from its header on.
void Resum(std::string& log) {
    if (log.size() < 32) return;
    const bool big = BigEndian(log, 0, 4) & 1;
    const std::uint64_t pageSize = BigEndian(log, 8, 4);
    std::uint32_t sums[2] = {0, 0};
    const auto add = [&](std::size_t at, std::size_t size) {
        for (std::size_t word = at; word + 8 <= at + size; word += 8) {
            const auto read = [&](std::size_t from) {
                std::uint32_t value = 0;
                for (int n = 0; n < 4; ++n)
                    value = value << 8 | static_cast<unsigned char>(log[from + (big ? n : 3 - n)]);
                return value;
            };
            sums[0] += read(word) + sums[1];
            sums[1] += read(word + 4) + sums[0];
        }
    };
    const auto put = [&](std::size_t at) { PutBigEndian(log, at, sums[0]), PutBigEndian(log, at + 4, sums[1]); };
    add(0, 24), put(24);
    if (pageSize < 512 || pageSize > 65536) return;
    for (std::size_t at = 32; at + 24 + pageSize <= log.size(); at += 24 + pageSize)
        add(at, 8), add(at + 24, pageSize), put(at + 16);
}

std::string Describe(const Case& changed) {
    const Base& base = BaseOf(changed.recipe);
    const Recipe& recipe = base.recipe;
    std::size_t logWrites = 0;
    for (std::size_t n = 1; n < recipe.commits.size(); ++n) logWrites += recipe.commits[n].size();
    std::string text = fmt::format(
        "recipe {}: pages of {} bytes, {}, {} writes in the file ({} bytes), {} commits of {} writes in the log ({} "
        "bytes)\n",
        changed.recipe, recipe.pageSize, recipe.numbered ? "a rowid table" : "the game's table",
        recipe.commits[0].size(), base.files[0].size(), recipe.commits.size() - 1, logWrites, base.files[1].size());
    const std::uint64_t frame = 24 + recipe.pageSize;
    for (const Change& change : changed.changes) {
        const std::string place =
            change.file == 0 ? fmt::format("page {} + {}", change.at / recipe.pageSize + 1, change.at % recipe.pageSize)
            : change.at < 32 ? "the log's header"
                             : fmt::format("frame {} + {}", (change.at - 32) / frame + 1, (change.at - 32) % frame);
        if (change.kind == Change::Set)
            text += fmt::format("  {}: at {} ({}) {} -> {}\n", Names[change.file], change.at, place,
                                Hex(base.files[change.file].substr(change.at, change.bytes.size())), Hex(change.bytes));
        else if (change.kind == Change::Cut)
            text += fmt::format("  {}: cut to {} bytes\n", Names[change.file], change.at);
        else
            text += fmt::format("  {}: {} bytes appended: {}...\n", Names[change.file], change.bytes.size(),
                                Hex(change.bytes.substr(0, 8)));
    }
    if (changed.resummed) text += "  the log's sums made right again\n";
    return text;
}

/// What a kept row may be: the values of its key in every state that the changes leave possible, unless a change went
/// through that value's own bytes; a key that the store never had only when a change went through some key's bytes.
struct Judge {
    std::map<std::string, std::set<StoredValue>> allowed;
    std::set<std::string> valuesHit;
    bool keyHit = false, anyValue = false;

    /// `files` as changed: each byte that differs from the base counts, however the change came about.
    Judge(const Base& base, const std::string (&files)[2], bool resummed) {
        // The first byte of the log that a change went through, which ends what SQLite replays.
        std::uint64_t disturbed = files[1].size() < base.files[1].size() ? files[1].size() : UINT64_MAX;
        bool torn = false;
        const std::uint64_t frame = 24 + base.recipe.pageSize;
        std::vector<std::uint64_t> changed[2];
        for (int file = 0; file < 2; ++file) {
            for (std::uint64_t at = 0; at < std::min(files[file].size(), base.files[file].size()); ++at) {
                if (files[file][at] == base.files[file][at]) continue;
                changed[file].push_back(at);
                // Made right again, a log's sums and its pages count as changed no more than the store's pages do.
                const bool summed = at >= 24 && (at < 32 || (at - 32) % frame >= 16);
                if (file == 1 && !(resummed && summed)) disturbed = std::min(disturbed, at);
                // A frame given another page or commit holds a state that no commit made: a page of one commit
                // beside those of another.
                torn |= file == 1 && resummed && at >= 32 && (at - 32) % frame < 8;
            }
        }
        const auto hit = [&](const Span& span) {
            const auto& bytes = changed[span.file];
            const auto after = std::ranges::lower_bound(bytes, span.begin);
            return after != bytes.end() && *after < span.end;
        };
        for (const auto& [key, span] : base.keyBytes) keyHit |= hit(span);
        for (const auto& [key, span] : base.valueBytes) {
            if (hit(span)) valuesHit.insert(key);
        }
        // So may frames appended to a log that is summed again, when they copy one of its frames.
        torn |= resummed && files[1].size() > base.files[1].size();
        const std::size_t first =
            torn ? 0 : std::ranges::count_if(base.commitEnds, [&](std::uint64_t end) { return end <= disturbed; });
        for (std::size_t state = first; state < base.holds.size(); ++state) {
            for (const auto& [key, value] : base.holds[state]) allowed[key].insert(Game(value));
        }
        // In a table kept by number, a renamed key may come first of the key that it was renamed to.
        anyValue = torn || (base.recipe.numbered && keyHit);
    }

    std::optional<std::string> Fault(const std::string& key, const StoredValue& value) const {
        const auto found = allowed.find(key);
        if (found == allowed.end()) {
            if (keyHit) return std::nullopt;
            return fmt::format("kept the key '{}', which the store never had", engine::log::Printable(key));
        }
        if (found->second.contains(value) || valuesHit.contains(key) || anyValue) return std::nullopt;
        const std::string shown = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
        return fmt::format("kept '{}' = '{}', which it never held", engine::log::Printable(key),
                           engine::log::Printable(shown));
    }
};

/// What one case gave: the lines that its process wrote back, or how that process ended.
struct Outcome {
    std::string outcome = "none";
    double seconds = 0;
    std::size_t memory = 0, size = 0;  ///< What the start asked for at most, and what the files hold, in bytes.
    std::vector<std::pair<std::string, std::string>> faults;  ///< Kind and what was seen.
    std::vector<std::string> log;
};

/// Runs in the case's own process: the start of the store, and then a second one on what the first left.
void Start(const fs::path& folder, const Judge& judge, std::uint64_t size, FILE* out) {
    std::vector<std::string> lines;
    std::string erred;  // The last error line, which the second start must not write.
    engine::log::SetObserver([&](engine::log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (level == engine::log::Level::Error) erred = line;
    });
    const std::size_t before = memory::live, sqliteBefore = static_cast<std::size_t>(sqlite3_memory_used());
    memory::peak = memory::live;
    sqlite3_memory_highwater(1);
    const auto began = std::chrono::steady_clock::now();
    std::optional<engine::StoredValues> kept;
    try {
        kept = platform::SqliteStorage(folder).Load();
    } catch (const std::runtime_error& error) {
        // Without the case's folder, so that refusals of one kind read alike.
        std::string cause = error.what();
        for (std::size_t at; (at = cause.find(folder.string())) != std::string::npos;)
            cause.replace(at, folder.string().size(), "FOLDER");
        std::fprintf(out, "outcome refused %s\n", cause.c_str());
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    const std::size_t used =
        memory::peak - before + static_cast<std::size_t>(sqlite3_memory_highwater(0)) - sqliteBefore;
    std::fprintf(out, "seconds %f\nmemory %zu %zu\n", took.count(), used, static_cast<std::size_t>(size));
    if (used > 4 * size + (2 << 20))
        std::fprintf(out, "fault memory asked for %zu bytes for files of %zu\n", used, static_cast<std::size_t>(size));
    for (const std::string& line : lines) std::fprintf(out, "log %s\n", line.c_str());
    if (!kept) return;
    const bool repaired = std::ranges::any_of(
        lines, [](const std::string& line) { return line.find("failed its check") != std::string::npos; });
    std::fprintf(out, "outcome %s %zu\n", repaired ? "repaired" : "sound", kept->size());
    int faults = 0;
    for (const auto& [key, value] : *kept) {
        if (const auto fault = judge.Fault(key, value); fault && ++faults <= 5)
            std::fprintf(out, "fault value %s\n", fault->c_str());
    }
    lines.clear();
    erred.clear();
    try {
        if (platform::SqliteStorage(folder).Load() != *kept)
            std::fprintf(out, "fault again the next start read other values\n");
    } catch (const std::runtime_error& error) {
        std::fprintf(out, "fault again the next start was refused: %s\n", error.what());
    }
    if (!erred.empty()) std::fprintf(out, "fault again the next start said: %s\n", erred.c_str());
}

Outcome RunCase(std::uint64_t seed, int timeout, const std::optional<fs::path>& keep) {
    const Case changed = CaseOf(seed);
    const Base& base = BaseOf(changed.recipe);
    const playtest::TemporaryFolder folder;
    std::string files[2] = {base.files[0], base.files[1]};
    for (const Change& change : changed.changes) {
        std::string& bytes = files[change.file];
        if (change.kind == Change::Set) bytes.replace(change.at, change.bytes.size(), change.bytes);
        if (change.kind == Change::Cut) bytes.resize(change.at);
        if (change.kind == Change::Append) bytes += change.bytes;
    }
    if (changed.resummed) Resum(files[1]);
    const Judge judge(base, files, changed.resummed);
    const bool logThere = !base.files[1].empty() ||
                          std::ranges::any_of(changed.changes, [](const Change& change) { return change.file == 1; });
    for (int n = 0; n < (logThere ? 2 : 1); ++n) std::ofstream(folder.Path() / Names[n], std::ios::binary) << files[n];
    if (keep) {
        // The base beside the changed store, to compare.
        fs::create_directories(*keep);
        fs::copy(folder.Path(), *keep / "changed", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::create_directories(*keep / "base");
        for (int n = 0; n < 2; ++n) std::ofstream(*keep / "base" / Names[n], std::ios::binary) << base.files[n];
    }
    const fs::path errors = fs::temp_directory_path() / fmt::format("storefuzz-{}.stderr", getpid());
    int pipes[2];
    if (pipe(pipes) != 0) throw std::runtime_error("no pipe");
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        close(pipes[0]);
        alarm(static_cast<unsigned>(timeout));
        if (FILE* log = std::freopen(errors.c_str(), "w", stderr); !log) _exit(3);
        FILE* out = fdopen(pipes[1], "w");
        Start(folder.Path(), judge, files[0].size() + files[1].size(), out);
        std::fclose(out);
        std::exit(0);  // Through the exit handlers, so that a leak is told.
    }
    close(pipes[1]);
    Outcome outcome;
    FILE* in = fdopen(pipes[0], "r");
    for (char line[4096]; std::fgets(line, sizeof line, in);) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        const std::size_t space = text.find(' ');
        const std::string word = text.substr(0, space), rest = space == std::string::npos ? "" : text.substr(space + 1);
        if (word == "outcome") outcome.outcome = rest;
        if (word == "seconds") outcome.seconds = std::stod(rest);
        if (word == "memory") std::sscanf(rest.c_str(), "%zu %zu", &outcome.memory, &outcome.size);
        if (word == "log") outcome.log.push_back(rest);
        if (word == "fault")
            outcome.faults.emplace_back(rest.substr(0, rest.find(' ')), rest.substr(rest.find(' ') + 1));
    }
    std::fclose(in);
    int status = 0;
    waitpid(child, &status, 0);
    const std::string told = [&] {
        const std::string all = engine::files::ReadIfThere(errors).value_or("");
        for (const char* mark : {"SUMMARY:", "runtime error:", "ERROR:", "terminate"}) {
            if (const std::size_t at = all.find(mark); at != std::string::npos)
                return all.substr(at, all.find('\n', at) - at);
        }
        return all.substr(0, 200);
    }();
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        outcome.faults.emplace_back("hang", fmt::format("no end within {} s", timeout));
    else if (WIFSIGNALED(status))
        outcome.faults.emplace_back("crash", fmt::format("signal {}: {}", WTERMSIG(status), told));
    else if (WEXITSTATUS(status) != 0)
        outcome.faults.emplace_back("sanitizer", fmt::format("status {}: {}", WEXITSTATUS(status), told));
    fs::remove(errors);
    return outcome;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1, cases = 1000;
    int timeout = 5;
    bool replay = false;
    std::optional<fs::path> keep;
    for (int n = 1; n + 1 < argc; n += 2) {
        const std::string option = argv[n];
        if (option == "--seed")
            seed = std::stoull(argv[n + 1]);
        else if (option == "--cases")
            cases = std::stoull(argv[n + 1]);
        else if (option == "--timeout")
            timeout = std::stoi(argv[n + 1]);
        else if (option == "--replay")
            seed = std::stoull(argv[n + 1]), cases = 1, replay = true;
        else if (option == "--keep")
            keep = argv[n + 1];
        else
            return std::cerr
                       << "Usage: storefuzz [--seed N] [--cases K] [--timeout SECONDS] | --replay N [--keep FOLDER]\n",
                   2;
    }
    std::map<std::string, int> counts, faultsByKind;
    std::pair<double, std::uint64_t> slowest{0, 0}, largest{0, 0};
    std::map<std::string, std::uint64_t> refusals;  ///< The first case of each kind.
    for (std::uint64_t n = seed; n < seed + cases; ++n) {
        const Outcome outcome = RunCase(n, timeout, keep);
        const std::string kind = outcome.outcome.substr(0, outcome.outcome.find(' '));
        ++counts[kind];
        if (kind == "refused") refusals.emplace(outcome.outcome.substr(8), n);
        slowest = std::max(slowest, {outcome.seconds, n});
        // Under 2 MiB, SQLite's own cache of 20 pages counts for more than the files.
        const double ratio =
            static_cast<double>(outcome.memory) / static_cast<double>(std::max<std::size_t>(outcome.size, 2 << 20));
        largest = std::max(largest, {ratio, n});
        if (replay) {
            std::cout << Describe(CaseOf(n))
                      << fmt::format("{}, in {:.3f} s, {} bytes asked for, for files of {}\n", outcome.outcome,
                                     outcome.seconds, outcome.memory, outcome.size);
            for (const std::string& line : outcome.log) std::cout << "  log: " << line << '\n';
        }
        for (const auto& [fault, text] : outcome.faults) {
            if (++faultsByKind[fault] <= 20 || replay) std::cout << fmt::format("case {}: {}: {}\n", n, fault, text);
        }
        if (!outcome.faults.empty() && !replay && faultsByKind[outcome.faults[0].first] <= 20)
            std::cout << Describe(CaseOf(n));
        if ((n - seed + 1) % 1000 == 0) std::cerr << fmt::format("{} cases run\n", n - seed + 1);
    }
    std::cout << fmt::format("{} cases from {}: {} sound, {} repaired, {} refused\n", cases, seed, counts["sound"],
                             counts["repaired"], counts["refused"]);
    for (const auto& [refusal, first] : refusals)
        std::cout << fmt::format("  refused, first in case {}: {}\n", first, refusal);
    for (const auto& [kind, count] : faultsByKind) std::cout << fmt::format("faults of kind {}: {}\n", kind, count);
    std::cout << fmt::format("slowest: case {}, {:.3f} s; most memory: case {}, {:.2f} times the files (or 2 MiB)\n",
                             slowest.second, slowest.first, largest.second, largest.first);
    return faultsByKind.empty() ? 0 : 1;
}

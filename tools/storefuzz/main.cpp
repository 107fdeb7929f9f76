// Starts the game's store on stores that SQLite wrote and that were then changed byte by byte, cut or lengthened,
// each in a process of its own, and checks that the start neither fails, nor hangs, nor asks for much more memory
// than the files hold, nor keeps a value other than that of the state that survives, nor loses a row that no change
// went through.
//
//     storefuzz [--seed N] [--cases K] [--timeout SECONDS] [--small]   runs the cases N to N+K-1
//     storefuzz --replay N [--keep FOLDER] [--small]                    runs case N alone and says what it changed
//                                                                       and lost; its base and changed stores are
//                                                                       kept in FOLDER
//
// A case's number gives its base store, which SQLite makes afresh from a recipe that a run of cases shares, and its
// changes. `--small` makes the recipes' pages and values smaller, for a short run.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <malloc.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/storage/SqliteStorage.h"
#include "playtest/TemporaryFolder.h"
#include "storefuzz/Base.h"
#include "storefuzz/Judge.h"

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
using namespace storefuzz;

constexpr std::uint64_t CasesOfARecipe = 32;
/// What a start may ask for beyond the files' size four times over and a start on the same store undamaged.
constexpr std::size_t MemoryAllowed = 8 << 20;

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int n = 3; n >= 0; --n, value >>= 8) bytes[at + n] = static_cast<char>(value & 0xff);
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

Case CaseOf(std::uint64_t seed, bool small) {
    Random random(seed * 0x9e3779b97f4a7c15u + 1);
    Case made{.recipe = seed / CasesOfARecipe};
    const Base& base = BaseOf(made.recipe, small);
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
    const std::size_t pageSize = BigEndian(log, 8, 4);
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

std::string Describe(const Case& changed, bool small) {
    const Base& base = BaseOf(changed.recipe, small);
    const Recipe& recipe = base.recipe;
    std::size_t logWrites = 0;
    for (std::size_t n = 1; n < recipe.commits.size(); ++n) logWrites += recipe.commits[n].size();
    std::string text = fmt::format(
        "recipe {}: pages of {} bytes, {}, {} writes in the file ({} bytes), {} commits of {} writes in the log ({} "
        "bytes){}\n",
        changed.recipe, recipe.pageSize, recipe.numbered ? "a rowid table" : "the game's table",
        recipe.commits[0].size(), base.files[0].size(), recipe.commits.size() - 1, logWrites, base.files[1].size(),
        recipe.killedTail ? ", then a commit that a kill cut short" : "");
    for (const Change& change : changed.changes) {
        if (change.kind == Change::Set)
            text += fmt::format("  {}: at {} ({}) {} -> {}\n", Names[change.file], change.at,
                                PlaceOf(change.file, change.at, recipe.pageSize),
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

/// What one process gave: the lines that it wrote back, or how it ended.
struct Outcome {
    std::string outcome = "none";
    double seconds = 0;
    std::size_t memory = 0, size = 0;  ///< What the start asked for at most, and what the files hold, in bytes.
    std::vector<std::pair<std::string, std::string>> faults;  ///< Kind and what was seen.
    std::vector<std::string> log;
    std::vector<std::pair<std::string, std::string>> lost;  ///< Why each row lost may be, by kind.
    std::set<std::string> allowed;                          ///< The kinds of allowance that kept values needed.
    std::size_t unallowed = 0;                              ///< Rows lost that may not be.
};

/// A start of the store, with what it cost.
struct Started {
    std::optional<engine::StoredValues> kept;
    std::string refusal;
    double seconds = 0;
    std::size_t memory = 0;  ///< What C++ and SQLite asked for at most, beyond what they held before.
    std::vector<std::string> lines;
    std::string erred;  ///< The last error line.
};

Started Load(const fs::path& folder) {
    Started started;
    engine::log::SetObserver([&](engine::log::Level level, std::string_view line) {
        started.lines.emplace_back(line);
        if (level == engine::log::Level::Error) started.erred = line;
    });
    const std::size_t before = memory::live, sqliteBefore = static_cast<std::size_t>(sqlite3_memory_used());
    memory::peak = memory::live;
    sqlite3_memory_highwater(1);
    const auto began = std::chrono::steady_clock::now();
    try {
        started.kept = platform::SqliteStorage(folder).Load();
    } catch (const std::runtime_error& error) {
        // Without the case's folder, so that refusals of one kind read alike.
        started.refusal = error.what();
        for (std::size_t at; (at = started.refusal.find(folder.string())) != std::string::npos;)
            started.refusal.replace(at, folder.string().size(), "FOLDER");
    }
    started.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    started.memory = memory::peak - before + static_cast<std::size_t>(sqlite3_memory_highwater(0)) - sqliteBefore;
    engine::log::SetObserver({});
    return started;
}

/// Runs in the case's own process: the start of the store, the judgement of what it kept, and then a second start
/// on what the first left.
void Start(const fs::path& folder, const Judge& judge, std::size_t size, std::size_t sound, FILE* out) {
    const Started first = Load(folder);
    if (!first.kept) std::fprintf(out, "outcome refused %s\n", first.refusal.c_str());
    std::fprintf(out, "seconds %f\nmemory %zu %zu\n", first.seconds, first.memory, size);
    if (first.memory > 4 * size + MemoryAllowed + sound)
        std::fprintf(out, "fault memory asked for %zu bytes for files of %zu, where the undamaged store takes %zu\n",
                     first.memory, size, sound);
    for (const std::string& line : first.lines) std::fprintf(out, "log %s\n", line.c_str());
    const bool repaired = std::ranges::any_of(
        first.lines, [](const std::string& line) { return line.find("failed its check") != std::string::npos; });
    if (first.kept) std::fprintf(out, "outcome %s %zu\n", repaired ? "repaired" : "sound", first.kept->size());
    // A start that was refused keeps nothing.
    const Judge::Verdict verdict = judge.Of(first.kept.value_or(engine::StoredValues()), first.kept && !repaired);
    std::map<std::string, int> faults;
    for (const auto& [kind, text] : verdict.faults) {
        if (++faults[kind] <= 5) std::fprintf(out, "fault %s %s\n", kind.c_str(), text.c_str());
    }
    std::fprintf(out, "unallowed %d\n", faults["loss"]);
    for (const auto& [key, allowance] : verdict.lost)
        std::fprintf(out, "lost %s\t'%s': %s\n", allowance.kind.c_str(), engine::log::Printable(key).c_str(),
                     allowance.why.c_str());
    for (const std::string& kind : verdict.allowed) std::fprintf(out, "allowed %s\n", kind.c_str());
    if (!first.kept) return;
    const Started second = Load(folder);
    if (!second.kept)
        std::fprintf(out, "fault again the next start was refused: %s\n", second.refusal.c_str());
    else if (*second.kept != *first.kept)
        std::fprintf(out, "fault again the next start read other values\n");
    if (!second.erred.empty()) std::fprintf(out, "fault again the next start said: %s\n", second.erred.c_str());
}

/// Runs `body` in a process of its own, which writes its lines to the file it is given.
Outcome InProcess(int timeout, const std::function<void(FILE*)>& body) {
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
        body(out);
        std::fclose(out);
#ifdef __SANITIZE_ADDRESS__
        __lsan_do_leak_check();  // Ends the process when anything leaked.
#endif
        // Without the exit handlers, which would free what this process copied of the cases' stores for nothing.
        _exit(0);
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
        if (word == "unallowed") outcome.unallowed = std::stoul(rest);
        if (word == "lost")
            outcome.lost.emplace_back(rest.substr(0, rest.find('\t')), rest.substr(rest.find('\t') + 1));
        if (word == "allowed") outcome.allowed.insert(rest);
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

void WriteFiles(const fs::path& folder, const std::string (&files)[2], bool logThere) {
    for (int n = 0; n < (logThere ? 2 : 1); ++n) std::ofstream(folder / Names[n], std::ios::binary) << files[n];
}

/// What a start on a recipe's store undamaged asks for, measured once per recipe in a process like a case's, from the
/// same state of this one: the bound on a case's memory is counted beyond it.
std::size_t SoundMemory(std::uint64_t recipe, const Base& base, int timeout) {
    static std::optional<std::pair<std::uint64_t, std::size_t>> last;
    if (last && last->first == recipe) return last->second;
    const playtest::TemporaryFolder folder;
    WriteFiles(folder.Path(), base.files, !base.files[1].empty());
    const Outcome sound = InProcess(timeout, [&](FILE* out) {
        const Started started = Load(folder.Path());
        std::fprintf(out, "memory %zu %zu\n", started.memory, base.files[0].size() + base.files[1].size());
    });
    if (!sound.faults.empty())
        throw std::runtime_error(fmt::format("recipe {}: the undamaged store: {}", recipe, sound.faults[0].second));
    last.emplace(recipe, sound.memory);
    return sound.memory;
}

struct Run {
    Outcome outcome;
    std::size_t state = 0, sound = 0;
    bool torn = false;
};

Run RunCase(std::uint64_t seed, int timeout, const std::optional<fs::path>& keep, bool small) {
    const Case changed = CaseOf(seed, small);
    const Base& base = BaseOf(changed.recipe, small);
    const std::size_t sound = SoundMemory(changed.recipe, base, timeout);
    const playtest::TemporaryFolder folder;
    std::string files[2] = {base.files[0], base.files[1]};
    std::array<std::optional<std::uint64_t>, 2> cuts;
    for (const Change& change : changed.changes) {
        std::string& bytes = files[change.file];
        if (change.kind == Change::Set) bytes.replace(change.at, change.bytes.size(), change.bytes);
        if (change.kind == Change::Cut) {
            bytes.resize(change.at);
            cuts[change.file] = std::min(change.at, cuts[change.file].value_or(change.at));
        }
        if (change.kind == Change::Append) bytes += change.bytes;
    }
    if (changed.resummed) Resum(files[1]);
    const Judge judge(base, files, cuts);
    const bool logThere = !base.files[1].empty() ||
                          std::ranges::any_of(changed.changes, [](const Change& change) { return change.file == 1; });
    WriteFiles(folder.Path(), files, logThere);
    if (keep) {
        // The base beside the changed store, to compare.
        fs::create_directories(*keep);
        fs::copy(folder.Path(), *keep / "changed", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::create_directories(*keep / "base");
        WriteFiles(*keep / "base", base.files, true);
    }
    const std::size_t size = files[0].size() + files[1].size();
    // Nor need the case's process copy them, which the sanitizer's search for leaks would then go through.
    for (std::string& bytes : files) std::string().swap(bytes);
    return {InProcess(timeout, [&](FILE* out) { Start(folder.Path(), judge, size, sound, out); }), judge.State(), sound,
            judge.Torn()};
}

/// What a run of cases saw, for the lines at its end.
struct Tally {
    std::map<std::string, int> outcomes, faultCases, lostByKind, allowanceCases;
    std::size_t unallowed = 0;
    std::pair<double, std::uint64_t> slowest{0, 0}, largest{0, 0};
    std::map<std::string, std::uint64_t> refusals, firstAllowed;  ///< The first case of each kind.
    std::map<std::string, std::vector<std::uint64_t>> faulty;     ///< The first cases with faults of each kind.

    void Add(std::uint64_t n, const Run& run) {
        const Outcome& outcome = run.outcome;
        const std::string kind = outcome.outcome.substr(0, outcome.outcome.find(' '));
        ++outcomes[kind];
        if (kind == "refused") refusals.emplace(outcome.outcome.substr(8), n);
        slowest = std::max(slowest, {outcome.seconds, n});
        // Under 2 MiB, SQLite's own cache of 2 MB counts for more than the files.
        const double beyond = static_cast<double>(outcome.memory) - static_cast<double>(run.sound);
        largest = std::max(largest, {beyond / static_cast<double>(std::max<std::size_t>(outcome.size, 2 << 20)), n});
        std::set<std::string> kinds(outcome.allowed);
        for (const auto& [lost, why] : outcome.lost) ++lostByKind[lost], kinds.insert(lost);
        for (const std::string& allowance : kinds) ++allowanceCases[allowance], firstAllowed.emplace(allowance, n);
        std::set<std::string> faults;
        for (const auto& [fault, text] : outcome.faults) faults.insert(fault);
        for (const std::string& fault : faults) {
            if (++faultCases[fault] <= 40) faulty[fault].push_back(n);
        }
        unallowed += outcome.unallowed;
    }

    void Print(std::uint64_t seed, std::uint64_t cases) const {
        const auto count = [&](const std::string& kind) { return outcomes.contains(kind) ? outcomes.at(kind) : 0; };
        std::cout << fmt::format("{} cases from {}: {} sound, {} repaired, {} refused\n", cases, seed, count("sound"),
                                 count("repaired"), count("refused"));
        for (const auto& [refusal, first] : refusals)
            std::cout << fmt::format("  refused, first in case {}: {}\n", first, refusal);
        for (const auto& [kind, number] : faultCases)
            std::cout << fmt::format("cases with faults of kind {}: {} ({}{})\n", kind, number,
                                     fmt::join(faulty.at(kind), " "), number > 40 ? " ..." : "");
        std::cout << fmt::format("rows lost beyond the allowed ones: {}\n", unallowed);
        std::cout << "rows lost that may be, by why:\n";
        for (const auto& [kind, number] : lostByKind) std::cout << fmt::format("  {}: {}\n", kind, number);
        std::cout << "cases that needed each allowance:\n";
        for (const auto& [kind, number] : allowanceCases)
            std::cout << fmt::format("  {}: {}, the first case {}\n", kind, number, firstAllowed.at(kind));
        std::cout << fmt::format(
            "slowest: case {}, {:.3f} s; most memory beyond the undamaged store's: case {}, {:.2f} times the files (or "
            "2 MiB)\n",
            slowest.second, slowest.first, largest.second, largest.first);
    }
};

void PrintReplay(std::uint64_t n, const Run& run, bool small) {
    const Outcome& outcome = run.outcome;
    std::cout << Describe(CaseOf(n, small), small)
              << fmt::format("the state that survives: {}{}\n",
                             run.state == 0 ? "the file alone" : fmt::format("commit {} of the log", run.state),
                             run.torn ? ", with pages that no commit made" : "")
              << fmt::format(
                     "{}, in {:.3f} s, {} bytes asked for ({} by a start on the undamaged store), for files of "
                     "{}\n",
                     outcome.outcome, outcome.seconds, outcome.memory, run.sound, outcome.size);
    for (const std::string& line : outcome.log) std::cout << "  log: " << line << '\n';
    for (const auto& [kind, why] : outcome.lost) std::cout << fmt::format("  lost ({}) {}\n", kind, why);
    for (const std::string& kind : outcome.allowed) std::cout << fmt::format("  a kept value needed: {}\n", kind);
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1, cases = 1000;
    int timeout = 5;
    bool replay = false, small = false;
    std::optional<fs::path> keep;
    for (int n = 1; n < argc; ++n) {
        const std::string option = argv[n];
        const bool valued = n + 1 < argc;
        if (option == "--small")
            small = true;
        else if (option == "--seed" && valued)
            seed = std::stoull(argv[++n]);
        else if (option == "--cases" && valued)
            cases = std::stoull(argv[++n]);
        else if (option == "--timeout" && valued)
            timeout = std::stoi(argv[++n]);
        else if (option == "--replay" && valued)
            seed = std::stoull(argv[++n]), cases = 1, replay = true;
        else if (option == "--keep" && valued)
            keep = argv[++n];
        else
            return std::cerr << "Usage: storefuzz [--seed N] [--cases K] [--timeout SECONDS] [--small] | --replay N "
                                "[--keep FOLDER] [--small]\n",
                   2;
    }
    Tally tally;
    std::map<std::string, int> shown;
    for (std::uint64_t n = seed; n < seed + cases; ++n) {
        const Run run = RunCase(n, timeout, keep, small);
        tally.Add(n, run);
        if (replay) PrintReplay(n, run, small);
        bool described = replay;
        for (const auto& [fault, text] : run.outcome.faults) {
            if (++shown[fault] > 20 && !replay) continue;
            std::cout << fmt::format("case {}: {}: {}\n", n, fault, text);
            if (!std::exchange(described, true)) std::cout << Describe(CaseOf(n, small), small);
        }
        if ((n - seed + 1) % 1000 == 0) std::cerr << fmt::format("{} cases run\n", n - seed + 1);
    }
    tally.Print(seed, cases);
    return tally.faultCases.empty() ? 0 : 1;
}

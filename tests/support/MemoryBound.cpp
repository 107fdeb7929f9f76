#include "support/MemoryBound.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <stdexcept>

#include <fmt/format.h>
#include <malloc.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {
namespace {

/// Exit statuses of the child.
constexpr int Threw = 1, RanOut = 2;

/// Whether an allocation was refused in this process.
bool refused = false;
sqlite3_mem_methods sqliteMemory;

void* WatchedMalloc(int size) {
    void* memory = sqliteMemory.xMalloc(size);
    refused |= memory == nullptr && size > 0;
    return memory;
}

void* WatchedRealloc(void* old, int size) {
    void* memory = sqliteMemory.xRealloc(old, size);
    refused |= memory == nullptr && size > 0;
    return memory;
}

/// SQLite copes with a refused allocation by failing the statement, which the store may take for damage: what was
/// refused is noted on the way. Its allocator can only be changed while it is shut down.
void WatchRefusals() {
    std::set_new_handler([] {
        refused = true;
        throw std::bad_alloc();
    });
    sqlite3_initialize();
    sqlite3_shutdown();
    if (sqlite3_config(SQLITE_CONFIG_GETMALLOC, &sqliteMemory) != SQLITE_OK)
        throw std::runtime_error("SQLite's allocator cannot be read");
    sqlite3_mem_methods watched = sqliteMemory;
    watched.xMalloc = WatchedMalloc;
    watched.xRealloc = WatchedRealloc;
    if (sqlite3_config(SQLITE_CONFIG_MALLOC, &watched) != SQLITE_OK || sqlite3_initialize() != SQLITE_OK)
        throw std::runtime_error("SQLite's allocator cannot be watched");
}

/// Takes, without touching it, what the heap holds free, so that all that the work takes grows the address space:
/// what the parent freed before the fork would otherwise hide it. A block that the heap has to grow for is given back.
void TakeTheFreeHeap() {
    for (std::size_t size = std::size_t{1} << 30; size >= 64; size /= 2) {
        for (;;) {
            const struct mallinfo2 was = mallinfo2();
            void* block = std::malloc(size);
            if (!block) break;
            const struct mallinfo2 is = mallinfo2();
            if (is.arena > was.arena || is.hblkhd > was.hblkhd) {
                std::free(block);
                break;
            }
        }
    }
}

/// A size from /proc/self/status, in bytes.
std::size_t StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stoull(line.substr(field.size() + 1)) * 1024;
    }
    return 0;
}

/// In the child: the work, and then what it said, after how far its resident memory grew.
[[noreturn]] void RunChild(const std::function<std::string()>& work, std::optional<std::size_t> budget, int output) {
    int status = 0;
    std::string said;
    std::size_t before = 0, resident = 0;
    try {
        WatchRefusals();
        if (CanBoundMemory()) TakeTheFreeHeap();
        // Taking the heap raised the peak of the address space, which cannot be set back; the resident one can.
        std::ofstream("/proc/self/clear_refs") << "5";
        before = StatusBytes("VmSize");
        resident = StatusBytes("VmRSS");
        if (budget && CanBoundMemory()) {
            const rlimit limit{.rlim_cur = before + *budget, .rlim_max = before + *budget};
            setrlimit(RLIMIT_AS, &limit);
        }
        said = work();
    } catch (const std::exception& error) {
        status = Threw;
        said = fmt::format("it threw: {}", error.what());
    } catch (...) {
        status = Threw;
        said = "it threw";
    }
    const std::size_t grew = StatusBytes("VmHWM") - resident;
    // Where the heap cannot grow, the allocator goes on in the heaps of other threads, whose room was taken from the
    // address space up front: only the memory that the work used tells.
    if (budget && CanBoundMemory() && grew > *budget) {
        status = RanOut;
        said =
            fmt::format("it took {:.1f} MiB, beyond its budget of {:.1f} MiB", grew / 1048576.0, *budget / 1048576.0) +
            (said.empty() ? "" : ", and " + said);
    } else if (refused) {
        status = RanOut;
        said = "it ran out of memory" + (said.empty() ? "" : ", and " + said);
    }
    if (write(output, &grew, sizeof grew) != sizeof grew) status = Threw;
    for (std::size_t at = 0; at < said.size();) {
        const ssize_t written = write(output, said.data() + at, said.size() - at);
        if (written <= 0) break;
        at += static_cast<std::size_t>(written);
    }
    _exit(status);
}

}  // namespace

bool CanBoundMemory() {
#ifdef __SANITIZE_ADDRESS__
    return false;
#else
    return true;
#endif
}

BoundedRun RunBounded(const std::function<std::string()>& work, std::optional<std::size_t> budget, double seconds) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe for the child");
    std::fflush(nullptr);  // Else the child's exit would print what is still waiting a second time.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(pipe[0]);
        RunChild(work, budget, pipe[1]);
    }
    close(pipe[1]);
    const auto deadline = start + std::chrono::duration<double>(seconds);
    std::string heard;
    bool late = false;
    for (char buffer[4096];;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{.fd = pipe[0], .events = POLLIN};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) == 0) {
            late = true;
            kill(child, SIGKILL);
            break;
        }
        const ssize_t read = ::read(pipe[0], buffer, sizeof buffer);
        if (read <= 0) break;
        heard.append(buffer, static_cast<std::size_t>(read));
    }
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    BoundedRun run{.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
    if (heard.size() >= sizeof run.grew) {
        std::copy_n(heard.data(), sizeof run.grew, reinterpret_cast<char*>(&run.grew));
        run.said = heard.substr(sizeof run.grew);
    }
    run.finished = !late && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (late)
        run.said = fmt::format("it did not end within {} s", seconds);
    else if (WIFSIGNALED(status))
        run.said = fmt::format("it was ended by signal {}", WTERMSIG(status));
    return run;
}

std::size_t StartBudget(std::size_t storeBytes, std::optional<std::size_t> undamaged) {
    // Where it was not measured, a start on a sound store of 1.2 to 1.4 MB, of pages of 4 or 64 KiB, whose memory
    // grows by 4.5 MiB at most, stands for it.
    constexpr std::size_t Slack = 8u << 20, SoundStart = 8u << 20;
    return 4 * storeBytes + undamaged.value_or(SoundStart) + Slack;
}

double StartSeconds() {
    // A start on a sound store of 1.4 MB takes 0.05 s in the release build, and one without optimisation is
    // several times slower.
#ifdef __SANITIZE_ADDRESS__
    return 12;
#elif !defined(__OPTIMIZE__)
    return 5;
#else
    return 2;
#endif
}

}  // namespace testing_support

/*
 * Lines pass through here on the way to standard error. The level templates of Log.h call
 * WriteFormatted, which builds the text only if it will be seen, and Write hands it to the
 * observer first and the printer second. Threshold and observer are state shared by the whole
 * process. Printable stands apart: callers use it on a text before they put it into a line.
 */
#include "engine/core/Log.h"

#include <cctype>

#include <fmt/format.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine::log {
namespace {

Level threshold = Level::Message;
std::function<void(Level, std::string_view)> observer;

spdlog::logger MakeLogger() {
    spdlog::logger logger("game", std::make_shared<spdlog::sinks::stderr_sink_st>());
    logger.set_pattern("%T.%e %l: %v");
    return logger;
}

}  // namespace

void Write(Level level, std::string_view text) {
    // The observer comes before the threshold test, so it also gets lines that are not printed.
    if (observer) observer(level, text);
    if (level < threshold) return;
    // Built on the first line that is printed, then kept for all later ones.
    static spdlog::logger logger = MakeLogger();
    // Indexed by Level, so the order must match that enum: Warning is 1 and picks warn.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    // The text goes in as a finished string and not as a format, so braces in it are printed as
    // they stand.
    logger.log(levels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments) {
    // With no observer, a line below the threshold costs no formatting.
    if (observer || level >= threshold) Write(level, fmt::vformat(format, arguments));
}

void SetThreshold(Level level) {
    threshold = level;
}

void SetObserver(std::function<void(Level, std::string_view)> newObserver) {
    observer = std::move(newObserver);
}

namespace {

/// The length of the well-formed UTF-8 character at the start of `text`, or 0 for a byte that begins none.
std::size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // 0xc0 and 0xc1 could only spell ASCII in two bytes, and 0xf5 and up lie beyond the last code
    // point, so none of them begins a character.
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xc2 && lead < 0xe0 ? 2
                               : lead >= 0xe0 && lead < 0xf0 ? 3
                               : lead >= 0xf0 && lead < 0xf5 ? 4
                                                             : 0;
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t n = 1; n < length; ++n) {
        if ((static_cast<unsigned char>(text[n]) & 0xc0) != 0x80) return 0;
    }
    return length;
}

/// A control character of either set: the C0 ones and DEL as one byte, the C1 ones as two, which terminals act on too.
bool IsControl(std::string_view character) {
    const auto first = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return first < 0x20 || first == 0x7f;
    // The C1 controls are c2 80 to c2 9f; c2 a0, the no-break space, is the first that passes.
    return first == 0xc2 && static_cast<unsigned char>(character[1]) < 0xa0;
}

}  // namespace

std::string Printable(std::string_view text) {
    // Counts bytes of the source and not of the result: 40 control bytes come out as 160
    // characters.
    constexpr std::size_t Shown = 40;
    // Cut between characters, so that the line ends in whole ones.
    std::size_t end = std::min(text.size(), Shown);
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
    std::string shown;
    for (std::size_t at = 0; at < end;) {
        const std::size_t length = std::min(CharacterLength(text.substr(at)), end - at);
        // The test for 0 must come first, as IsControl reads the first byte of what it is given.
        if (length == 0 || IsControl(text.substr(at, length))) {
            // A byte that begins no character is written out alone, and the scan resumes at the
            // next one.
            for (std::size_t n = 0; n < std::max<std::size_t>(length, 1); ++n)
                shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[at + n]));
            at += std::max<std::size_t>(length, 1);
        } else {
            shown += text.substr(at, length);
            at += length;
        }
    }
    if (end < text.size()) shown += "...";
    return shown;
}

}  // namespace engine::log

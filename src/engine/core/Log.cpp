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
    if (observer) observer(level, text);
    if (level < threshold) return;
    static spdlog::logger logger = MakeLogger();
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(levels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments) {
    if (observer || level >= threshold) Write(level, fmt::vformat(format, arguments));
}

void SetThreshold(Level level) {
    threshold = level;
}

void SetObserver(std::function<void(Level, std::string_view)> newObserver) {
    observer = std::move(newObserver);
}

std::string Printable(std::string_view text) {
    constexpr std::size_t Shown = 40;
    std::string shown;
    for (const char c : text.substr(0, Shown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::iscntrl(byte))
            shown += fmt::format("\\x{:02x}", byte);
        else
            shown += c;
    }
    if (text.size() > Shown) shown += "...";
    return shown;
}

}  // namespace engine::log

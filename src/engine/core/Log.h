#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// The three-level log, written to standard error.
namespace engine::log {

enum class Level { Message, Warning, Error };

void Write(Level level, std::string_view text);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments);
/// Lines below this level are not printed. The observer still sees them.
void SetThreshold(Level level);
/// Lets a test read the log. An empty function removes the observer.
void SetObserver(std::function<void(Level, std::string_view)> observer);

/// A text from outside the game, such as a stored key or value, as a line may name it: its control characters written
/// out, so that none reaches the terminal, and cut short with "..." after 40 bytes, so that a long one makes no long
/// line.
std::string Printable(std::string_view text);

template <class... Args>
void Message(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Message, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace engine::log

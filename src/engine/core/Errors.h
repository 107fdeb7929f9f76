#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace engine {

/// Where game code was called from, for the log: "update of game::Enemy".
struct ErrorSource {
    const char* activity;
    const std::type_info* type = nullptr;
};

std::string TypeName(const std::type_info& type);
void ReportException(ErrorSource source, const std::exception& error);
/// How many exceptions have been reported since the process started.
int ExceptionCount();

/// Runs game code. An exception is logged and counted, and the step goes on. Returns false after one.
template <class Function>
bool Guarded(ErrorSource source, Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        ReportException(source, error);
        return false;
    }
}

}  // namespace engine

/*
 * Logs and counts the exceptions caught around game code, naming the type involved in readable
 * form.
 */
#include "engine/core/Errors.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

int exceptionCount = 0;

}  // namespace

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free. On failure it returns null,
    // and the raw type name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void ReportException(ErrorSource source, const std::exception& error) {
    ++exceptionCount;
    log::Error("Exception in {}{}: {}", source.activity, source.type ? " of " + TypeName(*source.type) : "",
               error.what());
}

int ExceptionCount() {
    return exceptionCount;
}

}  // namespace engine

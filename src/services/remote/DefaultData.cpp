/*
 * Formats whichever alternative a configuration value holds.
 */
#include "services/remote/DefaultData.h"

#include <fmt/core.h>

namespace services {

std::string ConfigText(const ConfigValue& value) {
    // Taken first because fmt would print a bool in lower case.
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace services

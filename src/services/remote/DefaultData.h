#pragma once

#include <map>
#include <string>
#include <variant>

namespace services {

using ConfigValue = std::variant<std::string, int, bool, double>;
using ConfigValues = std::map<std::string, ConfigValue, std::less<>>;

/// A bool reads "True" or "False".
std::string ConfigText(const ConfigValue& value);

/// In the order of `ConfigValue`'s alternatives.
enum class DataType { String, Int, Bool, Double };

/// One key of the remote configuration with a typed value. Asking for another type throws.
struct DefaultData {
    std::string Key;
    ConfigValue Value;

    DataType Type() const { return static_cast<DataType>(Value.index()); }
    const std::string& GetString() const { return std::get<std::string>(Value); }
    int GetInt() const { return std::get<int>(Value); }
    bool GetBool() const { return std::get<bool>(Value); }
    double GetDouble() const { return std::get<double>(Value); }
};

}  // namespace services

/*
 * Evaluates a comparison of three words against the running game. The constructor only stores the
 * words; `Holds` and `Actual` look the subject up anew at each call, so one condition can be asked
 * again as the game moves on. An unknown operator is therefore not noticed when the condition is
 * built.
 */
#include "playtest/Condition.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"
#include "playtest/GameState.h"

namespace playtest {
namespace {

using nlohmann::json;
namespace settings = engine::settings;

json StoredSetting(const std::string& key) {
    if (!settings::Has(key)) return nullptr;
    // A key of another kind reads as the fallback, whichever that is.
    if (settings::GetInt(key, 0) == settings::GetInt(key, 1)) return settings::GetInt(key);
    if (settings::GetFloat(key, 0) == settings::GetFloat(key, 1)) return settings::GetFloat(key);
    return settings::GetString(key);
}

/// Null for what is not there.
json Lookup(const std::string& subject) {
    constexpr std::string_view SettingPrefix = "setting:";
    if (subject.starts_with(SettingPrefix)) return StoredSetting(subject.substr(SettingPrefix.size()));
    if (subject == "phase") return Phase();

    json value = DescribeGame();
    std::istringstream path(subject);
    // Goes one member deeper for each part between dots: "figures.0.start" takes the list, its
    // first element, then that element's start. A part that is missing gives null, and so does
    // everything after it.
    for (std::string name; std::getline(path, name, '.');) {
        const json::json_pointer member("/" + name);
        // Only an array has its size taken; in an object, "count" is looked up as an ordinary
        // member.
        value = name == "count" && value.is_array() ? json(value.size())
                : value.contains(member)            ? value[member]
                                                    : json();
    }
    return value;
}

}  // namespace

Condition::Condition(std::span<const std::string> words) {
    if (words.size() != 3) throw std::runtime_error("a condition is a subject, an operator and a value");
    _subject = words[0];
    _operator = words[1];
    _value = words[2];
}

bool Condition::Holds() const {
    const json actual = Lookup(_subject);
    // Text that is not valid JSON stands for itself, so Battle needs no quotes, while 5 becomes a
    // number and [2,5] an array.
    const json expected = json::accept(_value) ? json::parse(_value) : json(_value);
    // Comes before the test for null, so that "== null" can state that something is absent.
    if (_operator == "==") return actual == expected;
    // A misspelt subject must not satisfy the operators below.
    if (actual.is_null()) return false;
    if (_operator == "!=") return actual != expected;
    if (_operator == "has" || _operator == "lacks") {
        // A subject that is no array satisfies neither operator, so "lacks" does not hold by
        // mistake on a single value.
        return actual.is_array() && (std::count(actual.begin(), actual.end(), expected) > 0) == (_operator == "has");
    }
    if (!actual.is_number() || !expected.is_number()) throw std::runtime_error(_operator + " compares numbers");
    if (_operator == "<") return actual < expected;
    if (_operator == "<=") return actual <= expected;
    if (_operator == ">") return actual > expected;
    if (_operator == ">=") return actual >= expected;
    throw std::runtime_error("there is no operator " + _operator);
}

std::string Condition::Actual() const {
    return _subject + " is " + Lookup(_subject).dump();
}

}  // namespace playtest

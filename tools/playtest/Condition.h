#pragma once

#include <span>
#include <string>

namespace playtest {

/// A comparison of part of the game's state with a value: "hearts > 5", "figures.0.start == [2,5]",
/// "table.count == 3", "controls has Battle", "setting:Level == 2".
class Condition {
public:
    /// Throws `std::runtime_error` unless the words are a subject, an operator and a value.
    explicit Condition(std::span<const std::string> words);

    bool Holds() const;
    /// The subject's present value, for a report.
    std::string Actual() const;

private:
    std::string _subject;
    std::string _operator;
    std::string _value;
};

}  // namespace playtest

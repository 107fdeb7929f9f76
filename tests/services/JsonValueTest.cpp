#include <chrono>

#include "engine/core/Assets.h"
#include "services/assets/JsonValue.h"

namespace services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string FaultOf(std::string_view text) {
    try {
        JsonValue::Parse(text, "f.json");
        return "";
    } catch (const AssetError& error) {
        return error.what();
    }
}

/// The quickest of several reads of a list of this many objects with an object in each, as a record holds its figures:
/// the quickest is the one that load slowed the least.
double SecondsToReadListOf(int objects) {
    std::string text = "[";
    for (int i = 0; i < objects; ++i) text += fmt::format(R"({}{{"ID": {}, "At": {{"x": 1}}}})", i ? "," : "", i);
    text += "]";
    double quickest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        JsonValue::Parse(text, "f.json");
        quickest = std::min(quickest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return quickest;
}

TEST(JsonValue, ReadingTakesTimeInProportionToTheText) {
    // Long enough that a reader which scans a list again for each of its items spends most of its time on that even
    // in the shorter text.
    const double few = SecondsToReadListOf(4'000);
    const double many = SecondsToReadListOf(64'000);
    // Sixteen times as long: about sixteen times the time in linear time, 256 times in quadratic. The limit stands four
    // times from each.
    EXPECT_LT(many / few, 64) << few << " s for 4,000 objects, " << many << " s for 64,000";
}

TEST(JsonValue, ARepeatedKeyIsRefusedAtEveryDepthAndWhereItStands) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": 1, "a": 2})", "f.json: a: is given twice"},
        {R"({"a": {"b": 1, "c": {"d": [], "d": []}}})", "f.json: d: is given twice"},
        {R"({"x": [[{"y": 1}, {"y": 1, "z": {}, "y": 2}]]})", "f.json: y: is given twice"},
        {R"([{"a": {"b": 1, "b": 1, "c": 2, "c": 2}}])", "f.json: b: is given twice"},
        // The repeat is met before the text ends, or after the mistake before it.
        {R"({"a": 1, "a": )", "f.json: a: is given twice"},
        {R"({"a": 1,, "a": 2})",
         "f.json: parse error at line 1, column 9: syntax error while parsing object key - unexpected ','; "
         "expected string literal"},
        // Equal keys in different objects are no repeat.
        {R"({"a": {"a": 1}, "b": [{"a": 1}, {"a": 2}], "c": {"b": {"a": 3}}})", ""},
    };
    for (const auto& [text, fault] : cases) EXPECT_EQ(FaultOf(text), fault) << text;
}

// Keys in another order than their sorted one, few or many: each is found, they are listed sorted, and a repeat is
// refused, also one that comes after a nested object of the same key.
TEST(JsonValue, AnObjectOfAnyLengthFindsItsFieldsAndRefusesARepeat) {
    for (const int length : {3, 16, 17, 40}) {
        SCOPED_TRACE(length);
        // Written from the last key to the first, so that their sorted order is not that of the text.
        std::vector<std::string> keys;
        std::string text;
        for (int i = length - 1; i >= 0; --i) {
            keys.push_back(fmt::format("k{:02}", i));
            text += fmt::format(R"({}"{}": {})", text.empty() ? "" : ", ", keys.back(), i);
        }
        const JsonValue object = JsonValue::Parse("{" + text + "}", "f.json");
        std::ranges::sort(keys);
        EXPECT_EQ(object.Keys(), keys);
        EXPECT_EQ(object.FieldCount(), keys.size());
        for (int i = 0; i < length; ++i) EXPECT_EQ(object[keys[i]].As<int>(), i);
        EXPECT_FALSE(object.Has("k"));
        EXPECT_FALSE(object.Find("k99"));
        EXPECT_EQ(FaultOf("{" + text + R"(, "k00": 0})"), "f.json: k00: is given twice");
        EXPECT_EQ(FaultOf("{" + text + R"(, "z": 1, "k01": [{"k01": 1}]})"), "f.json: k01: is given twice");
    }
}

TEST(JsonValue, AMalformedTextNamesTheLineAndColumn) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"AimIndex\": [1,}",
         "f.json: parse error at line 2, column 16: syntax error while parsing value - unexpected '}'; expected '[', "
         "'{', or a literal"},
        {"",
         "f.json: parse error at line 1, column 1: syntax error while parsing value - unexpected end of input; "
         "expected '[', '{', or a literal"},
        {"{} []",
         "f.json: parse error at line 1, column 4: syntax error while parsing value - unexpected '['; expected end of "
         "input"},
        {"[1e999]", "f.json: number overflow parsing '1e999'"},
        {"{\"a\": \"\t\"}",
         "f.json: parse error at line 1, column 8: syntax error while parsing value - invalid string: control "
         "character U+0009 (HT) must be escaped to \\u0009 or \\t; last read: '\"<U+0009>'"},
        {R"({"a": 1 /* none */})",
         "f.json: parse error at line 1, column 9: syntax error while parsing object - invalid literal; last read: "
         "'1 /'; expected '}'"},
    };
    for (const auto& [text, fault] : cases) EXPECT_EQ(FaultOf(text), fault) << text;
}

// Callers tell a whole number from a fraction, and read keys in their sorted order.
TEST(JsonValue, EachKindOfValueReadsAsWritten) {
    const JsonValue file = JsonValue::Parse(
        R"({"b": [1, -2, 4294967296, 2.5, 1e2, 2.0],
            "a": {"t": "\u00e9\n", "on": true, "none": null, "empty": {}, "list": [[]]}})",
        "f.json");
    EXPECT_THAT(file.Keys(), ElementsAre("a", "b"));
    const JsonValue a = file["a"];
    EXPECT_THAT(a.Keys(), ElementsAre("empty", "list", "none", "on", "t"));
    EXPECT_EQ(a["t"].As<std::string>(), "\u00e9\n");
    EXPECT_TRUE(a["on"].As<bool>());
    EXPECT_THROW(a["none"].As<bool>(), AssetError);
    EXPECT_THAT(a["empty"].Keys(), IsEmpty());
    EXPECT_THAT(a["list"].Items(1).at(0).Items(), IsEmpty());

    const std::vector<JsonValue> b = file["b"].Items(6);
    EXPECT_EQ(std::pair(b[0].As<int>(), b[1].As<int>()), std::pair(1, -2));
    EXPECT_EQ(b[2].As<double>(), 4294967296.0);
    EXPECT_EQ(b[3].As<float>(), 2.5f);
    EXPECT_EQ(b[4].As<double>(), 100.0);
    for (const auto& [item, fault] : {std::pair(b[2], "f.json: b[2]: must be from -2147483648 to 2147483647"),
                                      {b[4], "f.json: b[4]: expected a whole number"},
                                      {b[5], "f.json: b[5]: expected a whole number"}}) {
        EXPECT_THAT([&] { item.As<int>(); }, testing::ThrowsMessage<AssetError>(testing::StrEq(fault)));
    }
    EXPECT_EQ(JsonValue::Parse(" 7 ", "f.json").As<int>(), 7);
}

TEST(JsonValue, AFaultNamesThePathOfItsValueAtAnyDepth) {
    const JsonValue file = JsonValue::Parse(R"({"a": [{"b": 1}, {"c": {}, "b": [[], true]}], "d": 2})", "f.json");
    const JsonValue inner = file["a"].Items().at(1);
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { inner["b"].Items(2)[1].As<int>(); }, "f.json: a[1].b[1]: expected a whole number"},
        {[&] { inner["c"]["e"]; }, "f.json: a[1].c.e: is missing"},
        {[&] { inner.AllowOnly({"b"}); }, "f.json: a[1].c: unknown field; expected one of b"},
        {[&] { file["d"].Items(); }, "f.json: d: expected a list"},
        {[&] { file.Items(); }, "f.json: expected a list"},
    };
    for (const auto& [read, fault] : cases) {
        EXPECT_THAT(read, testing::ThrowsMessage<AssetError>(testing::StrEq(fault)));
    }

    // Deeper than the stack would allow a search that calls itself.
    constexpr int Depth = 200'000;
    JsonValue deepest = JsonValue::Parse(std::string(Depth, '[') + "true" + std::string(Depth, ']'), "f.json");
    for (int i = 0; i < Depth; ++i) deepest = deepest.Items(1)[0];
    std::string path;
    for (int i = 0; i < Depth; ++i) path += "[0]";
    EXPECT_THAT([&] { deepest.As<int>(); },
                testing::ThrowsMessage<AssetError>(testing::StrEq("f.json: " + path + ": expected a whole number")));
}

}  // namespace
}  // namespace services

#include "services/assets/JsonValue.h"

#include <limits>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace services {

using Json = nlohmann::json;

struct JsonValue::Document {
    std::string file;
    Json root;
};

namespace {

/// The library would keep the last of two equal keys without a word.
Json ParseWithoutRepeats(std::string_view text, const std::string& file) {
    std::vector<std::set<std::string>> openObjects;
    return Json::parse(text, [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == Json::parse_event_t::object_end) openObjects.pop_back();
        if (event == Json::parse_event_t::key && !openObjects.back().insert(parsed.get<std::string>()).second) {
            throw AssetError(file, log::Printable(parsed.get<std::string>()), "is given twice");
        }
        return true;
    });
}

}  // namespace

JsonValue::JsonValue(std::shared_ptr<const Document> document, const Json& value, std::string path)
    : _document(std::move(document)), _value(&value), _path(std::move(path)) {}

JsonValue JsonValue::Load(const std::string& asset) {
    return Parse(assets::Read(asset), asset);
}

JsonValue JsonValue::Parse(std::string_view text, const std::string& file) {
    try {
        const auto document = std::make_shared<const Document>(Document{file, ParseWithoutRepeats(text, file)});
        return {document, document->root, ""};
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        throw AssetError(file, "", std::string(message.substr(message.find("] ") + 2)));
    }
}

void JsonValue::Fail(std::string_view reason) const {
    throw AssetError(_document->file, _path, std::string(reason));
}

const Json& JsonValue::Fields() const {
    if (!_value->is_object()) Fail("expected an object");
    return *_value;
}

std::string JsonValue::PathOf(std::string_view key) const {
    // A key of a stored record may be anything that a hand put there.
    return _path.empty() ? log::Printable(key) : fmt::format("{}.{}", _path, log::Printable(key));
}

JsonValue JsonValue::operator[](std::string_view key) const {
    if (!Has(key)) throw AssetError(_document->file, PathOf(key), "is missing");
    return {_document, _value->at(std::string(key)), PathOf(key)};
}

bool JsonValue::Has(std::string_view key) const {
    return Fields().contains(std::string(key));
}

std::vector<std::string> JsonValue::Keys() const {
    std::vector<std::string> keys;
    for (const auto& field : Fields().items()) keys.push_back(field.key());
    return keys;
}

void JsonValue::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const std::string& key : Keys()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            (*this)[key].Fail(fmt::format("unknown field; expected one of {}", fmt::join(keys, ", ")));
        }
    }
}

std::vector<JsonValue> JsonValue::Items() const {
    if (!_value->is_array()) Fail("expected a list");
    std::vector<JsonValue> items;
    for (const Json& item : *_value) items.push_back({_document, item, fmt::format("{}[{}]", _path, items.size())});
    return items;
}

std::vector<JsonValue> JsonValue::Items(std::size_t count) const {
    if (!_value->is_array() || _value->size() != count) Fail(fmt::format("expected a list of {}", count));
    return Items();
}

int JsonValue::Int(int min, int max) const {
    if (!_value->is_number_integer()) Fail("expected a whole number");
    const auto number = _value->get<double>();
    if (number < min || number > max) Fail(fmt::format("must be from {} to {}", min, max));
    return static_cast<int>(number);
}

float JsonValue::Float(float min, float max) const {
    const auto number = As<float>();
    if (number < min || number > max) Fail(fmt::format("must be from {} to {}", min, max));
    return number;
}

float JsonValue::Positive() const {
    const auto number = As<float>();
    if (number <= 0) Fail("must be above 0");
    return number;
}

int JsonValue::OneOf(std::span<const std::string_view> names) const {
    const auto name = As<std::string>();
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        Fail(fmt::format("\"{}\" is not one of {}", log::Printable(name), fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

void JsonValue::Get(bool& value) const {
    if (!_value->is_boolean()) Fail("expected true or false");
    value = _value->get<bool>();
}

void JsonValue::Get(int& value) const {
    value = Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void JsonValue::Get(float& value) const {
    if (!_value->is_number()) Fail("expected a number");
    if (std::abs(_value->get<double>()) > std::numeric_limits<float>::max()) Fail("is too large");
    value = _value->get<float>();
}

void JsonValue::Get(double& value) const {
    if (!_value->is_number()) Fail("expected a number");
    value = _value->get<double>();
}

void JsonValue::Get(std::string& value) const {
    if (!_value->is_string()) Fail("expected a text");
    value = _value->get<std::string>();
}

void JsonValue::Get(Vec2i& value) const {
    const auto items = Items(2);
    value = {items[0].As<int>(), items[1].As<int>()};
}

void JsonValue::Get(Vec2& value) const {
    const auto items = Items(2);
    value = {items[0].As<float>(), items[1].As<float>()};
}

void JsonValue::Get(Vec3& value) const {
    const auto items = Items(3);
    value = {items[0].As<float>(), items[1].As<float>(), items[2].As<float>()};
}

void JsonValue::Get(Color& value) const {
    const auto text = As<std::string>();
    const bool hasAlpha = text.size() == 9;
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        Fail("expected a colour such as \"#ffcc00\"");
    }
    const auto bits = static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
    value = hasAlpha ? Color::Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255) : Color::Hex(bits);
}

}  // namespace services

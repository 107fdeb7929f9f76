#include "services/assets/JsonValue.h"

#include <limits>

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

/// Builds the document as the library's own reader does, and refuses a key that its object already has, where the
/// library would keep the last of two without a word. A key costs one look-up in its own object, so that a record of
/// a hundred thousand figures reads in linear time; the library's filtering reader scans a whole list again each time
/// that an object in it ends.
class WithoutRepeats {
public:
    WithoutRepeats(Json& root, const std::string& file) : _root(root), _file(file) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(std::move(value)); }

    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool key(Json::string_t& key) {
        const auto [field, isNew] = _open.back()->get_ref<Json::object_t&>().try_emplace(std::move(key));
        if (!isNew) throw AssetError(_file, log::Printable(field->first), "is given twice");
        _field = &field->second;
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_array() { return Close(); }

    /// Thrown as the library's own reader throws it, with the line and column.
    template <class Error>
    bool parse_error(std::size_t, const std::string&, const Error& error) {
        throw error;
    }

private:
    /// Made where it goes: the whole document, the end of the open list, or the field of the last key.
    template <class Value>
    Json& Place(Value&& value) {
        if (_open.empty()) return _root = Json(std::forward<Value>(value));
        if (_open.back()->is_array()) return _open.back()->emplace_back(std::forward<Value>(value));
        return *_field = Json(std::forward<Value>(value));
    }
    template <class Value>
    bool Add(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }
    bool Open(Json::value_t kind) {
        _open.push_back(&Place(kind));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    Json& _root;
    const std::string& _file;
    /// The objects and lists that have begun and not yet ended, outermost first. Only the last may grow, so the
    /// pointers into the ones around it stay good.
    std::vector<Json*> _open;
    Json* _field = nullptr;
};

/// Where `target` lies in `root`. A path is looked for only for a fault: one made for every value took most of the
/// time of reading a long record. The search keeps its own stack, as a damaged text may nest deeper than calls can.
std::string PathIn(const Json& root, const Json* target) {
    struct Open {
        const Json* container;
        Json::const_iterator item;
    };
    std::vector<Open> open;
    const auto path = [&] {
        std::string text;
        for (const Open& step : open) {
            if (step.container->is_array()) {
                text += '[' + std::to_string(step.item - step.container->begin()) + ']';
            } else {
                if (!text.empty()) text += '.';
                text += log::Printable(step.item.key());
            }
        }
        return text;
    };
    if (&root == target || !root.is_structured()) return "";
    open.push_back({&root, root.begin()});
    while (!open.empty()) {
        Open& last = open.back();
        if (last.item == last.container->end()) {
            open.pop_back();
            if (!open.empty()) ++open.back().item;
        } else if (&*last.item == target) {
            return path();
        } else if (last.item->is_structured()) {
            open.push_back({&*last.item, last.item->begin()});
        } else {
            ++last.item;
        }
    }
    throw std::logic_error("A value lies outside its own document");
}

}  // namespace

JsonValue::JsonValue(std::shared_ptr<const Document> document, const Json& value)
    : _document(std::move(document)), _value(&value) {}

JsonValue JsonValue::Load(const std::string& asset) {
    return Parse(assets::Read(asset), asset);
}

JsonValue JsonValue::Parse(std::string_view text, const std::string& file) {
    const auto document = std::make_shared<Document>(file);
    try {
        WithoutRepeats reader(document->root, file);
        Json::sax_parse(text, &reader);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        throw AssetError(file, "", std::string(message.substr(message.find("] ") + 2)));
    }
    return {document, document->root};
}

void JsonValue::Fail(std::string_view reason) const {
    throw AssetError(_document->file, Path(), std::string(reason));
}

const Json& JsonValue::Fields() const {
    if (!_value->is_object()) Fail("expected an object");
    return *_value;
}

std::string JsonValue::Path() const {
    return PathIn(_document->root, _value);
}

std::string JsonValue::PathOf(std::string_view key) const {
    const std::string path = Path();
    // A key of a stored record may be anything that a hand put there.
    return path.empty() ? log::Printable(key) : fmt::format("{}.{}", path, log::Printable(key));
}

const Json* JsonValue::Field(std::string_view key) const {
    const auto& fields = Fields().get_ref<const Json::object_t&>();
    const auto field = fields.find(key);
    return field == fields.end() ? nullptr : &field->second;
}

JsonValue JsonValue::operator[](std::string_view key) const {
    const Json* field = Field(key);
    if (!field) throw AssetError(_document->file, PathOf(key), "is missing");
    return {_document, *field};
}

bool JsonValue::Has(std::string_view key) const {
    return Field(key) != nullptr;
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    const Json* field = Field(key);
    return field ? std::optional<JsonValue>(JsonValue(_document, *field)) : std::nullopt;
}

/// In their sorted order, as the library keeps them.
std::vector<std::string> JsonValue::Keys() const {
    const auto& fields = Fields().get_ref<const Json::object_t&>();
    std::vector<std::string> keys;
    keys.reserve(fields.size());
    for (const auto& [key, value] : fields) keys.push_back(key);
    return keys;
}

std::size_t JsonValue::FieldCount() const {
    return Fields().size();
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
    items.reserve(_value->size());
    for (const Json& item : *_value) items.push_back({_document, item});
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
    value = _value->get_ref<const std::string&>();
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

#include "services/assets/JsonValue.h"

#include <limits>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace services {

using Json = nlohmann::json;

namespace {

/// A piece of a document's `chars`.
struct Span {
    std::uint32_t at;
    std::uint32_t size;
};

/// An object of up to this many fields keeps them in the order of the text and is searched one by one, which is
/// quicker than sorting or hashing a figure's dozen keys.
constexpr std::uint32_t FewFields = 16;

}  // namespace

/// One value of a document. The values of a list or object follow it, each with all that it holds, so that its own
/// `end` is where the next value after it begins.
struct JsonValue::Value {
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, Text, Object, List };
    /// Of a list or object.
    struct Contents {
        std::uint32_t size;    ///< Items or fields.
        std::uint32_t sorted;  ///< Of an object of more than a few fields: where they begin in `Document::sorted`.
    };

    Kind kind = Kind::Null;
    std::uint32_t end = 0;
    Span key{};  ///< Of a field.
    union {
        std::int64_t integer = 0;
        std::uint64_t whole;
        double number;
        bool boolean;
        Span text;
        Contents contents;
    };

    bool IsWhole() const { return kind == Kind::Integer || kind == Kind::Unsigned; }
    bool IsNumber() const { return IsWhole() || kind == Kind::Float; }
    /// Converted from the number as it was written, as the library converts it.
    template <class T>
    T Number() const {
        switch (kind) {
            case Kind::Integer: return static_cast<T>(integer);
            case Kind::Unsigned: return static_cast<T>(whole);
            default: return static_cast<T>(number);
        }
    }
};

struct JsonValue::Document {
    std::string file;
    /// Every key and text, one after another.
    std::string chars;
    /// In the order of the text; the first is the whole document.
    std::vector<Value> values;
    /// The fields of each object of more than a few, sorted by key, as positions in `values`.
    std::vector<std::uint32_t> sorted;

    std::string_view View(Span span) const { return {chars.data() + span.at, span.size}; }
    std::string_view KeyOf(std::uint32_t field) const { return View(values[field].key); }
    std::uint32_t PositionOf(const Value& value) const { return static_cast<std::uint32_t>(&value - values.data()); }
    /// Calls `visit` with the position of each item or field in turn.
    void ForEachIn(const Value& container, auto visit) const {
        for (std::uint32_t item = PositionOf(container) + 1; item < container.end; item = values[item].end) visit(item);
    }
};

/// Builds the document from the library's reading of the text, and refuses a key that its object already has, where
/// the library would keep the last of two without a word. A key costs one look-up in its own object, so that a record
/// of a hundred thousand figures reads in linear time.
class JsonValue::Reader {
public:
    Reader(std::string_view text, Document& document) : _document(document) {
        // Room for all that the text can hold, so that neither list grows while it is read: unescaped, the keys and
        // texts are never longer than the text that writes them, and each value but the first follows a comma or is
        // the first in its list or object. That only saves time, as nothing holds on to a place in either list but by
        // its position.
        _document.chars.reserve(text.size());
        std::size_t most = 1;
        for (const char c : text) most += c == ',' || c == '[' || c == '{';
        _document.values.reserve(most);
    }

    bool null() {
        Add(Value::Kind::Null);
        return true;
    }
    bool boolean(bool value) {
        Add(Value::Kind::Boolean).boolean = value;
        return true;
    }
    bool number_integer(Json::number_integer_t value) {
        Add(Value::Kind::Integer).integer = value;
        return true;
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        Add(Value::Kind::Unsigned).whole = value;
        return true;
    }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        Add(Value::Kind::Float).number = value;
        return true;
    }
    bool string(Json::string_t& value) {
        Add(Value::Kind::Text).text = Keep(value);
        return true;
    }
    /// Only the binary formats have these.
    bool binary(Json::binary_t&) { throw std::logic_error("A JSON text holds a binary value"); }

    bool start_object(std::size_t) { return Open(Value::Kind::Object); }
    bool key(Json::string_t& key) {
        _key = Keep(key);
        if (IsRepeat(_open.back(), _key)) throw AssetError(_document.file, log::Printable(key), "is given twice");
        return true;
    }
    bool end_object() {
        Value& object = Close();
        if (object.contents.size > FewFields) {
            std::vector<std::uint32_t>& sorted = _document.sorted;
            object.contents.sorted = static_cast<std::uint32_t>(sorted.size());
            _document.ForEachIn(object, [&](std::uint32_t field) { sorted.push_back(field); });
            std::sort(sorted.begin() + object.contents.sorted, sorted.end(),
                      [&](auto a, auto b) { return _document.KeyOf(a) < _document.KeyOf(b); });
        }
        return true;
    }
    bool start_array(std::size_t) { return Open(Value::Kind::List); }
    bool end_array() {
        Close();
        return true;
    }

    /// Thrown as the library's own reader throws it, with the line and column.
    template <class Error>
    bool parse_error(std::size_t, const std::string&, const Error& error) {
        throw error;
    }

private:
    /// Keys by their place in `chars`, compared by what they say.
    struct KeyHash {
        const Document* document;
        std::size_t operator()(Span key) const { return std::hash<std::string_view>()(document->View(key)); }
    };
    struct SameKey {
        const Document* document;
        bool operator()(Span a, Span b) const { return document->View(a) == document->View(b); }
    };
    using Keys = std::unordered_set<Span, KeyHash, SameKey>;

    /// A list or object that has begun and not yet ended.
    struct Container {
        std::uint32_t value;  ///< Its position in `values`.
        /// Of an object of more than a few fields: their keys.
        std::unique_ptr<Keys> keys;
    };

    Span Keep(const std::string& text) {
        const Span span{static_cast<std::uint32_t>(_document.chars.size()), static_cast<std::uint32_t>(text.size())};
        _document.chars += text;
        return span;
    }
    Value& Add(Value::Kind kind) {
        Span key{};
        if (!_open.empty()) {
            Value& container = _document.values[_open.back().value];
            ++container.contents.size;
            if (container.kind == Value::Kind::Object) key = _key;
        }
        Value& value = _document.values.emplace_back();
        value.kind = kind;
        value.end = static_cast<std::uint32_t>(_document.values.size());
        value.key = key;
        return value;
    }
    bool Open(Value::Kind kind) {
        Add(kind).contents = {};
        _open.push_back({static_cast<std::uint32_t>(_document.values.size() - 1), nullptr});
        return true;
    }
    Value& Close() {
        Value& container = _document.values[_open.back().value];
        container.end = static_cast<std::uint32_t>(_document.values.size());
        _open.pop_back();
        return container;
    }
    bool IsRepeat(Container& object, Span key) {
        if (object.keys) return !object.keys->insert(key).second;
        // The fields so far have all ended.
        const std::vector<Value>& values = _document.values;
        for (auto field = object.value + 1; field < values.size(); field = values[field].end) {
            if (_document.KeyOf(field) == _document.View(key)) return true;
        }
        if (values[object.value].contents.size == FewFields) {
            object.keys = std::make_unique<Keys>(2 * FewFields, KeyHash{&_document}, SameKey{&_document});
            for (auto field = object.value + 1; field < values.size(); field = values[field].end)
                object.keys->insert(values[field].key);
            object.keys->insert(key);
        }
        return false;
    }

    Document& _document;
    std::vector<Container> _open;
    Span _key{};  ///< For the value that comes next in an object.
};

JsonValue::JsonValue(std::shared_ptr<const Document> document, const Value& value)
    : _document(std::move(document)), _value(&value) {}

JsonValue JsonValue::Load(const std::string& asset) {
    return Parse(assets::Read(asset), asset);
}

JsonValue JsonValue::Parse(std::string_view text, const std::string& file) {
    // A document keeps its places in 32 bits.
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw AssetError(file, "", "is too long");
    auto document = std::make_shared<Document>();
    document->file = file;
    try {
        Reader reader(text, *document);
        Json::sax_parse(text, &reader);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        throw AssetError(file, "", std::string(message.substr(message.find("] ") + 2)));
    }
    return {document, document->values.front()};
}

void JsonValue::Fail(std::string_view reason) const {
    throw AssetError(_document->file, Path(), std::string(reason));
}

const JsonValue::Value& JsonValue::Fields() const {
    if (_value->kind != Value::Kind::Object) Fail("expected an object");
    return *_value;
}

const JsonValue::Value* JsonValue::Field(std::string_view key) const {
    const Document& document = *_document;
    const Value::Contents fields = Fields().contents;
    if (fields.size <= FewFields) {
        for (std::uint32_t field = document.PositionOf(*_value) + 1; field < _value->end;
             field = document.values[field].end) {
            if (document.KeyOf(field) == key) return &document.values[field];
        }
        return nullptr;
    }
    const auto first = document.sorted.begin() + fields.sorted;
    const auto last = first + fields.size;
    const auto field = std::partition_point(first, last, [&](auto field) { return document.KeyOf(field) < key; });
    return field != last && document.KeyOf(*field) == key ? &document.values[*field] : nullptr;
}

/// A path is made only for a fault: one made for every value took most of the time of reading a long record.
std::string JsonValue::Path() const {
    const std::vector<Value>& values = _document->values;
    const auto target = static_cast<std::uint32_t>(_value - values.data());
    std::string path;
    // Down from the whole document into the item that holds the value, until that is the value itself.
    for (std::uint32_t container = 0; container != target;) {
        std::uint32_t item = container + 1;
        std::size_t position = 0;
        for (; values[item].end <= target; item = values[item].end) ++position;
        if (values[container].kind == Value::Kind::List) {
            path += '[' + std::to_string(position) + ']';
        } else {
            if (!path.empty()) path += '.';
            path += log::Printable(_document->View(values[item].key));
        }
        container = item;
    }
    return path;
}

std::string JsonValue::PathOf(std::string_view key) const {
    const std::string path = Path();
    // A key of a stored record may be anything that a hand put there.
    return path.empty() ? log::Printable(key) : fmt::format("{}.{}", path, log::Printable(key));
}

JsonValue JsonValue::operator[](std::string_view key) const {
    const Value* field = Field(key);
    if (!field) throw AssetError(_document->file, PathOf(key), "is missing");
    return {_document, *field};
}

bool JsonValue::Has(std::string_view key) const {
    return Field(key) != nullptr;
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    const Value* field = Field(key);
    return field ? std::optional<JsonValue>(JsonValue(_document, *field)) : std::nullopt;
}

std::vector<std::string> JsonValue::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(Fields().contents.size);
    _document->ForEachIn(*_value, [&](std::uint32_t field) { keys.emplace_back(_document->KeyOf(field)); });
    std::ranges::sort(keys);
    return keys;
}

std::size_t JsonValue::FieldCount() const {
    return Fields().contents.size;
}

void JsonValue::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const std::string& key : Keys()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            (*this)[key].Fail(fmt::format("unknown field; expected one of {}", fmt::join(keys, ", ")));
        }
    }
}

std::vector<JsonValue> JsonValue::Items() const {
    if (_value->kind != Value::Kind::List) Fail("expected a list");
    std::vector<JsonValue> items;
    items.reserve(_value->contents.size);
    _document->ForEachIn(*_value, [&](std::uint32_t item) { items.push_back({_document, _document->values[item]}); });
    return items;
}

std::vector<JsonValue> JsonValue::Items(std::size_t count) const {
    if (_value->kind != Value::Kind::List || _value->contents.size != count)
        Fail(fmt::format("expected a list of {}", count));
    return Items();
}

int JsonValue::Int(int min, int max) const {
    if (!_value->IsWhole()) Fail("expected a whole number");
    const auto number = _value->Number<double>();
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
    if (_value->kind != Value::Kind::Boolean) Fail("expected true or false");
    value = _value->boolean;
}

void JsonValue::Get(int& value) const {
    value = Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void JsonValue::Get(float& value) const {
    if (!_value->IsNumber()) Fail("expected a number");
    if (std::abs(_value->Number<double>()) > std::numeric_limits<float>::max()) Fail("is too large");
    value = _value->Number<float>();
}

void JsonValue::Get(double& value) const {
    if (!_value->IsNumber()) Fail("expected a number");
    value = _value->Number<double>();
}

void JsonValue::Get(std::string& value) const {
    if (_value->kind != Value::Kind::Text) Fail("expected a text");
    value = _document->View(_value->text);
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

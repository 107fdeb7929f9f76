#pragma once

#include <optional>
#include <span>

#include <nlohmann/json_fwd.hpp>

#include "services/Prelude.h"

namespace services {

/// A value in a JSON asset, read strictly. Whatever is wrong throws an `AssetError` that names the file, the field and
/// the reason: "towers.json: cannons[2].Range: expected a number".
///
///     const JsonValue row = JsonValue::Load("towers.json")["cannons"].Items().at(2);
///     row.AllowOnly({"Range", "Damage"});
///     stats.Range = row["Range"].Positive();
///     row.Read("Damage", stats.Damage);
class JsonValue {
public:
    /// By its path under the assets folder.
    static JsonValue Load(const std::string& asset);
    static JsonValue Parse(std::string_view text, const std::string& file);

    // Objects

    /// A field that must be there.
    JsonValue operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    /// The field, if it is there.
    std::optional<JsonValue> Find(std::string_view key) const;
    std::vector<std::string> Keys() const;
    std::size_t FieldCount() const;
    /// Refuses every other field, so that a misspelt one is not passed over.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    /// Leaves `field` as it is when the key is omitted.
    template <class T>
    void Read(std::string_view key, T& field) const {
        if (const std::optional<JsonValue> value = Find(key)) field = value->template As<T>();
    }

    // Lists

    std::vector<JsonValue> Items() const;
    /// A list of exactly this length.
    std::vector<JsonValue> Items(std::size_t count) const;
    /// What `read` makes of each item.
    template <class Reader>
    auto List(Reader read) const {
        std::vector<std::invoke_result_t<Reader, const JsonValue&>> list;
        for (const JsonValue& item : Items()) list.push_back(std::invoke(read, item));
        return list;
    }

    // Values

    /// bool, int, float, double, std::string, Vec2i, Vec2 or Vec3 (lists), Color ("#rrggbb" or "#rrggbbaa"), an
    /// enumeration that has a `NamesOf`, or a std::vector of any of them.
    template <class T>
    T As() const {
        T value{};
        Get(value);
        return value;
    }
    /// Both bounds are allowed.
    int Int(int min, int max) const;
    float Float(float min, float max) const;
    float Positive() const;
    /// The position of this text among the names.
    int OneOf(std::span<const std::string_view> names) const;

    [[noreturn]] void Fail(std::string_view reason) const;

private:
    struct Document;

    JsonValue(std::shared_ptr<const Document> document, const nlohmann::json& value);
    const nlohmann::json& Fields() const;
    /// The field of an object, or null.
    const nlohmann::json* Field(std::string_view key) const;
    /// Such as "WaveInfos[0].entrances", or empty for the whole file.
    std::string Path() const;
    std::string PathOf(std::string_view key) const;

    void Get(bool& value) const;
    void Get(int& value) const;
    void Get(float& value) const;
    void Get(double& value) const;
    void Get(std::string& value) const;
    void Get(Vec2i& value) const;
    void Get(Vec2& value) const;
    void Get(Vec3& value) const;
    void Get(Color& value) const;
    template <class T>
    void Get(std::vector<T>& value) const {
        value = List(&JsonValue::As<T>);
    }
    template <class Enum>
    std::enable_if_t<std::is_enum_v<Enum>> Get(Enum& value) const {
        value = static_cast<Enum>(OneOf(NamesOf(value)));
    }

    std::shared_ptr<const Document> _document;
    const nlohmann::json* _value;
};

}  // namespace services

/*
 * Reads the service settings from JSON into one `ServiceSettings`, checking values as it goes.
 * `Load` takes the fields in turn and gives the lists to helpers: `ReadData` serves both the
 * defaults and the data of each test variant, and `ReadProduct` feeds the shop and the store from
 * one entry. Nothing is returned until the whole file has been read.
 */
#include "content/templates/ServiceSettings.h"

#include "services/assets/JsonValue.h"
#include "services/utils/LowerCase.h"

namespace content {
namespace {

ConfigValue ReadValue(const JsonValue& entry) {
    // The position in this list is cast to `DataType`, so its order must match the enum.
    constexpr std::array<std::string_view, 4> Types{"String", "Int", "Bool", "Double"};
    const JsonValue value = entry["Value"];
    switch (static_cast<DataType>(entry["Type"].OneOf(Types))) {
        case DataType::String: return value.As<std::string>();
        case DataType::Int: return value.As<int>();
        case DataType::Bool: return value.As<bool>();
        // Takes `Double`, the one name left, and gives every path a return.
        default: return value.As<double>();
    }
}

std::vector<DefaultData> ReadData(const JsonValue& list) {
    std::vector<DefaultData> data;
    for (const JsonValue& entry : list.Items()) {
        entry.AllowOnly({"Key", "Type", "Value"});
        const auto key = entry["Key"].As<std::string>();
        // Checked before the new item is added, or each key would count as its own duplicate.
        if (std::ranges::count(data, key, &DefaultData::Key) > 0) entry["Key"].Fail("is listed twice");
        data.push_back({key, ReadValue(entry)});
    }
    return data;
}

ManualTestData ReadVariant(const JsonValue& entry) {
    entry.AllowOnly({"Version", "VersionName", "Data"});
    ManualTestData variant{entry["Version"].As<ManualVersion>(), entry["VersionName"].As<std::string>(),
                           ReadData(entry["Data"])};
    // The name must lead back to the same version once it is in lower case, so a name and version
    // that disagree fail here, not at boot.
    if (ManualTestSwitcher::GetVersion(LowerCase(variant.VersionName)) != variant.Version) {
        entry["VersionName"].Fail("would boot into another version");
    }
    return variant;
}

void ReadProduct(const JsonValue& entry, ServiceSettings& settings) {
    constexpr std::array<std::string_view, 3> Types{"Consumable", "NonConsumable", "Subscription"};
    entry.AllowOnly({"Id", "Type", "Title", "Description", "Price", "Currency"});
    const auto id = entry["Id"].As<std::string>();
    const auto price = entry["Price"].As<double>();
    if (price < 0) entry["Price"].Fail("is negative");
    // One entry lands in both lists, so the same index stands for the same product in each.
    settings.shopItems.push_back({static_cast<ProductType>(entry["Type"].OneOf(Types)), id});
    settings.catalogue.push_back({id, entry["Title"].As<std::string>(), entry["Description"].As<std::string>(), price,
                                  entry["Currency"].As<std::string>()});
}

}  // namespace

ServiceSettings ServiceSettings::Load() {
    const JsonValue file = JsonValue::Load("services.json");
    file.AllowOnly({"Boot", "Defaults", "CurrentTestName", "Test", "Products"});
    const JsonValue boot = file["Boot"];
    boot.AllowOnly({"WaitSecondsToFinishInitialization", "ShowPopup", "LoadingSeconds"});

    ServiceSettings settings;
    settings.waitSeconds = boot["WaitSecondsToFinishInitialization"].Int(1, 600);
    settings.showPopup = boot["ShowPopup"].As<bool>();
    settings.loadingSeconds = boot["LoadingSeconds"].Positive();
    settings.defaults = ReadData(file["Defaults"]);
    settings.testName = file["CurrentTestName"].As<std::string>();
    settings.test = file["Test"].List(ReadVariant);
    for (const JsonValue& entry : file["Products"].Items()) ReadProduct(entry, settings);
    return settings;
}

}  // namespace content

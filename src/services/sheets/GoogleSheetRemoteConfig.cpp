#include "services/sheets/GoogleSheetRemoteConfig.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/net/Http.h"

namespace services {
namespace {

using nlohmann::json;

constexpr int TooManyRequests = 429;
constexpr int MaxRetries = 5;
constexpr int BackOffSeconds = 60;

int SecondsToWait(const HttpResponse& response) {
    const std::string text = response.Header("Retry-After").value_or("");
    int seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    return error == std::errc() && end == text.data() + text.size() ? seconds : BackOffSeconds;
}

std::optional<std::string> ValuesOf(const std::string& body) {
    // Writing the values out again recurses, so what is nested deeper than any sheet is dropped unread.
    constexpr int MaxDepth = 8;
    const json document = json::parse(
        body, [](int depth, json::parse_event_t, json&) { return depth < MaxDepth; }, false);
    if (!document.is_object() || !document.contains("values")) return std::nullopt;
    return document["values"].dump();
}

SheetCell CellOf(const json& value) {
    if (value.is_null()) return std::nullopt;
    return value.is_string() ? value.get<std::string>() : value.dump();
}

Sheet ParseRows(const std::string& text, const std::string& range) {
    if (text.empty()) throw std::runtime_error("Data is null or empty");
    const json rows = json::parse(text);
    if (!rows.is_array() || !std::ranges::all_of(rows, &json::is_array)) {
        throw std::runtime_error(range + ": the values are not a list of rows");
    }
    Sheet sheet;
    for (const json& row : rows) std::ranges::transform(row, std::back_inserter(sheet.emplace_back()), CellOf);
    return sheet;
}

}  // namespace

Routine GoogleSheetRemoteConfig::FetchData(std::string range, std::function<void(const std::string&)> OnSuccess) {
    const std::string address = fmt::format("{}{}/values/{}?key={}", baseUrl, http::PercentEncode(sheetId),
                                            http::PercentEncode(range), http::PercentEncode(apiKey));
    HttpResponse response;
    for (int retries = 0;; ++retries) {
        co_await Seconds(1);
        const std::unique_ptr<HttpRequest> request = http::Get(address, timeoutSeconds);
        co_await Until([&request] { return request->IsDone(); });
        response = request->Response();
        if (response.code != TooManyRequests || retries == MaxRetries) break;
        const int seconds = SecondsToWait(response);
        log::Warning("[FetchData] 429 Rate limit. Waiting {}s before retry #{}.", seconds, retries + 1);
        co_await Seconds(static_cast<float>(seconds));
    }

    if (!response.Succeeded()) {
        log::Error("[FetchData] Failed to fetch '{}' (code {}): {}", range, response.code, WithoutKey(response.error));
        log::Error("Response body: {}", WithoutKey(response.body));
    } else if (const std::optional<std::string> values = ValuesOf(response.body)) {
        log::Message("Data from {}: {}", range, WithoutKey(*values));
        if (OnSuccess) OnSuccess(*values);
    } else {
        log::Error("[FetchData] The answer for '{}' holds no values", range);
    }
}

// An error page may quote the address.
std::string GoogleSheetRemoteConfig::WithoutKey(std::string text) const {
    if (apiKey.empty()) return text;
    for (const std::string& key : {apiKey, http::PercentEncode(apiKey)}) {
        for (std::size_t at = 0; (at = text.find(key, at)) != text.npos; at += 3) text.replace(at, key.size(), "***");
    }
    return text;
}

void GoogleSheetRemoteConfig::LoadSheetData(const std::string& range, Owner owner,
                                            std::function<void(const Sheet&)> OnSuccess) {
    StartRoutine(FetchData(range, [range, owner, OnSuccess](const std::string& values) {
        try {
            Sheet rows = ParseRows(values, range);
            if (OnSuccess && owner.IsAlive()) OnSuccess(EqualizeData(rows));
        } catch (const std::exception& error) {
            log::Error("{}", error.what());
        }
    }));
}

Sheet& GoogleSheetRemoteConfig::EqualizeData(Sheet& rows) {
    std::size_t longest = 0;
    for (const SheetRow& row : rows) longest = std::max(longest, row.size());
    for (SheetRow& row : rows) row.resize(longest);
    return rows;
}

void GoogleSheetRemoteConfig::Sync() {
    if (Shared::ConverterSheetData::Instance) Shared::ConverterSheetData::Instance->_completedCount = 0;
    OnSync.Invoke();
}

}  // namespace services

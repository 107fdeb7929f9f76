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
/// Of a refused answer, the log shows this much: the service's own message fits, a page of garbage does not.
constexpr std::size_t LoggedBytes = 300;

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

/// The value of two or four hexadecimal digits in either case; -1 for anything else.
int HexValue(std::string_view digits) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return error == std::errc() && end == digits.data() + digits.size() ? static_cast<int>(value) : -1;
}

/// The character that follows a backslash when JSON escapes `byte` briefly; 0 when it has no such escape.
char ShortEscapeOf(char byte) {
    constexpr std::string_view Escaped = "\"\\/\b\f\n\r\t", Letters = "\"\\/bfnrt";
    const std::size_t at = Escaped.find(byte);
    return at == Escaped.npos ? '\0' : Letters[at];
}

/// How many characters at the start of `text` write `byte`: itself, '+' for a blank, %xx in either case, or a JSON
/// escape. 0 when none does.
std::size_t WrittenLength(std::string_view text, char byte) {
    const auto code = static_cast<int>(static_cast<unsigned char>(byte));
    if (text.empty()) return 0;
    if (text[0] == byte || (byte == ' ' && text[0] == '+')) return 1;
    if (text[0] == '%' && text.size() >= 3 && HexValue(text.substr(1, 2)) == code) return 3;
    if (text[0] != '\\' || text.size() < 2) return 0;
    if (text[1] == 'u' && text.size() >= 6 && HexValue(text.substr(2, 4)) == code) return 6;
    const char letter = ShortEscapeOf(byte);
    return letter != '\0' && text[1] == letter ? 2 : 0;
}

/// The length of `key` as written at the start of `text`, each of its characters in any of the forms above, as an
/// address, a form or a JSON text may have it; 0 when it is not there.
std::size_t KeyLengthAt(std::string_view text, std::string_view key) {
    std::size_t length = 0;
    for (const char byte : key) {
        const std::size_t written = WrittenLength(text.substr(length), byte);
        if (written == 0) return 0;
        length += written;
    }
    return length;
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
        log::Error("[FetchData] Failed to fetch '{}' (code {}): {}", range, response.code,
                   WithoutKey(response.error, LoggedBytes));
        log::Error("Response body: {}", WithoutKey(response.body, LoggedBytes));
    } else if (const std::optional<std::string> values = ValuesOf(response.body)) {
        log::Message("Data from {}: {}", range, WithoutKey(*values, values->size()));
        if (OnSuccess) OnSuccess(*values);
    } else {
        log::Error("[FetchData] The answer for '{}' holds no values", range);
    }
}

// An error page may quote the address, or the key alone in a message of its own.
std::string GoogleSheetRemoteConfig::WithoutKey(std::string_view text, std::size_t bytes) const {
    std::string shown;
    std::size_t at = 0;
    while (at < text.size() && at < bytes) {
        const std::size_t keyLength = apiKey.empty() ? 0 : KeyLengthAt(text.substr(at), apiKey);
        shown += keyLength > 0 ? std::string_view("***") : text.substr(at, 1);
        at += std::max<std::size_t>(keyLength, 1);
    }
    // The cut falls between characters, not inside one of several bytes.
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) shown += text[at++];
    if (at < text.size()) shown += fmt::format("... ({} bytes more)", text.size() - at);
    return shown;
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

/*
 * Turns the raw bytes of one SQLite record into values. Fields walks the header of serial types
 * and the body in step, using Varint to read each type and FieldSize to know how far to move, and
 * FieldValue then decodes a single slice by its type. The slices are views into the payload, so
 * the payload must outlive them. Malformed input yields nothing rather than a partial list.
 */
#include "platform/storage/StoredRecord.h"

#include <bit>

namespace platform::record {
namespace {

void AppendUtf8(std::string& text, std::uint32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    // The first byte says how many follow it, each with six more bits.
    constexpr unsigned char Leads[] = {0, 0xc0, 0xe0, 0xf0};
    const int more = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // For 0x20ac, more is 2: the lead is 0xe0 | 0x2, then 0x82 and 0xac follow.
    text += static_cast<char>(Leads[more] | (code >> (6 * more)));
    for (int n = more - 1; n >= 0; --n) text += static_cast<char>(0x80 | ((code >> (6 * n)) & 0x3f));
}

}  // namespace

std::optional<std::uint64_t> Varint(std::string_view bytes, std::size_t& at) {
    std::uint64_t value = 0;
    for (int n = 0; n < 9 && at < bytes.size(); ++n) {
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        // Eight bytes have given 56 bits by now, so a whole ninth fills the 64. Shorter numbers
        // stop at a clear top bit: 0x81 0x00 is 128.
        if (n == 8) return value << 8 | byte;
        value = value << 7 | (byte & 0x7fu);
        if ((byte & 0x80u) == 0) return value;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> FieldSize(std::uint64_t type) {
    constexpr std::uint64_t Sizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < std::size(Sizes)) return Sizes[type];
    if (type < 12) return std::nullopt;
    // Even types are blobs and odd ones texts, so 18 and 19 both take 3 bytes.
    return (type - 12) / 2;
}

std::optional<std::vector<Field>> Fields(std::string_view payload) {
    std::size_t at = 0;
    const std::optional<std::uint64_t> headerSize = Varint(payload, at);
    // The header's size counts its own varint, so it can't be less than what was just read.
    if (!headerSize || *headerSize < at || *headerSize > payload.size()) return std::nullopt;
    const std::string_view header = payload.substr(0, *headerSize);
    std::vector<Field> fields;
    std::size_t body = header.size();
    while (at < header.size()) {
        const std::optional<std::uint64_t> type = Varint(header, at);
        const std::optional<std::uint64_t> size = type ? FieldSize(*type) : std::nullopt;
        // body never passes the payload's end, so the subtraction cannot wrap, while adding a huge
        // size to body could.
        if (!size || *size > payload.size() - body) return std::nullopt;
        fields.push_back({*type, payload.substr(body, *size)});
        body += *size;
    }
    if (body != payload.size()) return std::nullopt;
    return fields;
}

std::string Encoded(std::string_view ascii, Encoding encoding) {
    if (encoding == Encoding::Utf8) return std::string(ascii);
    std::string text;
    for (const char letter : ascii) {
        if (encoding == Encoding::Utf16be) text += '\0';
        text += letter;
        if (encoding == Encoding::Utf16le) text += '\0';
    }
    return text;
}

std::string Utf8(std::string_view text, Encoding encoding) {
    if (encoding == Encoding::Utf8) return std::string(text);
    const auto unit = [&](std::size_t at) -> std::uint32_t {
        const auto first = static_cast<unsigned char>(text[at]), second = static_cast<unsigned char>(text[at + 1]);
        return encoding == Encoding::Utf16le ? first | second << 8u : first << 8u | second;
    };
    const auto isLow = [](std::uint32_t code) { return code >= 0xdc00 && code < 0xe000; };
    std::string utf8;
    for (std::size_t at = 0; at + 1 < text.size(); at += 2) {
        std::uint32_t code = unit(at);
        if (code >= 0xd800 && code < 0xdc00 && at + 3 < text.size() && isLow(unit(at + 2))) {
            // The units 0xd83d and 0xde00 give 0x10000 + 0xf400 + 0x200, which is 0x1f600.
            code = 0x10000 + ((code - 0xd800) << 10) + (unit(at + 2) - 0xdc00);
            at += 2;
        } else if (code >= 0xd800 && code < 0xe000) {
            code = 0xfffd;
        }
        AppendUtf8(utf8, code);
    }
    return utf8;
}

StoredCell FieldValue(const Field& field, Encoding encoding) {
    const std::uint64_t type = field.type;
    if (type == 0) return std::monostate();
    if (type == 7) return std::bit_cast<double>(BigEndian(field.bytes, 0, 8));
    // These two types are the values 0 and 1 themselves and take no bytes.
    if (type == 8 || type == 9) return static_cast<std::int64_t>(type - 8);
    if (field.IsText()) return Utf8(field.bytes, encoding);
    if (type >= 12) return std::string(field.bytes);
    // A signed integer of the field's width.
    const unsigned shift = 64 - 8 * static_cast<unsigned>(field.bytes.size());
    return static_cast<std::int64_t>(BigEndian(field.bytes, 0, field.bytes.size()) << shift) >> shift;
}

}  // namespace platform::record

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/SurvivingRows.h"

// The records that SQLite keeps in a cell's payload, read from their bytes alone.
namespace platform::record {

/// The texts of a store: the header says which, and the schema bears it out.
enum class Encoding : std::uint32_t { Utf8 = 1, Utf16le = 2, Utf16be = 3 };

/// A number of one to nine bytes, seven bits a byte and all eight in the ninth; nothing when the bytes end first.
std::optional<std::uint64_t> Varint(std::string_view bytes, std::size_t& at);

/// How many bytes a field of a record's serial type takes; nothing for the two types that are never written.
std::optional<std::uint64_t> FieldSize(std::uint64_t type);

/// A field of a record: its serial type, which tells a text from a blob, and its bytes.
struct Field {
    std::uint64_t type;
    std::string_view bytes;

    bool IsText() const { return type >= 13 && type % 2 == 1; }
};

/// The fields of a record, whose header of serial types must account for every byte of it.
std::optional<std::vector<Field>> Fields(std::string_view payload);

/// A name of the schema's as the store keeps it.
std::string Encoded(std::string_view ascii, Encoding encoding);

/// A stored text in the game's encoding. Like SQLite, this drops an odd last byte of a UTF-16 text; a half of a
/// surrogate pair without its other half reads as the replacement character.
std::string Utf8(std::string_view text, Encoding encoding);

/// What a field holds, with its texts in the game's encoding.
StoredCell FieldValue(const Field& field, Encoding encoding);

}  // namespace platform::record

/*
 * Lower-cases a copy of the text byte by byte, following the current C locale.
 */
#pragma once

#include <cctype>
#include <string>

namespace services {

inline std::string LowerCase(std::string text) {
    // A negative `char` passed to `std::tolower` is undefined behaviour, hence the unsigned cast.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace services

#pragma once

#include <fstream>

#include <nlohmann/json.hpp>

#include "playtest/Session.h"

namespace testing_support {

/// Reads one of the local services' files as it grows.
class Reports {
public:
    Reports(const playtest::Session& session, const char* name) : _file(session.Options().saveFolder / name) {}

    /// The lines written since the last call whose event begins with `prefix`, without their times.
    std::vector<nlohmann::json> Take(std::string_view prefix = {}) {
        std::vector<nlohmann::json> lines;
        std::ifstream stream(_file);
        stream.seekg(_read);
        for (std::string text; std::getline(stream, text); _read += std::ssize(text) + 1) {
            auto line = nlohmann::json::parse(text);
            line.erase("time");
            if (line.at("event").get<std::string>().starts_with(prefix)) lines.push_back(std::move(line));
        }
        return lines;
    }

    std::vector<std::string> TakeNames() {
        std::vector<std::string> names;
        for (const nlohmann::json& line : Take()) names.push_back(line.at("event"));
        return names;
    }

private:
    std::filesystem::path _file;
    std::streamoff _read = 0;
};

}  // namespace testing_support

#pragma once

/// What CMake found out about this build.
namespace engine::build {

extern const char* const Version;
extern const char* const AssetsFolder;
extern const char* const GeneratedFolder;  ///< Assets that the build makes, such as the sounds.
extern const char* const FontFile;

}  // namespace engine::build

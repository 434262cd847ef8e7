#pragma once
// Short music files written by the tests themselves with FFmpeg's encoders.

#include <filesystem>
#include <string>

namespace vex::testing {

enum class MusicKind { Mp3, Wma };

// A sine of `seconds` at `rate` Hz with `channels` channels. Returns an
// error text, empty on success.
std::string writeSineMusic(const std::filesystem::path& path, MusicKind kind, double seconds,
                           int rate = 44100, int channels = 2);

}  // namespace vex::testing

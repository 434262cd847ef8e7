#pragma once
// Names the container and codec of a music file, which the game's decoder does
// not report (the tests' only direct FFmpeg user).

#include <filesystem>
#include <string>

namespace vex::arttest {

struct MusicFormat {
  std::string error;      // empty when the file was recognised
  std::string container;  // FFmpeg's short name, e.g. "asf", "mp3"
  std::string codec;      // e.g. "wmav2", "mp3"
};

MusicFormat probeMusicFormat(const std::filesystem::path& file);

}  // namespace vex::arttest

#pragma once
// Decodes a whole music file for measurement (the tests' only FFmpeg user).

#include <filesystem>
#include <string>

namespace vex::arttest {

struct MusicMeasure {
  std::string error;      // empty when decoded
  std::string container;  // FFmpeg's short name, e.g. "asf", "mp3"
  std::string codec;      // e.g. "wmav2", "mp3"
  int sampleRate = 0;
  int channels = 0;
  double seconds = 0.0;  // decoded length
  double peak = 0.0;     // of full scale
  double rms = 0.0;      // of full scale, all channels
};

MusicMeasure measureMusic(const std::filesystem::path& file);

}  // namespace vex::arttest

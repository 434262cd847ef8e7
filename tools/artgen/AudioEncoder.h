#pragma once
// Encodes a stereo buffer to a music file with FFmpeg. The only file of the
// generator that talks to FFmpeg.

#include <filesystem>
#include <string>

#include "tools/artgen/Synth.h"

namespace vex::artgen {

enum class AudioFormat {
  Wma2,  // Windows Media Audio version 2 in an ASF container
  Mp3,   // MPEG-1/2 layer III through LAME
};

// Writes `audio` to `file`; returns an empty string, or what went wrong.
// The output carries no time stamp or version text, so the bytes repeat.
std::string encodeAudio(const std::filesystem::path& file, const StereoBuffer& audio, AudioFormat format,
                        int bitRate);

}  // namespace vex::artgen

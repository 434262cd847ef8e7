// Any bytes as a music file: the decoder opens files by path, so the input is
// written to a file of this process's own first. Opening must give a decoder
// or a message; decoding must give whole frames and stop, with a message or
// at the end. At most kMaxFrames frames are pulled so one input stays quick.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/AudioDecoder.h"

namespace {

constexpr std::size_t kMaxFrames = 5 * vex::audio::kSampleRate;
constexpr std::size_t kChunkFrames = 4096;

// This process's input file, removed when the fuzzer exits normally.
struct InputFile {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("vexhold-fuzz-music-" + std::to_string(::getpid()));
  ~InputFile() {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
};

const std::filesystem::path& inputPath() {
  static const InputFile file;
  return file.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& path = inputPath();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  vex::audio::DecodeLimits limits;
  limits.maxSeconds = 60.0;
  vex::audio::OpenResult opened = vex::audio::openFfmpegDecoder(path, limits);
  if (!opened.decoder) {
    if (opened.error.empty()) std::abort();
    return 0;
  }
  std::vector<std::int16_t> samples;
  std::size_t frames = 0;
  while (frames < kMaxFrames) {
    const std::size_t before = samples.size();
    const std::size_t got = opened.decoder->decode(samples, kChunkFrames);
    if (got > kChunkFrames || samples.size() - before != got * vex::audio::kChannels) std::abort();
    if (got == 0) break;
    frames += got;
    samples.clear();
  }
  return 0;
}

#pragma once
// Music files turned into 16-bit PCM at one fixed format, so the player never
// has to convert. Decoders are pulled in chunks: the player asks for what its
// output can take, and a whole-file decode is only a loop over the same call.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vex::audio {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

// What a music file may cost at most. A larger file is refused before any
// sample is decoded; longer music stops at the cap with an error, counted on
// the samples decoded rather than on the length the file announces.
struct DecodeLimits {
  std::uintmax_t maxFileBytes = 64u << 20;
  double maxSeconds = 20.0 * 60.0;
};

class AudioDecoder {
 public:
  virtual ~AudioDecoder() = default;
  // Appends at most maxFrames frames (kChannels interleaved samples each) to
  // `out`; returns the number appended. Zero means the end of the music, or an
  // error when error() is no longer empty. A broken packet in the middle is
  // skipped, not fatal.
  virtual std::size_t decode(std::vector<std::int16_t>& out, std::size_t maxFrames) = 0;
  virtual bool finished() const = 0;
  virtual const std::string& error() const = 0;
  // The length the file announces, in seconds (0 when it announces none);
  // only a hint, which may be far off.
  virtual double durationSeconds() const = 0;
};

struct OpenResult {
  std::unique_ptr<AudioDecoder> decoder;
  std::string error;  // set when decoder is empty
};

// MP3, WMA and whatever else FFmpeg reads.
OpenResult openFfmpegDecoder(const std::filesystem::path& path, const DecodeLimits& limits = {});

struct DecodedMusic {
  std::vector<std::int16_t> samples;  // interleaved, kChannels per frame
  std::string error;                  // set when decoding failed part way or at once
  std::size_t frames() const { return samples.size() / kChannels; }
};

// Decodes a whole file; the samples decoded before an error are kept.
DecodedMusic decodeWholeFile(const std::filesystem::path& path, const DecodeLimits& limits = {});

}  // namespace vex::audio

/*
 * Synthesises the three pieces and encodes each through the sink, timing each encode in processor
 * time. A failed encode is passed to sink.fail and the file is not counted; a successful one is
 * counted and gets one line of level and timing figures.
 */
#include "tools/artgen/Music.h"

#include <cstdio>
#include <ctime>

#include "tools/artgen/ArtSink.h"
#include "tools/artgen/AudioEncoder.h"

namespace vex::artgen {
namespace {

void encode(ArtSink& sink, const std::string& relativePath, const StereoBuffer& audio, AudioFormat format,
            int bitRate) {
  const std::clock_t started = std::clock();
  // The sink prepares the destination before encoding; an empty error string means success.
  const std::string error = encodeAudio(sink.prepare(relativePath), audio, format, bitRate);
  if (!error.empty()) {
    sink.fail("cannot write " + relativePath + ": " + error);
    return;
  }
  sink.countFile();
  std::printf("    %-18s %5.1f s of music, peak %.3f, rms %.3f, encoded in %.2f s\n", relativePath.c_str(),
              audio.seconds(), audio.peak(), audio.rms(),
              static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC);
}

}  // namespace

void writeMusic(ArtSink& sink) {
  encode(sink, "geluid/kyrie.wma", kyrie(), AudioFormat::Wma2, 128000);
  encode(sink, "geluid/tennis.mp3", gameTrack(), AudioFormat::Mp3, 160000);
  encode(sink, "geluid/win.mp3", winFanfare(), AudioFormat::Mp3, 160000);
}

}  // namespace vex::artgen

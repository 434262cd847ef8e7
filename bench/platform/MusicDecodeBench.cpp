// How fast music decodes, and how long one step of the player's pump can hold
// the window up. Prints figures; asserts nothing.
//
//   vexhold_bench_music [FILE...]   (default: the game's own music)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/audio/AudioDecoder.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void measure(const std::string& path) {
  using namespace vex::audio;
  const auto openStart = Clock::now();
  OpenResult opened = openFfmpegDecoder(path);
  const double openMs = millisecondsSince(openStart);
  if (!opened.decoder) {
    std::printf("%s: %s\n", path.c_str(), opened.error.c_str());
    return;
  }
  // The pump asks for at most a tenth of a second of music at a time.
  const std::size_t step = kSampleRate / 10;
  std::vector<std::int16_t> samples;
  double totalMs = 0, firstStepMs = -1;
  std::vector<double> stepMs;
  std::size_t frames = 0;
  for (;;) {
    samples.clear();
    const auto start = Clock::now();
    const std::size_t made = opened.decoder->decode(samples, step);
    const double ms = millisecondsSince(start);
    if (made == 0) break;
    if (firstStepMs < 0) firstStepMs = ms;
    stepMs.push_back(ms);
    totalMs += ms;
    frames += made;
  }
  const double seconds = static_cast<double>(frames) / kSampleRate;
  // The machine is shared: single steps can be held up by other work, so the
  // median and the 99th percentile say more than the worst one.
  std::sort(stepMs.begin(), stepMs.end());
  auto percentile = [&](double p) {
    return stepMs.empty() ? 0.0
                          : stepMs[static_cast<std::size_t>(p * static_cast<double>(stepMs.size() - 1))];
  };
  std::printf(
      "%s: %.1f s of music; open %.2f ms; decode %.1f ms in all (%.0fx real time); "
      "0.1 s steps: first %.2f ms, median %.2f ms, 99%% %.2f ms, worst %.2f ms\n",
      path.c_str(), seconds, openMs, totalMs, totalMs > 0 ? seconds * 1000 / totalMs : 0.0, firstStepMs,
      percentile(0.5), percentile(0.99), percentile(1.0));
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> files(argv + 1, argv + argc);
  if (files.empty())
    files = {VEXHOLD_RUN_DIR "/geluid/kyrie.wma", VEXHOLD_RUN_DIR "/geluid/tennis.mp3",
             VEXHOLD_RUN_DIR "/geluid/win.mp3"};
  for (const std::string& file : files) measure(file);
}

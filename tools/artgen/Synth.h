#pragma once
// Small synthesis kit for the game's music: a stereo buffer to mix into,
// band-limited wavetables, envelopes, filters and a room reverb. All
// deterministic; seeds are explicit.

#include <cstdint>
#include <map>
#include <vector>

namespace vex::artgen {

// Constant-power gains of a position from -1 (left) to 1 (right).
struct Pan {
  double left = 0.7071, right = 0.7071;
  static Pan at(double position);
};

struct StereoBuffer {
  int sampleRate = 44100;
  std::vector<float> left, right;

  StereoBuffer(int rate, double seconds);
  std::size_t frames() const { return left.size(); }
  double seconds() const { return static_cast<double>(left.size()) / sampleRate; }
  // Adds a sample at frame i with constant-power panning (-1 left .. 1 right);
  // frames outside the buffer are dropped.
  void add(std::size_t i, double value, double pan) { add(i, value, Pan::at(pan)); }
  void add(std::size_t i, double value, const Pan& pan) {
    if (i >= left.size()) return;
    left[i] += static_cast<float>(value * pan.left);
    right[i] += static_cast<float>(value * pan.right);
  }
  double peak() const;
  double rms() const;
  // Scales so the loudest sample is `target` of full scale.
  void normalise(double target);
  // Fades the last `seconds` out to silence.
  void fadeOut(double seconds);
};

double midiToHz(double note);

// One period of a waveform made from harmonics: sample(phase) with phase in
// cycles; reads between table entries linearly.
class Wavetable {
 public:
  explicit Wavetable(const std::vector<double>& harmonicAmplitudes);
  double sample(double phase) const;

 private:
  std::vector<float> table_;
};

// Sawtooth harmonics up to `ceiling` Hz for fundamental `hz` (band-limited).
std::vector<double> sawHarmonics(double hz, double ceiling);
// Odd harmonics only (a hollow, square-like tone).
std::vector<double> squareHarmonics(double hz, double ceiling);

// Wavetables per MIDI note and timbre, built once on demand.
class WavetableCache {
 public:
  enum class Timbre { Saw, Square };
  const Wavetable& get(int note, Timbre timbre, double ceiling);

 private:
  std::map<std::pair<int, int>, Wavetable> tables_;
};

// Attack, decay to sustain level, release after `held` seconds. Zero after release.
double adsr(double t, double held, double attack, double decay, double sustain, double release);

// Two-pole resonant low-pass (state variable), one per voice.
class LowPass {
 public:
  LowPass(int sampleRate, double resonance) : rate_(sampleRate), damping_(1.0 / resonance) {}
  double process(double input, double cutoffHz);

 private:
  int rate_;
  double damping_;
  double low_ = 0.0, band_ = 0.0;
};

// White noise in [-1, 1].
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed | 1u) {}
  double next();

 private:
  std::uint64_t state_;
};

// A Schroeder-style room on each channel (parallel combs, then all-passes);
// `wet` of the room is added to the dry signal.
void addReverb(StereoBuffer& buffer, double wet, double roomSize, double damping);

// Adds source (times gain) into target, frame by frame.
void mixInto(StereoBuffer& target, const StereoBuffer& source, double gain);

// Feedback echo of `delaySeconds`, crossing between the channels.
void addPingPongEcho(StereoBuffer& buffer, double delaySeconds, double feedback, double wet);

}  // namespace vex::artgen

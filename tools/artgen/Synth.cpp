/*
 * Implements the synthesis kit declared in Synth.h. Voices are added into a StereoBuffer sample by
 * sample, and then buffer-wide passes work on it in place: reverb, echo, mixing, normalising and
 * fading. Reverb feeds each channel through eight parallel feedback combs and then four all-passes
 * in series. The right channel's delays are 23 samples longer, so the two channels decorrelate.
 * Wavetables are scaled to a peak of 1 and carry one guard entry, so interpolation can read index
 * i + 1 at the last slot.
 */
#include "tools/artgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vex::artgen {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;
constexpr int kTableSize = 2048;

// Feedback comb with a one-pole low-pass inside its loop. With damping near 1, filtered_ changes
// slowly, so the tail loses its highs faster than its lows.
class Comb {
 public:
  Comb(std::size_t length, double feedback, double damping)
      : line_(length, 0.0), feedback_(feedback), damping_(damping) {}
  double process(double input) {
    // The output is the value written line_.size() samples earlier; the new write goes to the same
    // slot.
    const double out = line_[pos_];
    filtered_ = out * (1.0 - damping_) + filtered_ * damping_;
    line_[pos_] = input + filtered_ * feedback_;
    pos_ = (pos_ + 1) % line_.size();
    return out;
  }

 private:
  std::vector<double> line_;
  double feedback_, damping_, filtered_ = 0.0;
  std::size_t pos_ = 0;
};

class AllPass {
 public:
  explicit AllPass(std::size_t length) : line_(length, 0.0) {}
  double process(double input) {
    const double delayed = line_[pos_];
    // A Schroeder all-pass with a fixed gain of 0.5: it smears the comb output in time without
    // colouring its overall spectrum.
    const double out = delayed - input * 0.5;
    line_[pos_] = input + delayed * 0.5;
    pos_ = (pos_ + 1) % line_.size();
    return out;
  }

 private:
  std::vector<double> line_;
  std::size_t pos_ = 0;
};

void reverbChannel(std::vector<float>& samples, int rate, double wet, double roomSize, double damping,
                   int spread) {
  // Delay lengths of the classic freeverb tuning, scaled to the sample rate.
  static constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static constexpr int kAllPasses[] = {556, 441, 341, 225};
  const double scale = rate / 44100.0;
  std::vector<Comb> combs;
  // Lengths are truncated after scaling. For example, at 22050 Hz the 1116-sample comb becomes 558
  // samples, and on the right channel (1116 + 23) * 0.5 = 569.
  for (int c : kCombs) combs.emplace_back(static_cast<std::size_t>((c + spread) * scale), roomSize, damping);
  std::vector<AllPass> allPasses;
  for (int a : kAllPasses) allPasses.emplace_back(static_cast<std::size_t>((a + spread) * scale));
  for (float& s : samples) {
    // Only this scaled copy enters the room. The dry sample stays at full level, and `wet` scales
    // just the room's output.
    const double input = s * 0.015;
    double out = 0.0;
    for (Comb& c : combs) out += c.process(input);
    for (AllPass& a : allPasses) out = a.process(out);
    s = static_cast<float>(s + wet * out);
  }
}

}  // namespace

StereoBuffer::StereoBuffer(int rate, double seconds)
    : sampleRate(rate),
      left(static_cast<std::size_t>(seconds * rate), 0.0f),
      right(static_cast<std::size_t>(seconds * rate), 0.0f) {}

Pan Pan::at(double position) {
  // Position -1 gives angle 0, or gains (1, 0); position 0 gives pi/4, or (0.7071, 0.7071);
  // position 1 gives (0, 1). Because cos² + sin² = 1, total power stays the same.
  const double angle = (position + 1.0) * std::numbers::pi / 4.0;
  return {std::cos(angle), std::sin(angle)};
}

double StereoBuffer::peak() const {
  double p = 0.0;
  for (std::size_t i = 0; i < left.size(); ++i) {
    // Reads right at left's indices; the constructor sizes both channels alike.
    p = std::max({p, static_cast<double>(std::fabs(left[i])), static_cast<double>(std::fabs(right[i]))});
  }
  return p;
}

double StereoBuffer::rms() const {
  double sum = 0.0;
  for (std::size_t i = 0; i < left.size(); ++i)
    sum += double(left[i]) * left[i] + double(right[i]) * right[i];
  // Averages over both channels, 2 * frames values. An empty buffer gives 0 instead of dividing by
  // zero.
  return left.empty() ? 0.0 : std::sqrt(sum / (2.0 * static_cast<double>(left.size())));
}

void StereoBuffer::normalise(double target) {
  const double p = peak();
  // A silent buffer is left as it is.
  if (p <= 0.0) return;
  const auto gain = static_cast<float>(target / p);
  for (float& s : left) s *= gain;
  for (float& s : right) s *= gain;
}

void StereoBuffer::fadeOut(double seconds) {
  // The fade is clamped to the buffer length, so a fade longer than the buffer fades all of it.
  const auto n = std::min(left.size(), static_cast<std::size_t>(seconds * sampleRate));
  const std::size_t start = left.size() - n;
  for (std::size_t i = 0; i < n; ++i) {
    // The gain falls linearly and is squared. With n = 4, the factors are 1, 0.5625, 0.25 and
    // 0.0625, so the last frame never reaches exactly zero.
    const auto g = static_cast<float>(1.0 - static_cast<double>(i) / static_cast<double>(n));
    left[start + i] *= g * g;
    right[start + i] *= g * g;
  }
}

double midiToHz(double note) {
  // Equal temperament around A4. Note 69 gives 440 Hz, 81 gives 880 Hz and 60 gives about 261.6
  // Hz.
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

Wavetable::Wavetable(const std::vector<double>& harmonicAmplitudes) : table_(kTableSize + 1, 0.0f) {
  std::vector<double> wave(kTableSize, 0.0);
  // Entry k is harmonic k + 1, so entry 0 is the fundamental.
  for (std::size_t k = 0; k < harmonicAmplitudes.size(); ++k) {
    const double a = harmonicAmplitudes[k];
    if (a == 0.0) continue;
    for (int i = 0; i < kTableSize; ++i) {
      wave[static_cast<std::size_t>(i)] += a * std::sin(kTau * static_cast<double>(k + 1) * i / kTableSize);
    }
  }
  // The 1e-9 floor avoids a division by zero when every amplitude is zero; the table then holds
  // silence.
  double p = 1e-9;
  for (double v : wave) p = std::max(p, std::fabs(v));
  for (int i = 0; i < kTableSize; ++i) {
    table_[static_cast<std::size_t>(i)] = static_cast<float>(wave[static_cast<std::size_t>(i)] / p);
  }
  // Guard copy of the first entry: sample() interpolates from the last slot into it without
  // wrapping the index.
  table_[kTableSize] = table_[0];
}

double Wavetable::sample(double phase) const {
  // Subtracting the floor wraps any phase into [0, 1), so negative phases work too. For example,
  // -0.25 becomes 0.75, which reads entry 1536.
  const double pos = (phase - std::floor(phase)) * kTableSize;
  const auto i = static_cast<std::size_t>(pos);
  const double t = pos - static_cast<double>(i);
  return table_[i] + (table_[i + 1] - table_[i]) * t;
}

std::vector<double> sawHarmonics(double hz, double ceiling) {
  std::vector<double> h;
  // Keeps only harmonics below the ceiling. With hz 440 and ceiling 2000, k runs from 1 to 4 (1760
  // < 2000, 2200 is not), giving 1, 1/2, 1/3, 1/4. If hz is at or above the ceiling, the list is
  // empty and the table is silent.
  for (int k = 1; k * hz < ceiling; ++k) h.push_back(1.0 / k);
  return h;
}

std::vector<double> squareHarmonics(double hz, double ceiling) {
  std::vector<double> h;
  // Even harmonics get amplitude 0, and the Wavetable constructor skips those.
  for (int k = 1; k * hz < ceiling; ++k) h.push_back(k % 2 == 1 ? 1.0 / k : 0.0);
  return h;
}

const Wavetable& WavetableCache::get(int note, Timbre timbre, double ceiling) {
  // The key holds only the note and timbre, so the ceiling passed on the first request fixes that
  // table for every later call. Map nodes stay in place on insert, so returned references remain
  // valid.
  const auto key = std::make_pair(note, static_cast<int>(timbre));
  auto it = tables_.find(key);
  if (it == tables_.end()) {
    const double hz = midiToHz(note);
    auto harmonics = timbre == Timbre::Saw ? sawHarmonics(hz, ceiling) : squareHarmonics(hz, ceiling);
    it = tables_.emplace(key, Wavetable(harmonics)).first;
  }
  return it->second;
}

double adsr(double t, double held, double attack, double decay, double sustain, double release) {
  if (t < 0.0) return 0.0;
  auto level = [&](double u) {
    if (u < attack) return u / attack;
    // Linear rise to 1 over `attack`, then a linear fall to `sustain` over `decay`.
    if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
    return sustain;
  };
  if (t < held) return level(t);
  const double after = t - held;
  if (after >= release) return 0.0;
  // The release ramps linearly from whatever level was reached at `held`. With attack 0.01, decay
  // 0.1, sustain 0.5 and held 0.05, the level at release is 0.8; at t = 0.1 with release 0.2 it is
  // 0.8 * 0.75 = 0.6.
  return level(held) * (1.0 - after / release);
}

double LowPass::process(double input, double cutoffHz) {
  // 2 sin(x) by its series: the cutoff moves every sample, and x stays below 0.63.
  const double x = std::numbers::pi * std::min(cutoffHz, rate_ * 0.2) / rate_;
  const double x2 = x * x;
  const double f = 2.0 * x * (1.0 - x2 / 6.0 * (1.0 - x2 / 20.0));
  // State-variable update: low moves with the previous band value, then high is formed from the
  // new low, then band is updated. Reordering these steps changes the filter's response.
  low_ += f * band_;
  const double high = input - low_ - damping_ * band_;
  band_ += f * high;
  return low_;
}

double Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  // Xorshift with shifts 13, 7 and 17. The top 53 bits give [0, 2^53); dividing by 2^52 and
  // subtracting 1 maps them to [-1, 1). The constructor's seed | 1 keeps the state nonzero, since
  // zero would stay zero forever.
  return static_cast<double>(state_ >> 11) / 4503599627370496.0 - 1.0;
}

void addReverb(StereoBuffer& buffer, double wet, double roomSize, double damping) {
  reverbChannel(buffer.left, buffer.sampleRate, wet, roomSize, damping, 0);
  reverbChannel(buffer.right, buffer.sampleRate, wet, roomSize, damping, 23);
}

void mixInto(StereoBuffer& target, const StereoBuffer& source, double gain) {
  // Mixes only over the shorter buffer's length; frames beyond it are untouched.
  const std::size_t n = std::min(target.frames(), source.frames());
  for (std::size_t i = 0; i < n; ++i) {
    target.left[i] += static_cast<float>(gain * source.left[i]);
    target.right[i] += static_cast<float>(gain * source.right[i]);
  }
}

void addPingPongEcho(StereoBuffer& buffer, double delaySeconds, double feedback, double wet) {
  const auto delay = static_cast<std::size_t>(delaySeconds * buffer.sampleRate);
  if (delay == 0) return;
  std::vector<float> echoL(buffer.frames(), 0.0f), echoR(buffer.frames(), 0.0f);
  // Only the left dry signal enters the echo. With a delay of 11025 frames, a click at left frame
  // 0 returns on the right at 11025 with gain wet, on the left at 22050 with wet * feedback, and
  // on the right at 33075 with wet * feedback².
  for (std::size_t i = delay; i < buffer.frames(); ++i) {
    // Left echoes feed the right and back, so repeats bounce across the stereo field.
    echoR[i] = static_cast<float>(buffer.left[i - delay] + feedback * echoL[i - delay]);
    echoL[i] = static_cast<float>(feedback * echoR[i - delay]);
  }
  for (std::size_t i = 0; i < buffer.frames(); ++i) {
    buffer.left[i] += static_cast<float>(wet * echoL[i]);
    buffer.right[i] += static_cast<float>(wet * echoR[i]);
  }
}

}  // namespace vex::artgen

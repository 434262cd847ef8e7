// A slow four-part choir: detuned voices shaped by vowel formants, in a large room.
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "tools/artgen/Music.h"
#include "tools/artgen/Noise.h"

namespace vex::artgen {
namespace {

constexpr double kUnit = 2.0;  // seconds per harmony step

enum class Vowel { A, E, O, U };

struct Formant {
  double hz, gain, width;
};

// Three formants per vowel (soprano/alto values; lower voices shift them down).
std::array<Formant, 3> formants(Vowel v) {
  switch (v) {
    case Vowel::A:
      return {{{800, 1.0, 90}, {1150, 0.5, 100}, {2900, 0.05, 140}}};
    case Vowel::E:
      return {{{480, 1.0, 70}, {1900, 0.3, 110}, {2700, 0.06, 140}}};
    case Vowel::O:
      return {{{500, 1.0, 80}, {850, 0.6, 90}, {2800, 0.03, 140}}};
    case Vowel::U:
      return {{{350, 1.0, 60}, {700, 0.2, 80}, {2700, 0.02, 140}}};
  }
  return {};
}

// Harmonic amplitudes of a sung note: a falling source spectrum through the vowel's resonances.
std::vector<double> voiceHarmonics(double hz, Vowel vowel, double formantShift) {
  std::vector<double> h;
  for (int k = 1; k * hz < 5000.0; ++k) {
    const double f = k * hz;
    double gain = 0.02;
    for (const Formant& fm : formants(vowel)) {
      const double d = (f - fm.hz * formantShift) / fm.width;
      gain += fm.gain / (1.0 + d * d);
    }
    h.push_back(gain / std::pow(k, 0.6));
  }
  return h;
}

// The four parts (bass, tenor, alto, soprano) per step, as MIDI notes; D minor,
// closing on D major.
constexpr std::array<std::array<int, 4>, 33> kSteps = {{
    {50, 57, 62, 65}, {50, 57, 62, 69}, {46, 58, 62, 65}, {46, 58, 62, 70},  //
    {41, 57, 60, 69}, {41, 57, 60, 65}, {48, 55, 64, 67}, {48, 55, 64, 64},  //
    {43, 55, 62, 70}, {43, 58, 62, 67}, {50, 57, 62, 65}, {50, 57, 65, 69},  //
    {45, 57, 61, 64}, {45, 57, 61, 64}, {50, 57, 62, 62}, {50, 57, 62, 65},  //
    {46, 53, 62, 65}, {43, 55, 62, 67}, {48, 55, 64, 67}, {41, 57, 60, 69},  //
    {46, 58, 62, 70}, {43, 58, 62, 70}, {45, 57, 61, 69}, {45, 57, 61, 67},  //
    {50, 57, 62, 65}, {43, 58, 62, 67}, {45, 57, 62, 65}, {45, 57, 61, 64},  //
    {45, 55, 61, 64}, {38, 57, 62, 66}, {38, 57, 62, 66}, {38, 57, 62, 66},  //
    {38, 57, 62, 66},
}};

// "Ky-ri-e e-lei-son": one vowel per two steps.
constexpr std::array<Vowel, 8> kVowels = {Vowel::A, Vowel::E, Vowel::A, Vowel::O,
                                          Vowel::A, Vowel::E, Vowel::O, Vowel::U};

struct SungNote {
  int part;
  int note;
  Vowel vowel;
  double start, length;
};

// Joins a part's repeated notes on the same vowel into one held note.
std::vector<SungNote> score() {
  std::vector<SungNote> notes;
  for (int part = 0; part < 4; ++part) {
    for (std::size_t step = 0; step < kSteps.size(); ++step) {
      const int note = kSteps[step][static_cast<std::size_t>(part)];
      const Vowel vowel = kVowels[(step / 2) % kVowels.size()];
      const double at = static_cast<double>(step) * kUnit;
      SungNote* last = notes.empty() ? nullptr : &notes.back();
      if (last && last->part == part && last->note == note && last->vowel == vowel &&
          std::fabs(last->start + last->length - at) < 1e-9) {
        last->length += kUnit;
      } else {
        notes.push_back({part, note, vowel, at, kUnit});
      }
    }
  }
  return notes;
}

void sing(StereoBuffer& out, const SungNote& n, const Wavetable& table, Rng& rng) {
  static constexpr std::array<double, 4> kPan = {-0.15, -0.5, 0.45, 0.2};
  static constexpr std::array<double, 4> kLevel = {0.9, 0.75, 0.7, 0.8};
  const int rate = out.sampleRate;
  const double release = 1.1;
  const double hz = midiToHz(n.note);
  const auto first = static_cast<std::size_t>(n.start * rate);
  const auto count = static_cast<std::size_t>((n.length + release) * rate);
  // Three singers per part, a few cents apart, each with a vibrato of its own.
  for (int singer = 0; singer < 3; ++singer) {
    const double detune = std::pow(2.0, rng.range(-9.0, 9.0) / 1200.0);
    const double vibRate = rng.range(4.6, 5.8), vibPhase = rng.range(0.0, 1.0);
    const Pan pan = Pan::at(kPan[static_cast<std::size_t>(n.part)] + rng.range(-0.2, 0.2));
    double phase = rng.uniform();
    // The vibrato's sine by turning a unit vector a little each sample.
    const double turn = 2.0 * std::numbers::pi * vibRate / rate;
    const double turnCos = std::cos(turn), turnSin = std::sin(turn);
    double vibCos = std::cos(2.0 * std::numbers::pi * vibPhase);
    double vibSin = std::sin(2.0 * std::numbers::pi * vibPhase);
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / rate;
      const double nextCos = vibCos * turnCos - vibSin * turnSin;
      vibSin = vibSin * turnCos + vibCos * turnSin;
      vibCos = nextCos;
      const double vibrato = 1.0 + 0.004 * std::min(t / 0.8, 1.0) * vibSin;
      phase += hz * detune * vibrato / rate;
      const double env = adsr(t, n.length, 0.45, 0.3, 0.85, release);
      out.add(first + i, table.sample(phase) * env * kLevel[static_cast<std::size_t>(n.part)] * 0.12, pan);
    }
  }
}

}  // namespace

StereoBuffer kyrie() {
  const double length = static_cast<double>(kSteps.size()) * kUnit + 3.0;
  StereoBuffer out(kMusicSampleRate, length);
  Rng rng(2109);
  // Men's voices (bass, tenor) have their formants lower.
  std::map<std::tuple<int, Vowel, bool>, Wavetable> tables;
  for (const SungNote& n : score()) {
    const bool low = n.part < 2;
    const auto key = std::make_tuple(n.note, n.vowel, low);
    auto it = tables.find(key);
    if (it == tables.end()) {
      it = tables.emplace(key, Wavetable(voiceHarmonics(midiToHz(n.note), n.vowel, low ? 0.86 : 1.0))).first;
    }
    sing(out, n, it->second, rng);
  }
  addReverb(out, 0.55, 0.88, 0.35);
  out.fadeOut(4.0);
  out.normalise(kMusicPeak);
  return out;
}

}  // namespace vex::artgen

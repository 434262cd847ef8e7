// The win fanfare: brass in C major over a timpani roll.
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/artgen/Music.h"
#include "tools/artgen/Noise.h"

namespace vex::artgen {
namespace {

// Half a second per beat. Every Note beat and length is multiplied by this to get seconds.
constexpr double kBeat = 0.5;
constexpr double kTau = 2.0 * std::numbers::pi;

// beat and length are in beats, midi is the note number, and pan is where both players sit on
// either side of it.
struct Note {
  double beat, length;
  int midi;
  double pan;
};

// A brass note: saw partials through a filter that opens with the breath.
void brass(StereoBuffer& out, WavetableCache& tables, const Note& n, Rng& rng) {
  // Each note is played by two players. Each has its own ±6-cent detune, a random start phase and
  // a pan 0.1 to either side of the note's pan, and together they thicken the sound. Each player
  // sounds for 0.25 s past the note's length so the release can finish.
  const Wavetable& table = tables.get(n.midi, WavetableCache::Timbre::Saw, 8000.0);
  const double hz = midiToHz(n.midi);
  const double length = n.length * kBeat;
  const auto first = static_cast<std::size_t>(n.beat * kBeat * out.sampleRate);
  for (int player = 0; player < 2; ++player) {
    // A new filter for each player, so no filter state carries over from the previous note or
    // player.
    LowPass filter(out.sampleRate, 1.2);
    const double detune = std::pow(2.0, rng.range(-6.0, 6.0) / 1200.0);
    double phase = rng.uniform();
    const Pan pan = Pan::at(n.pan + (player == 0 ? -0.1 : 0.1));
    for (int i = 0; i < static_cast<int>((length + 0.25) * out.sampleRate); ++i) {
      const double t = static_cast<double>(i) / out.sampleRate;
      const double env = adsr(t, length, 0.03, 0.15, 0.75, 0.25);
      // Vibrato depth grows from nothing to 0.3 % over the first 0.6 s, at 5.2 Hz.
      const double vibrato = 1.0 + 0.003 * std::min(t / 0.6, 1.0) * std::sin(kTau * 5.2 * t);
      phase += hz * detune * vibrato / out.sampleRate;
      // The cutoff follows the envelope, from 1.2 × the note's frequency in silence up to 8.2 × at
      // full level, so the tone brightens with loudness.
      const double cutoff = hz * (1.2 + 7.0 * env);
      out.add(first + static_cast<std::size_t>(i), 0.12 * env * filter.process(table.sample(phase), cutoff),
              pan);
    }
  }
}

// Two seconds of a fundamental plus a 1.5 × partial. The partial dies with a 0.2 s time constant
// and the whole stroke with 0.55 s.
void timpani(StereoBuffer& out, double at, double hz, double level) {
  const auto first = static_cast<std::size_t>(at * out.sampleRate);
  for (int i = 0; i < out.sampleRate * 2; ++i) {
    const double t = static_cast<double>(i) / out.sampleRate;
    const double tone = std::sin(kTau * hz * t) + 0.4 * std::sin(kTau * hz * 1.5 * t) * std::exp(-t / 0.2);
    out.add(first + static_cast<std::size_t>(i), level * tone * std::exp(-t / 0.55), Pan{});
  }
}

}  // namespace

StereoBuffer winFanfare() {
  StereoBuffer out(kMusicSampleRate, 7.5);
  WavetableCache tables;
  // A fixed seed, so the detunes and phases repeat on every run. They are drawn in the order the
  // notes are played.
  Rng rng(7);
  // Beat lengths of a third give triplets.
  const double third = 1.0 / 3.0;
  const std::vector<Note> melody = {{0, third, 67, 0.3},
                                    {third, third, 67, 0.3},
                                    {2 * third, third, 67, 0.3},
                                    {1, 1.5, 72, 0.3},
                                    {2.5, 0.5, 67, 0.3},
                                    {3, 0.5, 72, 0.3},
                                    {3.5, 1.5, 76, 0.3},
                                    {5, third, 74, 0.3},
                                    {5 + third, third, 76, 0.3},
                                    {5 + 2 * third, third, 77, 0.3},
                                    {6, 5.5, 79, 0.3}};
  const std::vector<Note> harmony = {{1, 1.5, 64, -0.4},   {1, 1.5, 60, -0.3},   {1, 2.5, 48, -0.1},
                                     {2.5, 1.0, 64, -0.4}, {3.5, 1.5, 67, -0.4}, {3.5, 1.5, 60, -0.3},
                                     {3.5, 1.5, 43, -0.1}, {5, 1.0, 67, -0.4},   {5, 1.0, 59, -0.3},
                                     {5, 1.0, 43, -0.1},   {6, 5.5, 76, -0.4},   {6, 5.5, 72, -0.3},
                                     {6, 5.5, 64, 0.45},   {6, 5.5, 48, -0.1},   {6, 5.5, 36, 0.0}};
  // The last melody note starts at beat 6, which is 3.0 s, and lasts 2.75 s plus a 0.25 s release.
  // It ends at 6.0 s and leaves 1.5 s of the 7.5 s buffer for the reverb tail.
  for (const Note& n : melody) brass(out, tables, n, rng);
  for (const Note& n : harmony) brass(out, tables, n, rng);
  // Strokes at 0.5 s and 1.75 s, under the first two chords.
  timpani(out, 1 * kBeat, 65.4, 0.5);
  timpani(out, 3.5 * kBeat, 49.0, 0.5);
  // A roll into the last chord, then one big stroke.
  for (int k = 0; k < 8; ++k) timpani(out, (5.0 + k / 8.0) * kBeat, 49.0, 0.12 + 0.03 * k);
  timpani(out, 6 * kBeat, 65.4, 0.7);
  // Normalising comes after the reverb and the fade, so the peak level is measured on the finished
  // sound.
  addReverb(out, 0.35, 0.82, 0.4);
  out.fadeOut(1.2);
  out.normalise(kMusicPeak);
  return out;
}

}  // namespace vex::artgen

// A driving game track: drums, a pulsing bass, pads, and a lead with echoes.
#include <array>
#include <cmath>
#include <numbers>

#include "tools/artgen/Music.h"

namespace vex::artgen {
namespace {

// 140 beats per minute: about 0.4286 s per beat and about 1.714 s per bar.
constexpr double kBeat = 60.0 / 140.0;
constexpr double kBar = 4 * kBeat;
// With the one-second tail this gives a buffer of about 71.29 s.
constexpr int kBars = 41;  // the last bar is the closing hit
constexpr double kTau = 2.0 * std::numbers::pi;

// Chords per bar of the loop Am F C G: bass root, and pad notes.
constexpr std::array<int, 4> kRoots = {33, 29, 36, 31};
// Indexed by bar % 4, the same as kRoots, so the bass and the pads follow the same chord.
constexpr std::array<std::array<int, 3>, 4> kPads = {
    {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}}};

// beat counts from the start of a four-bar tune, 0..16, not from the start of a bar.
struct Note {
  double beat, length;
  int midi;
};

// Two four-bar tunes over the loop.
const std::vector<Note> kTuneA = {
    {0, 0.75, 76},     {0.75, 0.75, 72}, {1.5, 0.5, 69}, {2, 0.5, 72},  {2.5, 0.5, 76},  {3, 1, 79},
    {4, 0.75, 77},     {4.75, 0.75, 76}, {5.5, 0.5, 72}, {6, 1, 69},    {7, 1, 72},      {8, 0.75, 72},
    {8.75, 0.75, 74},  {9.5, 0.5, 76},   {10, 1, 79},    {11, 0.5, 76}, {11.5, 0.5, 74}, {12, 0.75, 74},
    {12.75, 0.75, 71}, {13.5, 0.5, 67},  {14, 1, 71},    {15, 1, 74}};
const std::vector<Note> kTuneB = {
    {0, 0.5, 81},  {0.5, 0.5, 81},  {1, 0.5, 79}, {1.5, 1, 81},  {2.5, 0.5, 84},  {3, 1, 83},
    {4, 0.5, 81},  {4.5, 0.5, 77},  {5, 0.5, 81}, {5.5, 1, 84},  {6.5, 0.5, 81},  {7, 1, 77},
    {8, 0.5, 79},  {8.5, 0.5, 76},  {9, 0.5, 79}, {9.5, 1, 84},  {10.5, 0.5, 83}, {11, 1, 79},
    {12, 0.5, 79}, {12.5, 0.5, 83}, {13, 1, 86},  {14, 0.5, 83}, {14.5, 0.5, 79}, {15, 1, 74}};

// What plays in each bar.
struct Section {
  // One flag for each part playBar may play in a bar.
  bool kick, snare, hats, sixteenthHats, bass, pad, arp;
  int tune;  // 0 none, 1 A, 2 B
};

// Bars 0–3 are drums with the bass entering at bar 2. Bars 4–11 carry tune A and bars 12–19 tune B
// with sixteenth hats and pads. Bars 20–23 drop all drums but the hats, bars 24–31 play tune A
// with the arpeggio, and bars 32–39 play tune B with everything. Bar 40 plays only a kick, the
// bass and the pads.
Section sectionOf(int bar) {
  if (bar < 4) return {true, false, true, false, bar >= 2, false, false, 0};
  if (bar < 12) return {true, true, true, false, true, false, false, 1};
  if (bar < 20) return {true, true, true, true, true, true, false, 2};
  if (bar < 24) return {false, false, true, false, false, true, true, 0};  // breakdown: no drums but the hats
  if (bar < 32) return {true, true, true, false, true, true, true, 1};
  if (bar < 40) return {true, true, true, true, true, true, true, 2};
  return {bar == 40, false, false, false, bar == 40, bar == 40, false, 0};
}

// Truncates toward zero, so each event starts on the sample at or before its exact time.
std::size_t frameAt(const StereoBuffer& b, double seconds) {
  return static_cast<std::size_t>(seconds * b.sampleRate);
}

// The pitch falls from 130 Hz toward 45 Hz with a 30 ms time constant over 0.3 s. Adding up the
// phase keeps the sweep smooth.
void kick(StereoBuffer& out, double at) {
  const std::size_t first = frameAt(out, at);
  double phase = 0.0;
  for (int i = 0; i < out.sampleRate * 3 / 10; ++i) {
    const double t = static_cast<double>(i) / out.sampleRate;
    phase += (45.0 + 85.0 * std::exp(-t / 0.03)) / out.sampleRate;
    out.add(first + static_cast<std::size_t>(i), 0.9 * std::sin(kTau * phase) * std::exp(-t / 0.12), Pan{});
  }
}

// Noise minus its one-pole low-pass leaves the high part, over a 190 Hz body that dies within
// about 0.05 s.
void snare(StereoBuffer& out, double at, Noise& noise) {
  const std::size_t first = frameAt(out, at);
  double lowpassed = 0.0;
  const Pan pan = Pan::at(0.1);
  for (int i = 0; i < out.sampleRate / 4; ++i) {
    const double t = static_cast<double>(i) / out.sampleRate;
    const double n = noise.next();
    lowpassed += 0.3 * (n - lowpassed);
    const double body = 0.35 * std::sin(kTau * 190.0 * t) * std::exp(-t / 0.05);
    out.add(first + static_cast<std::size_t>(i), body + 0.45 * (n - lowpassed) * std::exp(-t / 0.09), pan);
  }
}

// The sound lasts five decay constants, so 0.05 gives 0.25 s. The 0.6 low-pass coefficient, higher
// than the snare's 0.3, leaves only brighter noise.
void hat(StereoBuffer& out, double at, double decay, double level, Noise& noise) {
  const std::size_t first = frameAt(out, at);
  double lowpassed = 0.0;
  const Pan pan = Pan::at(0.35);
  for (int i = 0; i < static_cast<int>(decay * 5 * out.sampleRate); ++i) {
    const double t = static_cast<double>(i) / out.sampleRate;
    const double n = noise.next();
    lowpassed += 0.6 * (n - lowpassed);
    out.add(first + static_cast<std::size_t>(i), level * (n - lowpassed) * std::exp(-t / decay), pan);
  }
}

// A filtered saw voice: the cutoff opens on the attack and closes as it decays.
void sawVoice(StereoBuffer& out, WavetableCache& tables, double at, double length, int midi, double level,
              double pan, double brightness, double attack, double detuneCents) {
  // The cutoff rises from 1.5 + 0.3 × brightness times the note's frequency in silence. Example:
  // brightness 6 at full envelope gives 1.5 + 7.8 = 9.3 × the frequency. The release is fixed at
  // 0.12 s beyond the length.
  const Wavetable& table = tables.get(midi, WavetableCache::Timbre::Saw, 9000.0);
  const double hz = midiToHz(midi) * std::pow(2.0, detuneCents / 1200.0);
  LowPass filter(out.sampleRate, 1.4);
  const std::size_t first = frameAt(out, at);
  const double release = 0.12;
  const Pan place = Pan::at(pan);
  double phase = 0.0;
  for (int i = 0; i < static_cast<int>((length + release) * out.sampleRate); ++i) {
    const double t = static_cast<double>(i) / out.sampleRate;
    phase += hz / out.sampleRate;
    const double env = adsr(t, length, attack, 0.25, 0.6, release);
    const double cutoff = hz * (1.5 + brightness * (0.3 + env));
    out.add(first + static_cast<std::size_t>(i), level * env * filter.process(table.sample(phase), cutoff),
            place);
  }
}

// Two square oscillators 0.4 % apart, the second starting at phase 0.37, beat against each other.
// The envelope ends at 90 % of the note so consecutive notes stay apart, and the loop runs 0.1 s
// longer for the release.
void leadVoice(StereoBuffer& out, WavetableCache& tables, double at, double length, int midi) {
  const Wavetable& table = tables.get(midi, WavetableCache::Timbre::Square, 8000.0);
  const double hz = midiToHz(midi);
  const std::size_t first = frameAt(out, at);
  double phase = 0.0, phase2 = 0.37;
  for (int i = 0; i < static_cast<int>((length + 0.1) * out.sampleRate); ++i) {
    const double t = static_cast<double>(i) / out.sampleRate;
    const double vibrato = 1.0 + 0.005 * std::min(t / 0.3, 1.0) * std::sin(kTau * 5.5 * t);
    phase += hz * vibrato / out.sampleRate;
    phase2 += hz * vibrato * 1.004 / out.sampleRate;
    const double env = adsr(t, length * 0.9, 0.01, 0.1, 0.7, 0.1);
    out.add(first + static_cast<std::size_t>(i), 0.16 * env * (table.sample(phase) + table.sample(phase2)),
            Pan{});
  }
}

// Drums, accompaniment and lead go to separate buffers, so gameTrack can echo the lead alone
// before mixing. The shared noise generator advances with every drum hit, so call order decides
// the noise.
void playBar(StereoBuffer& drums, StereoBuffer& music, StereoBuffer& lead, WavetableCache& tables, int bar,
             Noise& noise) {
  const Section s = sectionOf(bar);
  const double start = bar * kBar;
  // The tunes are four bars long, the same as the chord loop, so chord also tells which bar of the
  // tune this is.
  const int chord = bar % 4;
  for (int beat = 0; beat < 4; ++beat) {
    const double at = start + beat * kBeat;
    if (s.kick) kick(drums, at);
    if (s.snare && beat % 2 == 1) snare(drums, at, noise);
    if (s.hats) {
      hat(drums, at + kBeat / 2, 0.05, 0.22, noise);
      if (s.sixteenthHats) {
        hat(drums, at + kBeat / 4, 0.02, 0.12, noise);
        hat(drums, at + 3 * kBeat / 4, 0.02, 0.12, noise);
      }
    }
  }
  if (s.bass) {
    // Semitone offsets from the chord root, one per eighth note: root, an octave up, and 7
    // semitones up at the end.
    static constexpr std::array<int, 8> kPattern = {0, 0, 12, 0, 0, 12, 0, 7};
    for (int e = 0; e < 8; ++e) {
      sawVoice(music, tables, start + e * kBeat / 2, kBeat * 0.4,
               kRoots[static_cast<std::size_t>(chord)] + kPattern[static_cast<std::size_t>(e)], 0.45, 0.0,
               6.0, 0.005, 0.0);
    }
  }
  if (s.pad) {
    for (int n : kPads[static_cast<std::size_t>(chord)]) {
      // Two copies 7 cents flat and sharp, panned 0.6 left and right, make each pad note wide.
      sawVoice(music, tables, start, kBar * 0.95, n, 0.1, -0.6, 4.0, 0.25, -7.0);
      sawVoice(music, tables, start, kBar * 0.95, n, 0.1, 0.6, 4.0, 0.25, 7.0);
    }
  }
  if (s.arp) {
    const auto& pad = kPads[static_cast<std::size_t>(chord)];
    for (int e = 0; e < 16; ++e) {
      // e % 3 cycles through the chord's three notes, and (e / 3) % 2 switches between one and two
      // octaves up every three sixteenths. Example: e = 4 gives pad[1] + 24.
      const int note = pad[static_cast<std::size_t>(e % 3)] + 12 * (1 + (e / 3) % 2);
      sawVoice(music, tables, start + e * kBeat / 4, kBeat * 0.2, note, 0.13, e % 2 ? 0.5 : -0.5, 10.0, 0.003,
               0.0);
    }
  }
  if (s.tune != 0) {
    const auto& tune = s.tune == 1 ? kTuneA : kTuneB;
    for (const Note& n : tune) {
      // Keeps only the tune notes that fall in this bar. Example: in bar 6 (chord 2) a tune note
      // at beat 9.5 becomes beat 1.5 and plays 1.5 beats into the bar.
      const double beat = n.beat - chord * 4.0;
      if (beat >= 0.0 && beat < 4.0) leadVoice(lead, tables, start + beat * kBeat, n.length * kBeat, n.midi);
    }
  }
}

// Two seconds of high-passed noise decaying with a 0.6 s time constant, panned 0.3 left.
void crash(StereoBuffer& out, double at, Noise& noise) {
  const std::size_t first = frameAt(out, at);
  double lowpassed = 0.0;
  const Pan pan = Pan::at(-0.3);
  for (int i = 0; i < out.sampleRate * 2; ++i) {
    const double t = static_cast<double>(i) / out.sampleRate;
    const double n = noise.next();
    lowpassed += 0.5 * (n - lowpassed);
    out.add(first + static_cast<std::size_t>(i), 0.25 * (n - lowpassed) * std::exp(-t / 0.6), pan);
  }
}

}  // namespace

StereoBuffer gameTrack() {
  const double length = kBars * kBar + 1.0;
  StereoBuffer drums(kMusicSampleRate, length), music(kMusicSampleRate, length),
      lead(kMusicSampleRate, length);
  WavetableCache tables;
  // A fixed seed, so the drums' noise repeats on every run.
  Noise noise(140);
  for (int bar = 0; bar < kBars; ++bar) playBar(drums, music, lead, tables, bar, noise);
  // A crash on the first beat of the bars where a section changes.
  for (int bar : {4, 12, 24, 32, 40}) crash(drums, bar * kBar, noise);
  // The echo goes on the lead buffer before mixing, so drums and accompaniment stay dry.
  addPingPongEcho(lead, kBeat * 0.75, 0.35, 0.4);
  StereoBuffer out(kMusicSampleRate, length);
  mixInto(out, drums, 1.0);
  mixInto(out, music, 1.0);
  mixInto(out, lead, 1.0);
  // Reverb over the whole mix, then the fade, then normalising, so the peak is measured on the
  // finished sound.
  addReverb(out, 0.18, 0.7, 0.5);
  out.fadeOut(1.5);
  out.normalise(kMusicPeak);
  return out;
}

}  // namespace vex::artgen

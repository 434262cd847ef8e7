#pragma once
// Deterministic noise for the generated art: every value depends only on its
// arguments and a seed, so each build writes the same bytes.

#include <cstdint>

namespace vex::artgen {

// A well-mixed 32-bit hash of a lattice point.
std::uint32_t hashPoint(int x, int y, int z, std::uint32_t seed);

// Value noise in [0, 1] on a lattice that repeats every `period` cells in x
// and y, so a picture made from it tiles seamlessly.
double periodicNoise(double x, double y, int period, std::uint32_t seed);
// The same with separate periods across (x) and down (y).
double periodicNoise2(double x, double y, int periodX, int periodY, std::uint32_t seed);

// Fractal sum of periodicNoise: octave k has period `period` * 2^k and half the
// weight of the one before. Result in [0, 1]; tiles with the base period.
double periodicFbm(double x, double y, int period, int octaves, std::uint32_t seed);

// Smooth 3D value noise in [0, 1], and its fractal sum (for the sky, sampled
// by direction so cube faces agree where they meet).
double noise3(double x, double y, double z, std::uint32_t seed);
double fbm3(double x, double y, double z, int octaves, std::uint32_t seed);

// A small deterministic generator for scattering details and musical choices.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 2862933555777941757ULL + 3037000493ULL) {}
  std::uint32_t next();
  double uniform();                    // [0, 1)
  double range(double lo, double hi);  // [lo, hi)
  int below(int n);                    // 0 .. n-1, n > 0

 private:
  std::uint64_t state_;
};

}  // namespace vex::artgen

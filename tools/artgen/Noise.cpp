/*
 * Value noise on a hashed integer lattice: hashPoint mixes a point and a seed into 32 bits,
 * lattice turns the low 24 bits into a value in [0, 1], and the noise functions blend the corner
 * values of the cell around a point with a smoothed weight. The 2D noise wraps its lattice indices
 * so it repeats; the 3D noise does not. The fbm functions sum octaves of halving weight and divide
 * by the total weight, which keeps the result in [0, 1]. Rng advances a 64-bit linear congruential
 * state and permutes it into a 32-bit output.
 */
#include "tools/artgen/Noise.h"

#include <cmath>

namespace vex::artgen {
namespace {

double smooth(double t) {
  // Cubic 3t² − 2t³ with zero slope at 0 and 1, so blends have no creases at cell edges; t = 0.5
  // stays 0.5.
  return t * t * (3.0 - 2.0 * t);
}

double lerp(double a, double b, double t) {
  return a + (b - a) * t;
}

double lattice(int x, int y, int z, std::uint32_t seed) {
  // Dividing 24 bits by 0xFFFFFF rather than 2^24 lets both 0 and 1 be reached.
  return static_cast<double>(hashPoint(x, y, z, seed) & 0xFFFFFFu) / static_cast<double>(0xFFFFFF);
}

int wrap(int v, int period) {
  // C++ % keeps the sign of v, so -1 with period 4 gives -1; adding the period turns it into 3, so
  // negative coordinates wrap too.
  const int m = v % period;
  return m < 0 ? m + period : m;
}

}  // namespace

std::uint32_t hashPoint(int x, int y, int z, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
  h = (h << 17) | (h >> 15);
  h ^= static_cast<std::uint32_t>(z) * 0x27D4EB2Fu;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

double periodicNoise(double x, double y, int period, std::uint32_t seed) {
  return periodicNoise2(x, y, period, period, seed);
}

double periodicNoise2(double x, double y, int periodX, int periodY, std::uint32_t seed) {
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const int x0 = static_cast<int>(fx);
  const int y0 = static_cast<int>(fy);
  const double tx = smooth(x - fx);
  const double ty = smooth(y - fy);
  // The two corners are wrapped separately, so the last cell blends back into column 0: with
  // period 4, x = 3.5 blends columns 3 and 0.
  const int xa = wrap(x0, periodX), xb = wrap(x0 + 1, periodX);
  const int ya = wrap(y0, periodY), yb = wrap(y0 + 1, periodY);
  const double top = lerp(lattice(xa, ya, 0, seed), lattice(xb, ya, 0, seed), tx);
  const double bottom = lerp(lattice(xa, yb, 0, seed), lattice(xb, yb, 0, seed), tx);
  return lerp(top, bottom, ty);
}

double periodicFbm(double x, double y, int period, int octaves, std::uint32_t seed) {
  double sum = 0.0, weight = 1.0, total = 0.0, scale = 1.0;
  int p = period;
  // Frequency and period double together, so every octave still repeats over the same distance as
  // the base period; three octaves weigh 1, 0.5 and 0.25, total 1.75.
  for (int k = 0; k < octaves; ++k) {
    // Each octave's seed is shifted by 101 so octaves read different lattices.
    sum += weight * periodicNoise(x * scale, y * scale, p, seed + static_cast<std::uint32_t>(k) * 101u);
    total += weight;
    weight *= 0.5;
    scale *= 2.0;
    p *= 2;
  }
  return sum / total;
}

double noise3(double x, double y, double z, std::uint32_t seed) {
  const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy), z0 = static_cast<int>(fz);
  const double tx = smooth(x - fx), ty = smooth(y - fy), tz = smooth(z - fz);
  double plane[2];
  // Blends the four corners of the z0 plane and of the z0 + 1 plane, then blends the two planes by
  // tz.
  for (int dz = 0; dz < 2; ++dz) {
    const double a = lerp(lattice(x0, y0, z0 + dz, seed), lattice(x0 + 1, y0, z0 + dz, seed), tx);
    const double b = lerp(lattice(x0, y0 + 1, z0 + dz, seed), lattice(x0 + 1, y0 + 1, z0 + dz, seed), tx);
    plane[dz] = lerp(a, b, ty);
  }
  return lerp(plane[0], plane[1], tz);
}

double fbm3(double x, double y, double z, int octaves, std::uint32_t seed) {
  double sum = 0.0, weight = 1.0, total = 0.0, scale = 1.0;
  for (int k = 0; k < octaves; ++k) {
    sum += weight * noise3(x * scale, y * scale, z * scale, seed + static_cast<std::uint32_t>(k) * 131u);
    total += weight;
    weight *= 0.5;
    scale *= 2.03;  // not exactly 2, so octaves do not line up on the lattice
  }
  return sum / total;
}

std::uint32_t Rng::next() {
  state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
  // The output mixes bits by xorshift and then rotates by the state's top five bits; masking the
  // left shift with 31 keeps it under 32 when rot is 0.
  const auto xorshifted = static_cast<std::uint32_t>(((state_ >> 18u) ^ state_) >> 27u);
  const auto rot = static_cast<std::uint32_t>(state_ >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

double Rng::uniform() {
  // Dividing by 2^32 keeps the result strictly below 1.
  return static_cast<double>(next()) / 4294967296.0;
}

double Rng::range(double lo, double hi) {
  return lo + (hi - lo) * uniform();
}

int Rng::below(int n) {
  return static_cast<int>(next() % static_cast<std::uint32_t>(n));
}

}  // namespace vex::artgen

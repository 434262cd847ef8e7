/*
 * Builds the level textures, each as a per-pixel shade function handed to renderPicture. Each one
 * layers fixed-seed periodic noise with hard-edged features such as seams, holes, stripes and
 * rivets. To keep the repeating textures seamless, feature distances use wrapDistance and the
 * grain hash wraps its coordinates modulo N. The box texture also gets a painted emblem from
 * QPainter on top of the rendered picture. writeTextures renders each picture and hands it to the
 * sink under its file path.
 */
#include "tools/artgen/Textures.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <QPainter>

#include "tools/artgen/ArtSink.h"
#include "tools/artgen/Noise.h"
#include "tools/artgen/Raster.h"

namespace vex::artgen {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;
constexpr int N = kTextureSide;

double grain(int x, int y, std::uint32_t seed) {
  // Per-pixel grain in about [-0.5, 0.5] from the hash's low 16 bits. Wrapping x and y by N makes
  // pixels a side apart match.
  return static_cast<double>(hashPoint(x % N, y % N, 7, seed) & 0xFFFF) / 65535.0 - 0.5;
}

// Fractal noise on a lattice turned by 45 degrees, so thresholded patches do not
// come out as axis-aligned blocks. (x + y, x - y) shift by whole lattice periods
// when x or y moves by the picture's side, so the picture still tiles.
double slantedFbm(double x, double y, double cell, int octaves, std::uint32_t seed) {
  const int period = static_cast<int>(N / cell);
  // Adding N keeps the second coordinate positive for x and y in [0, N); the period is truncated
  // from N / cell.
  return periodicFbm((x + y) / cell, (x - y + N) / cell, period, octaves, seed);
}

// Rust running down from a point: strongest just below it, fading with depth,
// ragged at the sides.
double rustStreak(double x, double y, double hx, double hy, std::uint32_t seed) {
  // The fmod wraps the streak, so a hole near the bottom runs onto the top rows of the next tile.
  const double below = std::fmod(y - hy + N, static_cast<double>(N));
  // The streak spans 3 to 90 pixels below the hole, and widens from 3 to 7.5 pixels.
  if (below < 3.0 || below > 90.0) return 0.0;
  const double width = 3.0 + below * 0.05;
  const double across = wrapDistance(x, hx, N);
  if (across > width) return 0.0;
  const double ragged = periodicNoise2(x / 3.0, y / 12.0, N / 3 + 1, N / 12 + 1, seed);
  // At 30 pixels below, the strength is e^-1, about 0.37, times the fall-off across and the ragged
  // noise.
  return std::exp(-below / 30.0) * (1.0 - across / width) * (0.2 + ragged);
}

}  // namespace

QImage wallTexture() {
  const Rgb concrete = rgb8(124, 121, 112);
  const Rgb rust = rgb8(128, 62, 24);
  return renderPicture(N, N, [&](int x, int y) {
    const double fx = x, fy = y;
    const double tone = periodicFbm(fx / 32.0, fy / 32.0, 8, 5, 11);
    const double wet = periodicFbm(fx / 64.0, fy / 64.0, 4, 3, 12);
    Rgb c = concrete * (0.62 + 0.62 * tone);
    // Darkens the concrete by up to 28% where the slow wet noise is high.
    c = c * (1.0 - 0.28 * smoothstep(0.52, 0.72, wet));
    c = c * (1.0 + 0.16 * grain(x, y, 13));
    // Formwork panels: seams every half tile, lit from above.
    const double seamX = std::fmod(fx, N / 2.0), seamY = std::fmod(fy, N / 2.0);
    // Each seam is a 2-pixel dark line followed by a 1.5-pixel highlight on its right and lower
    // side.
    if (seamX < 2.0 || seamY < 2.0)
      c = c * 0.45;
    else if (seamX < 3.5 || seamY < 3.5)
      c = c * 1.18;
    // Tie holes, some of them weeping rust.
    double streak = 0.0;
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) {
        // Sixteen tie holes at (32 + 64i, 28 + 64j): a dark core within radius 4 and a shaded rim
        // out to radius 6.
        const double hx = 32.0 + 64.0 * i, hy = 28.0 + 64.0 * j;
        const double d = std::hypot(wrapDistance(fx, hx, N), wrapDistance(fy, hy, N));
        if (d < 4.0)
          c = rgb8(34, 30, 28);
        else if (d < 6.0)
          c = c * 0.75;
        // The hash depends only on i and j, so every pixel agrees on which holes weep. Overlapping
        // streaks add up and are clamped at 1 in the final mix.
        if (hashPoint(i, j, 0, 14) % 2 != 0) streak += rustStreak(fx, fy, hx, hy, 15);
      }
    }
    return mix(c, rust * (0.8 + 0.5 * tone), clamp01(streak));
  });
}

QImage doorTexture() {
  const Rgb steel = rgb8(84, 92, 90);
  return renderPicture(N, N, [&](int x, int y) {
    const double fx = x, fy = y;
    const double tone = periodicFbm(fx / 32.0, fy / 32.0, 8, 4, 21);
    const double brushed = periodicNoise2(fx / 2.0, fy / 32.0, N / 2, N / 32, 22);
    Rgb c = steel * (0.7 + 0.5 * tone + 0.12 * (brushed - 0.5));
    // Hazard band across the middle, stripes at 45 degrees.
    if (fy >= 108 && fy < 148) {
      // Integer-dividing x + y by 16 gives diagonal stripes 16 pixels wide across rows 108 to 147.
      const bool yellow = (static_cast<int>(fx + fy) / 16) % 2 == 0;
      c = yellow ? rgb8(214, 170, 24) * (0.8 + 0.3 * tone) : rgb8(30, 28, 24);
    }
    // Frame strips along every edge with rivets; the tile repeats so they meet their twins.
    const double edgeY = wrapDistance(fy, 0.0, N), edgeX = wrapDistance(fx, 0.0, N);
    const double bandY = std::fabs(fy - 128.0);
    if (edgeY < 12.0 || edgeX < 12.0) c = steel * (0.55 + 0.45 * tone);
    if ((edgeY >= 12.0 && edgeY < 14.0) || (edgeX >= 12.0 && edgeX < 14.0)) c = c * 0.5;
    // Rows 106–107 and 148–149 form dark lines just outside the hazard band.
    if (bandY >= 20.0 && bandY < 22.0) c = c * 0.5;
    // Both offsets are zero at multiples of 32, so rivets sit every 32 pixels.
    const double rivetX = std::fmod(fx + 16.0, 32.0) - 16.0, rivetY = std::fmod(fy + 16.0, 32.0) - 16.0;
    const bool onStrip = edgeY < 12.0 || edgeX < 12.0;
    if (onStrip) {
      // On horizontal strips a rivet is centred 6 pixels in from the edge at x multiples of 32; on
      // vertical strips, at y multiples of 32. In corners, the horizontal case wins.
      const double d = std::hypot(edgeY < 12.0 ? rivetX : edgeX - 6.0, edgeY < 12.0 ? edgeY - 6.0 : rivetY);
      // Rivets are brightest at their centre (1.1) and dim to 0.6 at radius 3.
      if (d < 3.0) c = rgb8(150, 150, 140) * (1.1 - d / 6.0);
    }
    // Rust eats through paint and steel alike.
    const double rot = slantedFbm(fx, fy, 64.0, 4, 23) + 0.06 * grain(x, y, 24);
    const double amount = 0.9 * smoothstep(0.54, 0.74, rot);
    const Rgb rust = mix(rgb8(110, 48, 18), rgb8(176, 96, 40), periodicNoise(fx / 8.0, fy / 8.0, N / 8, 25));
    return mix(c, rust, amount);
  });
}

QImage floorTexture() {
  const Rgb sand = rgb8(198, 172, 120);
  const Rgb toxic = rgb8(150, 168, 70);
  // The fixed seed makes pebbles land in the same places each run. They are placed once, outside
  // the shade function, so every pixel sees the same list.
  Rng rng(31);
  struct Pebble {
    double x, y, r, shade;
  };
  std::vector<Pebble> pebbles;
  for (int i = 0; i < 60; ++i) {
    pebbles.push_back({rng.range(0, N), rng.range(0, N), rng.range(1.2, 3.2), rng.range(0.5, 0.8)});
  }
  return renderPicture(N, N, [&](int x, int y) {
    const double fx = x, fy = y;
    const double large = periodicFbm(fx / 64.0, fy / 64.0, 4, 4, 32);
    const double warp = periodicFbm(fx / 64.0, fy / 64.0, 4, 3, 33);
    // Whole-number counts (five crests down the tile, one across) make the ripple repeat exactly
    // when x or y moves by N.
    const double ripple = std::sin(kTau * (5.0 * fy / N + fx / N + 1.4 * warp));
    Rgb c = sand * (0.78 + 0.36 * large + 0.05 * ripple + 0.1 * grain(x, y, 34));
    c = mix(c, toxic * (0.8 + 0.3 * large), 0.45 * smoothstep(0.62, 0.78, warp));
    for (const Pebble& p : pebbles) {
      const double d = std::hypot(wrapDistance(fx, p.x, N), wrapDistance(fy, p.y, N));
      // A pebble's upper half is 0.25 brighter; overlapping pebbles multiply their shading.
      if (d < p.r) c = c * (p.shade + 0.25 * (fy - p.y < 0 ? 1.0 : 0.0));
    }
    return c;
  });
}

QImage stairTexture() {
  const Rgb steel = rgb8(118, 120, 114);
  // Raised lozenges on a 32-pixel lattice, alternating in slant.
  auto bump = [](double u, double v) {
    auto bar = [](double px, double py, double slant) {
      const double along = (px + slant * py) / std::sqrt(2.0);
      const double across = (-slant * px + py) / std::sqrt(2.0);
      const double a = std::max(0.0, std::fabs(along) - 7.0);
      // The bar is a capsule 14 pixels long along a diagonal. The reversed smoothstep edges give 1
      // within 1.2 pixels of its axis and 0 beyond 3.
      return smoothstep(3.0, 1.2, std::hypot(a, across));
    };
    const double cu = std::fmod(u, 32.0), cv = std::fmod(v, 32.0);
    const double centre = bar(cu - 16.0, cv - 16.0, 1.0);
    // A second lozenge of opposite slant is centred on the cell corners, using coordinates shifted
    // to the nearest corner.
    const double corner = bar(cu < 16.0 ? cu : cu - 32.0, cv < 16.0 ? cv : cv - 32.0, -1.0);
    return std::max(centre, corner);
  };
  return renderPicture(N, N, [&](int x, int y) {
    const double fx = x, fy = y;
    const double tone = periodicFbm(fx / 32.0, fy / 32.0, 8, 4, 41);
    // A diagonal difference embosses the lozenges: pixels where the bump falls towards the lower
    // right brighten, and the opposite slopes darken. Adding N keeps the fmod arguments
    // nonnegative.
    const double light = bump(fx + N - 1, fy + N - 1) - bump(fx + 1, fy + 1);
    Rgb c = steel * (0.62 + 0.5 * tone + 0.45 * light + 0.05 * grain(x, y, 42));
    const double rot = slantedFbm(fx, fy, 32.0, 4, 43);
    // Rust only settles in the grooves between lozenges.
    const double inGroove = 1.0 - bump(fx, fy);
    return mix(c, rgb8(122, 60, 26), inGroove * 0.8 * smoothstep(0.56, 0.76, rot + 0.05 * grain(x, y, 44)));
  });
}

QImage boxTexture() {
  const int s = kBoxTextureSide;
  QImage image = renderPicture(s, s, [&](int x, int y) {
    const double fx = x, fy = y;
    const double tone = periodicFbm(fx / 16.0, fy / 16.0, 8, 4, 51);
    Rgb c = rgb8(78, 88, 48) * (0.7 + 0.5 * tone);
    // Distance to the nearest border: this texture is framed, not tiled. Bands 0–1 and 14–16 are
    // black outlines around 10-pixel hazard stripes.
    const double edge = std::min(std::min(fx, fy), std::min(s - 1 - fx, s - 1 - fy));
    if (edge < 14.0) {
      const bool yellow = (static_cast<int>(fx + fy) / 10) % 2 == 0;
      c = (yellow ? rgb8(222, 178, 26) : rgb8(28, 26, 22)) * (0.8 + 0.3 * tone);
    }
    if (edge < 2.0 || (edge >= 14.0 && edge < 17.0)) c = rgb8(24, 22, 20);
    return mix(c, rgb8(120, 56, 22), smoothstep(0.6, 0.75, periodicFbm(fx / 32.0, fy / 32.0, 4, 4, 52)));
  });
  // A biohazard-like trefoil stencilled on the middle.
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(s / 2.0, s / 2.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(226, 184, 30));
  p.drawEllipse(QPointF(0, 0), 38, 38);
  p.setBrush(QColor(26, 24, 20));
  for (int k = 0; k < 3; ++k) {
    // Holes at -90°, 30° and 150°; with image y pointing down, the first is straight up. Later
    // shapes paint over earlier ones, so this order builds the emblem.
    const double a = kTau * k / 3.0 - std::numbers::pi / 2;
    p.drawEllipse(QPointF(15 * std::cos(a), 15 * std::sin(a)), 14, 14);
  }
  p.setBrush(QColor(226, 184, 30));
  p.drawEllipse(QPointF(0, 0), 7, 7);
  p.setBrush(QColor(26, 24, 20));
  p.drawEllipse(QPointF(0, 0), 4, 4);
  return image;
}

QImage finishTexture() {
  return renderPicture(N, N, [&](int x, int y) {
    // Measured from pixel centres, so r is symmetric about the middle.
    const double fx = x + 0.5 - N / 2.0, fy = y + 0.5 - N / 2.0;
    const double edge = std::min(std::min(x, y), std::min(N - 1 - x, N - 1 - y));
    // A 24-pixel checkered border of 16-pixel squares.
    if (edge < 24) return ((x / 16 + y / 16) % 2 == 0) ? rgb8(236, 236, 228) : rgb8(20, 20, 20);
    const double r = std::hypot(fx, fy);
    // Raising the cosine to the sixth power narrows the rings to thin bright lines about 19.6
    // pixels apart.
    const double rings = std::pow(0.5 + 0.5 * std::cos(r * 0.32), 6.0);
    const double glow = std::exp(-r / 40.0);
    const double shimmer = periodicFbm(x / 16.0, y / 16.0, 16, 3, 61);
    Rgb c = rgb8(14, 40, 30) * (0.8 + 0.4 * shimmer);
    c = c + rgb8(70, 255, 150) * (0.55 * rings * (1.0 - r / 180.0) + 0.9 * glow);
    // Darkens a 4-pixel band just inside the checkers.
    if (edge < 28) c = c * 0.4;
    return c;
  });
}

void writeTextures(ArtSink& sink) {
  sink.picture("textures/muur.jpg", wallTexture());
  sink.picture("textures/deur.jpg", doorTexture());
  // The sand floor is written as 2.jpg, while the stair pattern goes to floor.jpg.
  sink.picture("textures/2.jpg", floorTexture());
  sink.picture("textures/23.bmp", boxTexture());
  sink.picture("textures/floor.jpg", stairTexture());
  sink.picture("textures/Goal/goal.jpg", finishTexture());
}

}  // namespace vex::artgen

#include "tools/artgen/Sky.h"

#include <cmath>
#include <numbers>

#include "tools/artgen/ArtSink.h"
#include "tools/artgen/Noise.h"

namespace vex::artgen {
namespace {

Direction normalised(Direction d) {
  const double len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return {d.x / len, d.y / len, d.z / len};
}

const Rgb kZenith = rgb8(52, 84, 30);
const Rgb kUpperSky = rgb8(120, 150, 50);
const Rgb kHaze = rgb8(218, 214, 128);
const Rgb kSun = rgb8(255, 250, 200);
const Rgb kCloudLit = rgb8(206, 200, 140);
const Rgb kCloudShade = rgb8(92, 102, 58);
const Rgb kSand = rgb8(186, 160, 108);
const Rgb kRuins = rgb8(70, 74, 56);

// Height above the horizon (as sine of the elevation) of the ruined skyline at
// an azimuth; 0 where there is a gap. Blocks of a few degrees each.
double skylineHeight(double azimuth, int blocks, double tallest, std::uint32_t seed) {
  const double turn = (azimuth + std::numbers::pi) / (2.0 * std::numbers::pi);
  const int block = static_cast<int>(turn * blocks) % blocks;
  const std::uint32_t h = hashPoint(block, 0, 0, seed);
  if (h % 5 == 0) return 0.0;
  const double height = tallest * (0.2 + 0.8 * static_cast<double>((h >> 8) & 0xFF) / 255.0);
  // Broken tops: a notch in some blocks.
  const double inBlock = turn * blocks - std::floor(turn * blocks);
  if ((h >> 16) % 3 == 0 && inBlock > 0.55 && inBlock < 0.8) return height * 0.6;
  return height;
}

Rgb upperSky(Direction d) {
  const double up = std::max(d.y, 0.0);
  Rgb c = mix(kHaze, kUpperSky, smoothstep(0.0, 0.35, up));
  c = mix(c, kZenith, smoothstep(0.3, 1.0, up));
  // Clouds on a high plane, faded out towards the horizon where they would shimmer.
  const double lift = d.y + 0.12;
  const double px = d.x / lift, pz = d.z / lift;
  const double n = fbm3(px * 0.9, 3.7, pz * 0.9, 5, 71);
  const double density = smoothstep(0.38, 0.7, n) * smoothstep(0.0, 0.18, d.y);
  const double shade = smoothstep(0.5, 0.85, fbm3(px * 0.9 + 0.3, 9.1, pz * 0.9 + 0.2, 3, 72));
  c = mix(c, mix(kCloudLit, kCloudShade, shade), density * 0.85);
  return c;
}

Rgb ground(Direction d) {
  const double down = -d.y;
  const double px = d.x / std::max(down, 0.02), pz = d.z / std::max(down, 0.02);
  const double dunes = fbm3(px * 0.6, 1.3, pz * 0.6, 4, 73);
  Rgb c = kSand * (0.72 + 0.45 * dunes);
  return mix(kHaze * 0.92, c, smoothstep(0.0, 0.3, down));
}

}  // namespace

Direction faceDirection(SkyFace face, double u, double v) {
  switch (face) {
    case SkyFace::Front:
      return {u, -v, 1.0};
    case SkyFace::Right:
      return {1.0, -v, -u};
    case SkyFace::Back:
      return {-u, -v, -1.0};
    case SkyFace::Left:
      return {-1.0, -v, u};
    case SkyFace::Top:
      return {u, 1.0, v};
    case SkyFace::Bottom:
      return {u, -1.0, -v};
  }
  return {0.0, 0.0, 1.0};
}

Rgb skyColour(Direction raw) {
  const Direction d = normalised(raw);
  Rgb c = d.y >= 0.0 ? upperSky(d) : ground(d);
  // A far, hazy skyline of drowned ruins in two layers, the nearer darker.
  const double azimuth = std::atan2(d.x, d.z);
  const double far = skylineHeight(azimuth, 240, 0.07, 74);
  const double nearer = skylineHeight(azimuth + 0.013, 110, 0.05, 75);
  if (d.y > -0.004 && d.y < far) c = mix(c, kRuins, 0.35);
  if (d.y > -0.004 && d.y < nearer) c = mix(c, kRuins * 0.8, 0.7);
  // A pale, sickly sun a little east of north with a wide glow.
  const Direction sun = normalised({0.35, 0.3, 0.88});
  const double facing = d.x * sun.x + d.y * sun.y + d.z * sun.z;
  if (facing > 0.0) {
    c = c + kSun * (0.35 * std::pow(facing, 12.0) + 0.25 * std::pow(facing, 90.0));
    c = mix(c, kSun, smoothstep(0.9986, 0.9991, facing));
  }
  // Haze along the horizon.
  c = mix(c, kHaze, 0.5 * std::exp(-std::fabs(d.y) * 25.0));
  return c;
}

QImage skyFace(SkyFace face, int side) {
  const double step = 2.0 / (side - 1);
  return renderPicture(side, side, [&](int i, int j) {
    return skyColour(faceDirection(face, -1.0 + step * i, -1.0 + step * j));
  });
}

std::string skyFaceFile(SkyFace face) {
  switch (face) {
    case SkyFace::Front:
      return "deel3.jpg";
    case SkyFace::Back:
      return "deel1.jpg";
    case SkyFace::Right:
      return "deel2.jpg";
    case SkyFace::Left:
      return "deel4.jpg";
    case SkyFace::Top:
      return "top.jpg";
    case SkyFace::Bottom:
      return "zandbodem.jpg";
  }
  return "";
}

void writeSky(ArtSink& sink) {
  for (SkyFace face : kSkyFaces) {
    sink.picture("textures/umpanorama/" + skyFaceFile(face), skyFace(face, kSkyFaceSide));
  }
}

}  // namespace vex::artgen

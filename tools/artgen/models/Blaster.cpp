// The blaster: an energy gun with glowing coils round its barrel; a ball of
// light leaves the emitter and the coils flare when it fires.
#include <cmath>

#include "tools/artgen/models/SkinPaint.h"
#include "tools/artgen/models/WeaponClips.h"
#include "tools/artgen/models/WeaponView.h"

namespace vex::artgen {

namespace {

// kKick and kFlash below have 8 entries and are indexed by the fire frame, so the fire clip must
// stay 8 frames long.
constexpr std::array<Clip, 2> kClips = {{{"idle", 4}, {"fire", 8}}};
// The muzzle in gun space, where forwards is -x. The flash ellipsoid sits a further 2.5 units
// ahead of it.
const V3 kMuzzle{-21.5f, 0.4f, 0};
// Recoil turns the body about this point, so the gun tips around the hand.
const V3 kGripPivot{1, -2, 0};
// The grip slants back; the whole gun sits a little further ahead so it stays clear of the eye.
constexpr float kSetBack = 2.5f;

// Areas on the 128 x 128 skin. Each mesh piece takes its texture coordinates from one rectangle.
struct SkinAreas {
  QRectF body{0, 0, 72, 40}, rail{72, 0, 56, 24}, barrel{72, 24, 56, 32}, coil{0, 40, 64, 32},
      emitter{64, 56, 64, 32}, grip{0, 72, 64, 32}, cell{64, 88, 64, 40}, flash{0, 104, 64, 24};
};

// Part indices from newPart. pose gives each part one transform.
struct Parts {
  int body, coils, flash;
};

// Every piece is built already placed in view. The barrel runs 11 units from x -7.4 to -18.4,
// where the 3-unit emitter starts and widens to 2.1, ending at -21.4, next to the muzzle. The
// coils have radius 1.65, wider than the barrel's 1.1 to 1.3, so they stand proud of it.
Mesh buildMesh(const SkinAreas& s, Parts& p) {
  MeshBuilder b(128, 128);
  const Affine place = gunInView(kGunForward + kSetBack, kGunRight, kGunUp);
  p.body = b.newPart();
  b.box(p.body, place * translate(-2.5f, 0, 0), {5.0f, 2.3f, 2.0f}, s.body);
  b.box(p.body, place * translate(-3.0f, 2.7f, 0), {4.0f, 0.45f, 0.9f}, s.rail);
  b.box(p.body, place * translate(1.2f, -3.8f, 0) * rotateZ(degrees(-15)), {1.4f, 2.8f, 1.3f}, s.grip);
  b.box(p.body, place * translate(-2.0f, -0.3f, 2.4f), {2.6f, 1.2f, 0.6f}, s.cell);
  b.frustum(p.body, place * alongY({-7.4f, 0.4f, 0}, {-1, 0, 0}), 1.3f, 1.1f, 11, 10, s.barrel);
  b.frustum(p.body, place * alongY({-18.4f, 0.4f, 0}, {-1, 0, 0}), 1.2f, 2.1f, 3, 10, s.emitter);
  p.coils = b.newPart();
  for (float x : {-9.5f, -12.5f, -15.5f})
    b.frustum(p.coils, place * alongY({x, 0.4f, 0}, {-1, 0, 0}), 1.65f, 1.65f, 0.8f, 10, s.coil);
  p.flash = b.newPart();
  b.ellipsoid(p.flash, place * translate(kMuzzle + V3{-2.5f, 0, 0}), {3.2f, 2.3f, 2.3f}, 5, 8, s.flash);
  return b.take();
}

// Motions are made in gun space between place and its inverse, so +x is straight back along the
// barrel. Idle bobs by 0.15 * sin(k * 90°), giving 0, 0.15, 0 and -0.15 for frames 0 to 3. Fire
// pushes back 1.5 * kKick and tips -6 * kKick degrees about the grip. Frame 0 is 1.5 units and -6
// degrees, and frames 6 and 7 are at rest, so the loop closes. The coils swell across the barrel,
// up to 1.25 at frame 0. The flash moves 2 units ahead per frame until frame 3, spins 30 degrees
// per frame, and takes its size from kFlash, which is 0 from frame 4 on.
std::vector<V3> pose(const Mesh& mesh, const Parts& p, int clip, int k) {
  const Affine place = gunInView(kGunForward + kSetBack, kGunRight, kGunUp);
  const Affine back = rigidInverse(place);
  const auto inGun = [&](const Affine& a) { return place * a * back; };
  Affine body, coils, flash = inGun(flashAt(kMuzzle, 0, 0));
  const V3 coilCentre{-12.5f, 0.4f, 0};
  if (clip == kWeaponIdle) {
    body = inGun(translate(0, 0.15f * std::sin(2.0f * kPi * static_cast<float>(k) / 4.0f), 0));
    coils = body;
  } else {
    static constexpr float kKick[8] = {1, 0.7f, 0.45f, 0.25f, 0.12f, 0.05f, 0, 0};
    static constexpr float kFlash[8] = {0.8f, 1.3f, 0.9f, 0.4f, 0, 0, 0, 0};
    body = inGun(translate(1.5f * kKick[k], 0, 0) * translate(kGripPivot) * rotateZ(-degrees(6 * kKick[k])) *
                 translate(kGripPivot * -1.0f));
    const float swell = 1.0f + 0.25f * kKick[k];
    coils = body * inGun(translate(coilCentre) * scale(1, swell, swell) * translate(coilCentre * -1.0f));
    flash = body * inGun(translate(-2.0f * static_cast<float>(std::min(k, 3)), 0, 0) *
                         flashAt(kMuzzle, kFlash[k], degrees(30.0f * static_cast<float>(k))));
  }
  // Affine defaults to the identity, and each of the three parts gets its transform here.
  std::vector<Affine> t(static_cast<std::size_t>(mesh.partCount));
  t[p.body] = body;
  t[p.coils] = coils;
  t[p.flash] = flash;
  return posed(mesh, t);
}

// The dice have a fixed seed of 3. The body is split into a 3 x 2 grid of panels, each with a
// light top edge and a dim glowing line through its middle.
void paintSkin(QImage& img, const SkinAreas& s) {
  img.fill(QColor(50, 60, 80));
  QPainter p(&img);
  Dice dice(3);
  const QColor hull(70, 84, 110), glow(80, 230, 255);
  mottle(p, s.body, hull, 60, 10, dice);
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 2; ++row) {
      const QRectF c = boxCell(s.body, col, row);
      p.fillRect(QRectF(c.left(), c.top(), c.width(), 1.5), hull.lighter(150));
      p.fillRect(QRectF(c.left() + 2, c.center().y(), c.width() - 4, 1.5), glow.darker(140));
    }
  shade(p, s.rail, QColor(150, 160, 175), QColor(60, 66, 80));
  shade(p, s.barrel, QColor(170, 180, 195), QColor(40, 46, 60));
  shade(p, s.coil, QColor(200, 255, 255), glow);
  shade(p, s.emitter, QColor(110, 120, 140), QColor(30, 34, 44));
  mottle(p, s.grip, QColor(35, 38, 46), 40, 8, dice);
  shade(p, s.cell, QColor(170, 255, 255), QColor(40, 170, 220));
  shade(p, s.flash, QColor(255, 255, 255), QColor(110, 240, 255));
}

}  // namespace

// The skin is 128 pixels square, and each frame of each clip is posed by pose above.
ModelArt makeBlaster() {
  return assembleModel<SkinAreas, Parts>(
      "geweer/blast/tris.md2", "geweer/blast/skin.pcx", 128, kClips,
      [](const Mesh& mesh, const Parts& parts, int clip, int k) { return pose(mesh, parts, clip, k); });
}

}  // namespace vex::artgen

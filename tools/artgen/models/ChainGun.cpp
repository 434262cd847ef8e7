// The chain gun: six barrels round a spindle that turn while it fires.
#include <cmath>

#include "tools/artgen/models/SkinPaint.h"
#include "tools/artgen/models/WeaponClips.h"
#include "tools/artgen/models/WeaponView.h"

namespace vex::artgen {

namespace {

// The fire clip is 12 frames long, so kTurnPerFrame turns the barrels 360 degrees over one loop.
constexpr std::array<Clip, 2> kClips = {{{"idle", 4}, {"fire", 12}}};
constexpr int kBarrels = 6;
constexpr float kTurnPerFrame = 360.0f / 12.0f;  // one whole turn per firing loop, so it loops seamlessly
// The barrels start at x -8.5 and run 15.5 units, ending at -24.0. The flash cones start half a
// unit past their mouths.
const V3 kMuzzle{-24.5f, 0, 0};

struct SkinAreas {
  QRectF housing{0, 0, 96, 48}, barrel{0, 48, 64, 32}, clamp{64, 48, 32, 32}, drum{0, 80, 48, 32},
      grip{48, 80, 48, 32}, flash{96, 0, 32, 64}, handle{96, 64, 32, 32};
};

struct Parts {
  int body, barrels, flash;
};

Mesh buildMesh(const SkinAreas& s, Parts& p) {
  MeshBuilder b(128, 128);
  const Affine place = gunInView(kGunForward, kGunRight, kGunUp);
  p.body = b.newPart();
  b.box(p.body, place * translate(-3, 0, 0), {4.5f, 2.6f, 2.6f}, s.housing);
  b.box(p.body, place * translate(0.5f, -3.2f, 0) * rotateZ(degrees(-15)), {1.2f, 2.6f, 1.1f}, s.grip);
  b.box(p.body, place * translate(-3, 3.5f, 0), {2.8f, 0.35f, 0.45f}, s.handle);
  b.box(p.body, place * translate(-0.5f, 2.9f, 0), {0.35f, 0.5f, 0.35f}, s.handle);
  b.box(p.body, place * translate(-5.5f, 2.9f, 0), {0.35f, 0.5f, 0.35f}, s.handle);
  b.box(p.body, place * translate(-3.0f, -1.0f, -3.9f), {2.8f, 2.2f, 1.3f}, s.drum);
  b.frustum(p.body, place * alongY({-7.5f, 0, 0}, {-1, 0, 0}), 2.4f, 1.8f, 1.2f, 12, s.clamp);
  p.barrels = b.newPart();
  for (int i = 0; i < kBarrels; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / kBarrels;
    const V3 base{-8.5f, 1.75f * std::cos(a), 1.75f * std::sin(a)};
    b.frustum(p.barrels, place * alongY(base, {-1, 0, 0}), 0.62f, 0.62f, 15.5f, 6, s.barrel);
  }
  b.frustum(p.barrels, place * alongY({-8.5f, 0, 0}, {-1, 0, 0}), 0.7f, 0.7f, 14.5f, 6, s.barrel);
  for (float x : {-11.0f, -22.5f})
    b.frustum(p.barrels, place * alongY({x, 0, 0}, {-1, 0, 0}), 2.65f, 2.65f, 1.3f, 6, s.clamp);
  p.flash = b.newPart();
  b.frustum(p.flash, place * alongY(kMuzzle, {-1, 0, 0}), 3.6f, 0.0f, 9.0f, 6, s.flash);
  b.frustum(p.flash, place * alongY(kMuzzle, {0, 1, 0}), 1.6f, 0.0f, 5.0f, 4, s.flash);
  b.frustum(p.flash, place * alongY(kMuzzle, {0, -1, 0}), 1.6f, 0.0f, 5.0f, 4, s.flash);
  return b.take();
}

std::vector<V3> pose(const Mesh& mesh, const Parts& p, int clip, int k) {
  const Affine place = gunInView(kGunForward, kGunRight, kGunUp);
  const Affine back = rigidInverse(place);
  // Motions are made in gun space, between the placement and its inverse.
  const auto inGun = [&](const Affine& a) { return place * a * back; };
  Affine body, barrels, flash = inGun(flashAt(kMuzzle, 0, 0));
  if (clip == kWeaponIdle) {
    body = inGun(translate(0, 0.15f * std::sin(2.0f * kPi * static_cast<float>(k) / 4.0f), 0));
    barrels = body;
  } else {
    // A small shake that repeats every other frame, and the turning barrels.
    const float shake = (k % 2 == 0) ? 0.25f : -0.1f;
    body = inGun(translate(shake, 0.5f * shake, 0));
    barrels = body * inGun(rotateX(degrees(kTurnPerFrame * static_cast<float>(k))));
    flash =
        body * inGun(flashAt(kMuzzle, (k % 2 == 0) ? 1.0f : 0.6f, degrees(37.0f * static_cast<float>(k))));
  }
  // One transform per part. Affine defaults to the identity, and all three parts are set.
  std::vector<Affine> t(static_cast<std::size_t>(mesh.partCount));
  t[p.body] = body;
  t[p.barrels] = barrels;
  t[p.flash] = flash;
  return posed(mesh, t);
}

// The housing is a 3 x 2 grid of panels, each with a light top, a dark bottom and a dark middle
// line. The drum gets six dark stripes 7.5 apart: the last starts at 3 + 5 * 7.5 = 40.5, which
// fits inside its 48-pixel width.
void paintSkin(QImage& img, const SkinAreas& s) {
  img.fill(QColor(50, 52, 56));
  QPainter p(&img);
  Dice dice(1);
  const QColor steel(92, 96, 104), dark(40, 42, 46);
  mottle(p, s.housing, steel, 120, 10, dice);
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 2; ++row) {
      const QRectF c = boxCell(s.housing, col, row);
      p.fillRect(QRectF(c.left(), c.top(), c.width(), 2), steel.lighter(140));
      p.fillRect(QRectF(c.left(), c.bottom() - 2, c.width(), 2), dark);
      p.fillRect(QRectF(c.left() + 3, c.center().y() - 1, c.width() - 6, 2), dark);
    }
  shade(p, s.barrel, QColor(150, 154, 160), QColor(50, 52, 58));
  shade(p, s.clamp, QColor(120, 110, 70), QColor(60, 55, 35));
  mottle(p, s.drum, QColor(150, 120, 40), 60, 16, dice);  // brass ammunition box
  p.setBrush(QColor(80, 60, 20));
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 6; ++i)
    p.drawRect(QRectF(s.drum.left() + 3 + i * 7.5, s.drum.top() + 4, 2, s.drum.height() - 8));
  mottle(p, s.grip, QColor(45, 35, 28), 40, 10, dice);
  mottle(p, s.handle, steel.darker(120), 20, 8, dice);
  shade(p, s.flash, QColor(255, 250, 200), QColor(255, 140, 20));
}

}  // namespace

// The skin is 128 pixels square, and each frame of each clip is posed by pose above.
ModelArt makeChainGun() {
  return assembleModel<SkinAreas, Parts>(
      "geweer/chain/tris.md2", "geweer/chain/skin.pcx", 128, kClips,
      [](const Mesh& mesh, const Parts& parts, int clip, int k) { return pose(mesh, parts, clip, k); });
}

}  // namespace vex::artgen

// The shotgun: a pump gun with a wooden fore-end and stock; it kicks up and
// back when fired and the pump is worked before the next shot.
#include <cmath>

#include "tools/artgen/models/SkinPaint.h"
#include "tools/artgen/models/WeaponClips.h"
#include "tools/artgen/models/WeaponView.h"

namespace vex::artgen {

namespace {

// The fire tables in pose have one entry per frame, so the fire clip's frame count must match
// their length of 12.
constexpr std::array<Clip, 2> kClips = {{{"idle", 4}, {"fire", 12}}};
// In gun coordinates; the flash cones and the flash transform both use this point.
const V3 kMuzzle{-27.5f, 0.6f, 0};
const V3 kGripPivot{-3, -2, 0};  // the gun kicks about the hand

// Rectangles in the 128 x 128 skin. Each box skin is 72 x 40 and is cut by box into 3 x 2 cells of
// 24 x 20.
struct SkinAreas {
  QRectF receiver{0, 0, 72, 40}, barrel{72, 0, 56, 32}, wood{0, 40, 72, 40}, stock{0, 80, 72, 40},
      metal{72, 32, 56, 32}, flash{72, 64, 56, 32}, sight{72, 96, 56, 32};
};

struct Parts {
  int body, pump, flash;
};

// Every piece goes through place, so the numbers here are in gun coordinates. All body pieces
// share one part and move together.
Mesh buildMesh(const SkinAreas& s, Parts& p) {
  MeshBuilder b(128, 128);
  const Affine place = gunInView(kGunForward, kGunRight, kGunUp);
  p.body = b.newPart();
  b.box(p.body, place * translate(-6, 0, 0), {4.5f, 2.0f, 1.5f}, s.receiver);
  b.frustum(p.body, place * alongY({-10.5f, 0.6f, 0}, {-1, 0, 0}), 0.9f, 0.85f, 17, 8, s.barrel);
  b.frustum(p.body, place * alongY({-10.5f, -1.0f, 0}, {-1, 0, 0}), 0.7f, 0.7f, 13.5f, 8, s.metal);
  b.box(p.body, place * translate(-27, 1.7f, 0), {0.4f, 0.5f, 0.3f}, s.sight);
  // The stock is cut short: a longer one would reach behind the eye.
  b.box(p.body, place * translate(-1.8f, -1.6f, 0) * rotateZ(degrees(-12)), {1.8f, 1.6f, 1.3f}, s.stock);
  b.box(p.body, place * translate(-3.2f, -2.6f, 0), {1.2f, 0.9f, 0.6f}, s.metal);  // trigger guard
  p.pump = b.newPart();
  b.box(p.pump, place * translate(-16.5f, -1.1f, 0), {3.6f, 1.3f, 1.45f}, s.wood);
  p.flash = b.newPart();
  // Three cones with zero top radius point out from the muzzle; only the flash transform decides
  // how they appear in a frame.
  b.frustum(p.flash, place * alongY(kMuzzle, {-1, 0, 0}), 3.0f, 0.0f, 7.0f, 7, s.flash);
  b.frustum(p.flash, place * alongY(kMuzzle, {-1, 0.5f, 0.3f}), 1.3f, 0.0f, 4.0f, 4, s.flash);
  b.frustum(p.flash, place * alongY(kMuzzle, {-1, -0.5f, -0.3f}), 1.3f, 0.0f, 4.0f, 4, s.flash);
  return b.take();
}

// The mesh vertices already carry place, so inGun wraps each gun-space motion as place * a *
// inverse(place), making it act in gun coordinates.
std::vector<V3> pose(const Mesh& mesh, const Parts& p, int clip, int k) {
  const Affine place = gunInView(kGunForward, kGunRight, kGunUp);
  const Affine back = rigidInverse(place);
  const auto inGun = [&](const Affine& a) { return place * a * back; };
  // flash keeps the flashAt(kMuzzle, 0, 0) transform except in the first two fire frames.
  Affine body, pump, flash = inGun(flashAt(kMuzzle, 0, 0));
  if (clip == kWeaponIdle) {
    // An idle bob over 4 frames: frame 1 rises 0.15, frame 3 drops 0.15, and frames 0 and 2 stay
    // level.
    body = inGun(translate(0, 0.15f * std::sin(2.0f * kPi * static_cast<float>(k) / 4.0f), 0));
    pump = body;
  } else {
    // Kick on the shot, settle, then work the pump (back and forth) in frames 6 to 10.
    static constexpr float kKick[12] = {1, 0.8f, 0.55f, 0.35f, 0.2f, 0.1f, 0.05f, 0, 0, 0, 0, 0};
    static constexpr float kPump[12] = {0, 0, 0, 0, 0, 0.3f, 0.8f, 1, 0.7f, 0.3f, 0, 0};
    // Rotates about kGripPivot by moving it to the origin, rotating and moving it back, then
    // pushes along x. Frame 0 gives 1.5 units and -6 degrees; frame 2 gives 0.825 units and -3.3
    // degrees.
    body = inGun(translate(1.5f * kKick[k], 0, 0) * translate(kGripPivot) * rotateZ(-degrees(6 * kKick[k])) *
                 translate(kGripPivot * -1.0f));
    // Composed after body, so the pump rides the kick and then slides up to 4 units along gun x.
    pump = body * inGun(translate(4.0f * kPump[k], 0, 0));
    // Only fire frames 0 and 1 get these flashAt arguments: 1 with 0 degrees, then 0.55 with 40
    // degrees.
    if (k < 2)
      flash = body * inGun(flashAt(kMuzzle, k == 0 ? 1.0f : 0.55f, degrees(40.0f * static_cast<float>(k))));
  }
  // One transform per part, indexed by the part numbers buildMesh stored.
  std::vector<Affine> t(static_cast<std::size_t>(mesh.partCount));
  t[p.body] = body;
  t[p.pump] = pump;
  t[p.flash] = flash;
  return posed(mesh, t);
}

// Grain lines are 2 to 4 pixels apart with a slight random slope, both drawn from dice.
void wood(QPainter& p, QRectF area, Dice& dice) {
  p.fillRect(area, QColor(120, 72, 36));
  p.setPen(QPen(QColor(90, 52, 24), 1));
  for (double y = area.top() + 2; y < area.bottom(); y += dice.range(2, 4))
    p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y + dice.range(-1.5f, 1.5f)));
  p.setPen(Qt::NoPen);
}

void paintSkin(QImage& img, const SkinAreas& s) {
  img.fill(QColor(40, 40, 44));
  QPainter p(&img);
  // One Dice is shared by mottle and both wood calls in this order, so moving a call changes what
  // the later ones draw.
  Dice dice(2);
  mottle(p, s.receiver, QColor(58, 60, 66), 80, 10, dice);
  // Only the top row of receiver cells gets the light top edge and the dark port.
  for (int col = 0; col < 3; ++col) {
    const QRectF c = boxCell(s.receiver, col, 0);
    p.fillRect(QRectF(c.left(), c.top(), c.width(), 1.5), QColor(120, 124, 130));
    p.fillRect(QRectF(c.left() + 4, c.center().y() - 2, c.width() * 0.5, 3),
               QColor(25, 25, 28));  // ejection port
  }
  shade(p, s.barrel, QColor(140, 144, 150), QColor(30, 32, 36));
  shade(p, s.metal, QColor(90, 92, 98), QColor(30, 30, 34));
  wood(p, s.wood, dice);
  p.setPen(QPen(QColor(70, 40, 18), 1.5));
  for (double x = s.wood.left() + 4; x < s.wood.right(); x += 5)
    p.drawLine(QPointF(x, s.wood.top()), QPointF(x, s.wood.bottom()));  // grip grooves
  p.setPen(Qt::NoPen);
  wood(p, s.stock, dice);
  shade(p, s.flash, QColor(255, 255, 220), QColor(255, 150, 30));
  p.fillRect(s.sight, QColor(220, 200, 60));
}

}  // namespace

ModelArt makeShotgun() {
  return assembleModel<SkinAreas, Parts>(
      "geweer/shotg/tris.md2", "geweer/shotg/skin.pcx", 128, kClips,
      [](const Mesh& mesh, const Parts& parts, int clip, int k) { return pose(mesh, parts, clip, k); });
}

}  // namespace vex::artgen

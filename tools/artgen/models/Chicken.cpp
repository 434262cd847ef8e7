// The big chicken: a white hen taller than the player. Placed with its origin
// 3 units below the ground (feet at +3), about 80 units tall.
#include <array>
#include <cmath>

#include "tools/artgen/models/ModelArt.h"
#include "tools/artgen/models/SkinPaint.h"

namespace vex::artgen {

namespace {

// Every posed frame is passed to standOn with this height.
constexpr float kGround = 3.0f;

// 4 walks, 2 is the hit, 1 the death (played at 10 key frames a second); the
// game halts the death between key frames 80 and 81, which only the death holds.
constexpr std::array<Clip, 5> kClips = {
    {{"stand", 60}, {"death", 24}, {"pain", 8}, {"peck", 12}, {"walk", 12}}};
// The numbers must match the order of kClips: stand 0, death 1, pain 2, peck 3 and walk 4.
enum ClipNumber { kStand = 0, kDeath = 1, kPain = 2, kPeck = 3, kWalk = 4 };

// Areas on the 256 x 256 skin, one for each kind of piece.
struct SkinAreas {
  QRectF body{0, 0, 128, 96}, wing{128, 0, 128, 64}, tail{128, 64, 64, 48}, neck{192, 64, 64, 48},
      head{0, 96, 96, 64}, beak{96, 96, 48, 48}, comb{144, 112, 48, 48}, leg{0, 160, 96, 48},
      foot{96, 160, 96, 48}, thigh{192, 112, 64, 64};
};

// Index 0 of each pair is the side at z -1, and index 1 is the side at z +1.
struct Parts {
  int body, tail, neck, head, wing[2], leg[2], foot[2];
};

// Angles are stored in degrees and converted in pose. A default pose stands upright with the wings
// 5 degrees open.
struct ChickenPose {
  float roll = 0;     // degrees about the body's long axis (falling over)
  float lean = 0;     // degrees, body tipping forwards
  float neckNod = 0;  // degrees, head forwards and down
  float neckTurn = 0;
  float headPoke = 0;      // units forwards
  float wing[2] = {5, 5};  // degrees out from the body
  float legSwing[2] = {0, 0};
  float toeCurl[2] = {0, 0};
};

// Joint points in model space for the side at z +1. pose mirrors the z of each for the other side.
const V3 kHip{4, 30, 7};
const V3 kNeckBase{-11, 54, 0};
const V3 kWingRoot{4, 54, 11};

// Only the body and tail are built where they stand. The neck, head, wings, legs and feet are
// built around their own joints, and pose moves them there. The head centre (-7, 19, 0) is
// measured from the neck base. The shank runs from 24 below the hip up to 4 below it, and the foot
// hangs at that lower end. Three toes fan out at -25, 0 and 25 degrees towards -x, with a shorter
// toe pointing back.
Mesh buildMesh(const SkinAreas& s, Parts& p) {
  MeshBuilder b(256, 256);
  p.body = b.newPart();
  b.ellipsoid(p.body, translate(2, 44, 0), {20, 16, 14}, 8, 14, s.body);
  p.tail = b.newPart();
  for (float a : {-25.0f, -45.0f, -65.0f})
    b.ellipsoid(p.tail, translate(17, 50, 0) * rotateZ(degrees(a)) * translate(0, 9, 0), {3.0f, 11.0f, 2.5f},
                5, 8, s.tail);
  p.neck = b.newPart();
  b.frustum(p.neck, rotateZ(degrees(20)), 7.5f, 5.0f, 17, 10, s.neck);
  p.head = b.newPart();
  const V3 headCentre{-7, 19, 0};  // from the neck base, before the neck turns
  b.ellipsoid(p.head, translate(headCentre), {7.0f, 7.0f, 6.0f}, 7, 12, s.head);
  b.frustum(p.head, alongY(headCentre + V3{-6, -1, 0}, {-1, -0.25f, 0}), 2.8f, 0.0f, 7.5f, 8, s.beak);
  for (int i = 0; i < 3; ++i)
    b.ellipsoid(p.head,
                translate(headCentre +
                          V3{-4.0f + 3.5f * static_cast<float>(i), 7.5f - 0.5f * static_cast<float>(i), 0}),
                {2.2f, 3.4f, 1.2f}, 4, 6, s.comb);
  b.ellipsoid(p.head, translate(headCentre + V3{-6.5f, -6.5f, 0}), {1.6f, 3.0f, 1.2f}, 4, 6, s.comb);
  for (int side = 0; side < 2; ++side) {
    const float z = side == 0 ? -1.0f : 1.0f;
    p.wing[side] = b.newPart();
    b.ellipsoid(p.wing[side], translate(0, -7, 2.0f * z) * rotateZ(degrees(10)), {14.0f, 8.0f, 2.5f}, 6, 10,
                s.wing);
    p.leg[side] = b.newPart();
    b.ellipsoid(p.leg[side], translate(0, -1, 0), {5.5f, 7.5f, 5.0f}, 6, 8, s.thigh);
    b.frustum(p.leg[side], translate(0, -24, 0), 1.6f, 2.0f, 20, 6, s.leg);
    p.foot[side] = b.newPart();
    for (float a : {-25.0f, 0.0f, 25.0f})
      b.frustum(p.foot[side], rotateY(degrees(a)) * alongY({0, -1.5f, 0}, {-1, -0.12f, 0}), 1.3f, 0.4f, 9, 5,
                s.foot);
    b.frustum(p.foot[side], alongY({0, -1.5f, 0}, {1, -0.2f, 0}), 1.1f, 0.4f, 4.5f, 5, s.foot);
  }
  return b.take();
}

// root turns the whole body about its centre (2, 44, 0): roll about x and lean about z. The neck
// sits at its base moved headPoke forwards (-x), then turns and nods, and the head shares its
// transform. Each wing opens by wing * z degrees, so both sides open outwards. The foot adds
// legSwing - toeCurl to the hip's -legSwing, leaving a net turn of -toeCurl. With a swing of 28
// and no curl, the foot stays level.
std::vector<V3> pose(const Mesh& mesh, const Parts& p, const ChickenPose& q) {
  std::vector<Affine> t(static_cast<std::size_t>(mesh.partCount));
  const V3 centre{2, 44, 0};
  const Affine root =
      translate(centre) * rotateX(degrees(q.roll)) * rotateZ(degrees(q.lean)) * translate(centre * -1.0f);
  t[p.body] = root;
  t[p.tail] = root;
  const Affine neck = root * translate(kNeckBase + V3{-q.headPoke, 0, 0}) * rotateY(degrees(q.neckTurn)) *
                      rotateZ(degrees(q.neckNod));
  t[p.neck] = neck;
  t[p.head] = neck;
  for (int side = 0; side < 2; ++side) {
    const float z = side == 0 ? -1.0f : 1.0f;
    t[p.wing[side]] =
        root * translate(kWingRoot.x, kWingRoot.y, kWingRoot.z * z) * rotateX(degrees(q.wing[side]) * z);
    const Affine hip = root * translate(kHip.x, kHip.y, kHip.z * z) * rotateZ(-degrees(q.legSwing[side]));
    t[p.leg[side]] = hip;
    t[p.foot[side]] = hip * translate(0, -24, 0) * rotateZ(degrees(q.legSwing[side] - q.toeCurl[side]));
  }
  std::vector<V3> v = posed(mesh, t);
  standOn(v, kGround);
  return v;
}

// The legs swing in opposite directions by up to 28 degrees. Leg 0's toes curl while cos(phase) >
// 0 and leg 1's while it is < 0. At phase 0, for example, leg 0 curls 30 degrees and leg 1 none.
// The body rolls 4 degrees with the stride.
ChickenPose walking(float phase) {
  ChickenPose q;
  const float s = std::sin(phase), c = std::cos(phase);
  q.legSwing[0] = 28 * s;
  q.legSwing[1] = -28 * s;
  q.toeCurl[0] = 30 * std::max(0.0f, c);
  q.toeCurl[1] = 30 * std::max(0.0f, -c);
  q.lean = 6;
  q.roll = 4 * s;
  // The head keeps still and the body catches up: a bob twice per stride.
  q.headPoke = 4 * std::sin(2 * phase);
  q.neckNod = 8 + 6 * std::sin(2 * phase);
  q.wing[0] = q.wing[1] = 8;
  return q;
}

// f runs from 0 up to, but not including, 1 over the clip, and cycle from 0 to a full turn.
// makeChicken never passes kDeath here; it sends that clip to dying.
ChickenPose living(int clip, int k, int frames) {
  const float f = static_cast<float>(k) / static_cast<float>(frames);
  const float cycle = 2.0f * kPi * f;
  switch (clip) {
    case kWalk:
      return walking(cycle);
    case kPain: {
      // kJerk has 8 entries, one for each frame of the pain clip. At k 1 the wings open to 80
      // degrees, the body leans back to -12 degrees, and the head tips up 25 degrees and draws
      // back 3 units.
      static constexpr float kJerk[8] = {0.2f, 1.0f, 0.8f, 1.0f, 0.7f, 0.5f, 0.35f, 0.2f};
      ChickenPose q = walking(cycle);
      q.wing[0] = q.wing[1] = 10 + 70 * kJerk[k];
      q.lean = 6 - 18 * kJerk[k];
      q.neckNod = -25 * kJerk[k];
      q.headPoke = -3 * kJerk[k];
      return q;
    }
    case kPeck: {
      ChickenPose q;
      // dip is sin squared: 0 at the clip's start, 1 halfway, back towards 0 at the end. At frame
      // 6 of 12 the chicken leans 30 degrees, nods 80 degrees and pokes its head 4 units forwards.
      const float dip = std::sin(kPi * f) * std::sin(kPi * f);
      q.lean = 5 + 25 * dip;
      q.neckNod = 10 + 70 * dip;
      q.headPoke = 4 * dip;
      return q;
    }
    default: {  // kStand: looking about
      ChickenPose q;
      // The head turns 35 degrees to each side once per clip, with a faster small nod and a wing
      // breath.
      q.neckTurn = 35 * std::sin(cycle);
      q.neckNod = 4 * std::sin(3 * cycle);
      q.wing[0] = q.wing[1] = 5 + 3 * std::sin(2 * cycle);
      return q;
    }
  }
}

// kRoll has 24 entries, one for each death frame. The roll reaches 178 at frame 15, bounces to 172
// at frame 16, and holds 180 from frame 17 on. The wings flap by |sin(1.4k)| for the first 8
// frames. The nod holds at -30 until frame 6, rises 10 per frame to 60 at frame 15, and stays
// there. The legs kick until frame 12.
ChickenPose dying(int k) {
  // Flaps, topples over onto its back and lies there feet up from frame 17 on.
  static constexpr float kRoll[24] = {0,   0,   0,   4,   10,  18,  30,  46,  64,  84,  104, 124,
                                      142, 158, 170, 178, 172, 180, 180, 180, 180, 180, 180, 180};
  ChickenPose q;
  const float flap = k < 8 ? std::fabs(std::sin(static_cast<float>(k) * 1.4f)) : 0.0f;
  q.roll = kRoll[k];
  q.wing[0] = q.wing[1] = k < 16 ? 15 + 70 * flap : 40;
  q.neckNod = k < 6 ? -30 : (k < 16 ? -30 + 10 * static_cast<float>(k - 6) : 60);
  q.neckTurn = k < 16 ? 0 : 30;
  q.legSwing[0] = k < 12 ? 20 * std::sin(static_cast<float>(k) * 1.9f) : 5;
  q.legSwing[1] = k < 12 ? -20 * std::sin(static_cast<float>(k) * 1.9f) : -5;
  q.toeCurl[0] = q.toeCurl[1] = k < 16 ? 20 : 50;
  return q;
}

// The mottle spot count grows with the area: the body's 128 x 96 gives 307. Rows are 0.7 of a step
// apart and are shifted half a step when their whole-number y is odd. Each arc is the lower 140
// degrees of a circle, from 200 to 340 in Qt's sixteenths of a degree.
void feathers(QPainter& p, QRectF area, QColor base, QColor edge, double step, Dice& dice) {
  mottle(p, area, base, static_cast<int>(area.width() * area.height() / 40), 10, dice);
  p.setPen(QPen(edge, 1));
  p.setBrush(Qt::NoBrush);
  for (double y = area.top() + step * 0.5; y < area.bottom(); y += step * 0.7)
    for (double x = area.left() + (static_cast<int>(y) % 2) * step * 0.5; x < area.right(); x += step)
      p.drawArc(QRectF(x - step * 0.5, y - step * 0.5, step, step), 200 * 16, 140 * 16);
  p.setPen(Qt::NoPen);
}

// The dice have a fixed seed of 80. Eight dark quill lines slant down across the lower half of the
// wing area, 15 pixels apart.
void paintSkin(QImage& img, const SkinAreas& s) {
  img.fill(QColor(240, 236, 226));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  Dice dice(80);
  const QColor white(242, 238, 228), shadow(200, 192, 178);
  feathers(p, s.body, white, shadow, 8, dice);
  feathers(p, s.wing, QColor(236, 230, 218), QColor(170, 160, 150), 10, dice);
  p.setPen(QPen(QColor(150, 140, 130), 1.5));
  for (int i = 0; i < 8; ++i) {
    const double x = s.wing.left() + 8 + i * 15.0;
    p.drawLine(QPointF(x, s.wing.center().y()), QPointF(x + 4, s.wing.bottom() - 4));
  }
  p.setPen(Qt::NoPen);
  feathers(p, s.tail, white, shadow, 7, dice);
  shade(p, QRectF(s.tail.left(), s.tail.top(), s.tail.width(), s.tail.height() * 0.25), QColor(60, 60, 70),
        white);
  feathers(p, s.neck, white, shadow, 6, dice);
  feathers(p, s.thigh, white, shadow, 6, dice);
  mottle(p, s.head, white, 60, 8, dice);
  // Eyes on the sides of the head: u 0.25 is the right side, 0.75 the left.
  for (double u : {0.25 + 0.08, 0.75 - 0.08}) {
    // Each eye is an orange iris, a black pupil and a small white highlight up and to the left, a
    // little over a third of the way down the head area.
    const QPointF e(s.head.left() + u * s.head.width(), s.head.top() + 0.38 * s.head.height());
    p.setBrush(QColor(230, 140, 30));
    p.drawEllipse(e, 5.5, 6.5);
    p.setBrush(Qt::black);
    p.drawEllipse(e, 2.8, 3.4);
    p.setBrush(Qt::white);
    p.drawEllipse(e + QPointF(-1, -1.3), 0.9, 0.9);
  }
  // A red patch around the eyes, like a hen's face.
  shade(p, s.beak, QColor(250, 200, 60), QColor(210, 140, 30));
  mottle(p, s.comb, QColor(210, 30, 30), 40, 20, dice);
  shade(p, s.leg, QColor(240, 190, 60), QColor(210, 150, 40));
  p.setPen(QPen(QColor(180, 120, 30), 1));
  for (double y = s.leg.top() + 3; y < s.leg.bottom(); y += 4)
    p.drawLine(QPointF(s.leg.left(), y), QPointF(s.leg.right(), y));
  p.setPen(Qt::NoPen);
  shade(p, s.foot, QColor(240, 190, 60), QColor(200, 140, 40));
}

}  // namespace

// The death clip is posed by dying. Every other clip is posed by living with its own frame count,
// so f and cycle span exactly that clip.
ModelArt makeChicken() {
  return assembleModel<SkinAreas, Parts>("models/kip/tris.md2", "models/kip/kipskin.png", 256, kClips,
                                         [](const Mesh& mesh, const Parts& parts, int clip, int k) {
                                           if (clip == kDeath) return pose(mesh, parts, dying(k));
                                           return pose(mesh, parts, living(clip, k, kClips[clip].frames));
                                         });
}

}  // namespace vex::artgen

// The snake: a cobra rearing up from the ground with its hood spread. Placed
// with its origin 28 units above the ground while alive; once dead the game
// puts it 25 units lower, so the death starts 25 units higher than the living
// pose and ends lying on the ground at -3.
#include <array>
#include <cmath>

#include "tools/artgen/models/ModelArt.h"
#include "tools/artgen/models/SkinPaint.h"

namespace vex::artgen {

namespace {

constexpr float kAliveGround = -28.0f;
constexpr float kDeadGround = -3.0f;  // kAliveGround + the 25-unit drop at death
constexpr int kRings = 24;
constexpr int kKeys = 13;

// 3 slithers, 4 is the hit, 5 the death; living frames stay at or below key
// frame 145 and the death passes it just before its end.
constexpr std::array<Clip, 6> kClips = {
    {{"idle", 40}, {"strike", 30}, {"coil", 40}, {"slither", 12}, {"pain", 10}, {"death", 18}}};
enum ClipNumber { kIdle = 0, kStrike = 1, kCoil = 2, kSlither = 3, kPain = 4, kDeath = 5 };

struct SkinAreas {
  QRectF body{0, 0, 256, 192}, head{0, 192, 120, 64}, snout{120, 192, 60, 32}, hood{120, 224, 96, 32},
      tongue{216, 192, 40, 32};
};

struct Parts {
  std::array<int, kRings> ring;
  int head, snout, hood, tongue;
};

constexpr int kHoodRing = 18;

float radiusAt(float s) {
  // Thin tail, thick body, slimmer neck.
  if (s < 0.3f) return 0.6f + (4.5f - 0.6f) * s / 0.3f;
  if (s < 0.7f) return 4.5f;
  return 4.5f - (4.5f - 3.1f) * (s - 0.7f) / 0.3f;
}

struct SnakePose {
  float ground = kAliveGround;
  float phase = 0;      // travelling wave along the body, radians
  float lateral = 7;    // side-to-side amplitude of the body on the ground
  float sway = 0;       // neck sideways
  float reach = 0;      // neck and head forwards
  float recoil = 0;     // neck thrown back and up
  float headTilt = 0;   // degrees, nose up
  float collapse = 0;   // 0 rearing, 1 lying flat along the ground
  float roll = 0;       // degrees about the body, belly turning up
  float tongue = 0.3f;  // how far the tongue is out
  float hood = 1;       // hood spread
};

Mesh buildMesh(const SkinAreas& s, Parts& p) {
  MeshBuilder b(256, 256);
  std::array<float, kRings> radii{};
  for (int j = 0; j < kRings; ++j) {
    p.ring[j] = b.newPart();
    // Both ends close to a point: the tail tip, and the neck inside the head.
    radii[j] = (j == 0 || j == kRings - 1) ? 0.0f : radiusAt(static_cast<float>(j) / (kRings - 1));
  }
  b.tube(p.ring, radii, 8, s.body);
  // Head parts are built with the box's front (-x) looking along the neck
  // (the ring's +y) and its top (+y) on the back of the snake (the ring's -x).
  const auto ahead = [](float forward) { return basis({0, -1, 0}, {-1, 0, 0}, {0, 0, -1}, {0, forward, 0}); };
  p.head = b.newPart();
  b.box(p.head, ahead(4.0f), {4.2f, 2.2f, 3.1f}, s.head);
  p.snout = b.newPart();
  b.box(p.snout, ahead(9.4f) * translate(0, -0.3f, 0), {1.4f, 1.6f, 2.2f}, s.snout);
  p.tongue = b.newPart();
  b.box(p.tongue, ahead(2.0f), {2.0f, 0.25f, 0.6f}, s.tongue);
  p.hood = b.newPart();
  b.ellipsoid(p.hood, translate(-1.2f, 0.5f, 0), {1.5f, 8.5f, 9.0f}, 6, 12, s.hood);
  return b.take();
}

// Catmull-Rom through the key points, sampled evenly in the curve parameter.
std::array<V3, kRings> spineThrough(const std::array<V3, kKeys>& k) {
  std::array<V3, kRings> out{};
  for (int j = 0; j < kRings; ++j) {
    const float u = static_cast<float>(kKeys - 1) * static_cast<float>(j) / (kRings - 1);
    const int i = std::min(static_cast<int>(u), kKeys - 2);
    const float t = u - static_cast<float>(i);
    const V3 p0 = k[std::max(i - 1, 0)], p1 = k[i], p2 = k[i + 1], p3 = k[std::min(i + 2, kKeys - 1)];
    const float t2 = t * t, t3 = t2 * t;
    out[j] = (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
              (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
             0.5f;
  }
  return out;
}

std::array<V3, kKeys> keyPoints(const SnakePose& q) {
  std::array<V3, kKeys> k{};
  // Along the ground, tail first, waving sideways more towards the tail.
  const float groundX[6] = {46, 37, 28, 19, 10, 3};
  for (int i = 0; i < 6; ++i) {
    const float x = groundX[i];
    const float amp = q.lateral * (0.35f + 0.65f * x / 46.0f);
    k[i] = {x, q.ground + radiusAt(static_cast<float>(i) / (kKeys - 1)), amp * std::sin(0.16f * x - q.phase)};
  }
  // Rearing neck (relative heights above the living ground) and lying neck.
  const V3 rearing[7] = {{-2, 7, 0},  {-4.5f, 16, 0}, {-4.5f, 25, 0}, {-3, 34, 0},
                         {-4, 40, 0}, {-8, 43.5f, 0}, {-12, 44, 0}};
  const V3 lying[7] = {{-5, 0, 1},   {-13, 0, 3},  {-21, 0, 4}, {-29, 0, 2},
                       {-36, 0, -1}, {-42, 0, -3}, {-47, 0, -3}};
  for (int i = 0; i < 7; ++i) {
    const float up = static_cast<float>(i + 1) / 7.0f;  // how far up the neck
    V3 r = rearing[i];
    r.x += -q.reach * up * up * 14.0f + q.recoil * up * up * 8.0f;
    r.y += q.recoil * up * 4.0f;
    r.z += q.sway * up * up;
    r.y += q.ground;
    const V3 l{lying[i].x, q.ground + radiusAt(static_cast<float>(i + 6) / (kKeys - 1)), lying[i].z};
    k[6 + i] = lerp(r, l, q.collapse);
  }
  return k;
}

std::vector<V3> pose(const Mesh& mesh, const Parts& p, const SnakePose& q) {
  const auto spine = spineThrough(keyPoints(q));
  std::vector<Affine> t(static_cast<std::size_t>(mesh.partCount));
  // Rings follow the spine; their frames are carried along it without twisting
  // (belly on the ring's +x), then turned by the roll.
  V3 normal{0, -1, 0};
  Affine last;
  for (int j = 0; j < kRings; ++j) {
    const V3 tangent = normalised(spine[std::min(j + 1, kRings - 1)] - spine[std::max(j - 1, 0)]);
    normal = normalised(normal - tangent * dot(normal, tangent));
    const float r = degrees(q.roll);
    const V3 rolledNormal = normal * std::cos(r) + cross(tangent, normal) * std::sin(r);
    const V3 side = cross(rolledNormal, tangent);
    last = basis(rolledNormal, tangent, side, spine[j]);
    t[p.ring[j]] = last;
    if (j == kHoodRing) t[p.hood] = last * scale(1, 1, q.hood);
  }
  const Affine head = last * rotateZ(degrees(q.headTilt));
  t[p.head] = head;
  t[p.snout] = head;
  t[p.tongue] = head * translate(0, 11.0f, 0) * scale(1, 0.05f + q.tongue, 1) * translate(0, -2.0f, 0);
  std::vector<V3> v = posed(mesh, t);
  standOn(v, q.ground);
  return v;
}

SnakePose living(int clip, int k, int frames) {
  const float f = static_cast<float>(k) / static_cast<float>(frames);
  const float cycle = 2.0f * kPi * f;
  SnakePose q;
  q.phase = cycle;
  q.sway = 3 * std::sin(cycle);
  q.headTilt = 4 * std::sin(2 * cycle);
  q.tongue = (k % 4 < 2) ? 1.0f : 0.2f;
  switch (clip) {
    case kIdle:
      q.lateral = 4;
      q.sway = 2 * std::sin(cycle);
      break;
    case kStrike:
      q.reach = std::sin(kPi * std::min(1.0f, f * 2.5f));
      q.headTilt = -8 * q.reach;
      break;
    case kCoil:
      q.lateral = 9;
      q.recoil = 0.4f + 0.2f * std::sin(cycle);
      break;
    case kPain: {
      static constexpr float kJerk[10] = {0.2f, 1.0f, 0.9f, 0.75f, 0.6f, 0.45f, 0.35f, 0.25f, 0.2f, 0.2f};
      q.recoil = kJerk[k];
      q.headTilt = 30 * kJerk[k];
      q.sway = 6 * std::sin(3 * cycle) * kJerk[k];
      q.hood = 1.15f;
      q.tongue = 0.05f;
      break;
    }
    default:  // kSlither
      break;
  }
  return q;
}

SnakePose dying(int k) {
  // Starts as the first slithering frame, 25 units higher (the game drops the
  // snake by that much when it dies), and lies still from frame 12 on.
  static constexpr float kCollapse[18] = {0,     0.02f, 0.08f, 0.18f, 0.32f, 0.5f, 0.7f, 0.88f, 1,
                                          0.97f, 1,     1,     1,     1,     1,    1,    1,     1};
  static constexpr float kRoll[18] = {0,   0,   0,   0,   0,   10,  25,  45,  70,
                                      100, 125, 135, 135, 135, 135, 135, 135, 135};
  SnakePose q = living(kSlither, 0, 12);
  q.ground = kDeadGround;
  q.collapse = kCollapse[k];
  q.recoil = k < 4 ? 0.25f * static_cast<float>(k) : 0.0f;
  q.headTilt = k < 4 ? 10.0f * static_cast<float>(k) : 0.0f;
  q.lateral = 7 - 3 * kCollapse[k];
  q.roll = kRoll[k];
  q.hood = 1 - 0.5f * kCollapse[k];
  q.tongue = k < 9 ? 0.5f : 1.0f;
  return q;
}

void paintSkin(QImage& img, const SkinAreas& s) {
  img.fill(QColor(40, 70, 30));
  QPainter p(&img);
  Dice dice(28);
  const QColor back(58, 112, 42), belly(226, 204, 120), dark(24, 48, 20);
  // Body: u = 0 and 1 are the belly, u = 0.5 the back.
  mottle(p, s.body, back, 500, 16, dice);
  const double w = s.body.width();
  for (double y = s.body.top(); y < s.body.bottom(); y += 4) {
    p.fillRect(QRectF(s.body.left(), y, w * 0.2, 3.2), belly);
    p.fillRect(QRectF(s.body.left() + w * 0.8, y, w * 0.2, 3.2), belly);
    p.fillRect(QRectF(s.body.left(), y + 3.2, w * 0.2, 0.8), belly.darker(130));
    p.fillRect(QRectF(s.body.left() + w * 0.8, y + 3.2, w * 0.2, 0.8), belly.darker(130));
  }
  // Diamonds down the back.
  p.setPen(Qt::NoPen);
  for (double y = s.body.top() + 6; y < s.body.bottom(); y += 16) {
    QPolygonF d;
    const double cx = s.body.left() + w * 0.5;
    d << QPointF(cx, y - 7) << QPointF(cx + 22, y) << QPointF(cx, y + 7) << QPointF(cx - 22, y);
    p.setBrush(dark);
    p.drawPolygon(d);
    p.setBrush(QColor(200, 190, 90));
    p.drawEllipse(QPointF(cx, y), 5, 2.5);
    p.setBrush(dark);
    p.drawEllipse(QPointF(cx - 60, y + 8), 6, 3);
    p.drawEllipse(QPointF(cx + 60, y + 8), 6, 3);
  }
  // Head: green top and sides, pale underside, yellow eyes with slit pupils.
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 2; ++row) mottle(p, boxCell(s.head, col, row), back, 40, 14, dice);
  mottle(p, boxCell(s.head, 2, 1), belly, 30, 10, dice);
  for (const QRectF side : {boxCell(s.head, 1, 0), boxCell(s.head, 0, 1)}) {
    const bool right = side == boxCell(s.head, 1, 0);
    const double ex = right ? side.left() + 9 : side.right() - 9;  // eyes towards the front
    p.setBrush(QColor(240, 200, 40));
    p.drawEllipse(QPointF(ex, side.top() + 12), 5.5, 5.5);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(ex, side.top() + 12), 1.3, 4.5);
    p.setBrush(QColor(200, 40, 30));
    p.drawRect(QRectF(side.left(), side.bottom() - 9, side.width(), 1.8));  // mouth line
  }
  QRectF top = boxCell(s.head, 1, 1);
  p.setBrush(dark);
  p.drawEllipse(top.center(), 9, 6);
  mottle(p, s.snout, back.lighter(110), 20, 10, dice);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(boxCell(s.snout, 0, 0).center().x() - 5, boxCell(s.snout, 0, 0).top() + 5), 1.5, 1.5);
  p.drawEllipse(QPointF(boxCell(s.snout, 0, 0).center().x() + 5, boxCell(s.snout, 0, 0).top() + 5), 1.5, 1.5);
  p.fillRect(QRectF(s.snout.left(), boxCell(s.snout, 0, 0).bottom() - 5, s.snout.width(), 2),
             QColor(200, 40, 30));
  // Hood: pale front (u near 0 and 1), spectacle mark on the back.
  mottle(p, s.hood, back, 60, 14, dice);
  p.fillRect(QRectF(s.hood.left(), s.hood.top(), s.hood.width() * 0.25, s.hood.height()), belly);
  p.fillRect(
      QRectF(s.hood.left() + s.hood.width() * 0.75, s.hood.top(), s.hood.width() * 0.25, s.hood.height()),
      belly);
  p.setBrush(dark);
  const QPointF hc = s.hood.center();
  p.drawEllipse(QPointF(hc.x() - 8, hc.y()), 6, 5);
  p.drawEllipse(QPointF(hc.x() + 8, hc.y()), 6, 5);
  p.setBrush(QColor(230, 220, 150));
  p.drawEllipse(QPointF(hc.x() - 8, hc.y()), 3, 2.5);
  p.drawEllipse(QPointF(hc.x() + 8, hc.y()), 3, 2.5);
  p.fillRect(s.tongue, QColor(200, 20, 40));
}

}  // namespace

ModelArt makeSnake() {
  return assembleModel<SkinAreas, Parts>("models/slang/tris.md2", "models/slang/vis13.png", 256, kClips,
                                         [](const Mesh& mesh, const Parts& parts, int clip, int k) {
                                           if (clip == kDeath) return pose(mesh, parts, dying(k));
                                           return pose(mesh, parts, living(clip, k, kClips[clip].frames));
                                         });
}

}  // namespace vex::artgen

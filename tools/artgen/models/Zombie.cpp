// The zombie: a shambling doctor in a bloodied white coat, arms reaching
// forward. Placed with its origin 23 units above the ground; about 56 tall.
#include <array>
#include <cmath>

#include "tools/artgen/models/ModelArt.h"
#include "tools/artgen/models/SkinPaint.h"

namespace vex::artgen {

namespace {

// Floor height in model space: pose passes it to standOn, and the fall pivots about a heel at this
// height.
constexpr float kGround = -23.0f;

// Animation numbers the game uses: 1 walks, 3 is the hit, 15 the death. The
// others fill the numbering; the death must come after key frame 183 is passed
// by none of the living animations.
constexpr std::array<Clip, 16> kClips = {{{"stand", 40},
                                          {"walk", 8},
                                          {"attack", 8},
                                          {"pain", 6},
                                          {"painb", 4},
                                          {"painc", 4},
                                          {"jump", 6},
                                          {"flip", 12},
                                          {"salute", 11},
                                          {"taunt", 17},
                                          {"wave", 11},
                                          {"point", 12},
                                          {"crstand", 19},
                                          {"crwalk", 6},
                                          {"crattack", 9},
                                          {"death", 16}}};
// Only these indices get their own poses: walk, pain and death in makeZombie, and attack and the
// three crouch clips in filler. Every other index in kClips goes to filler's default branch.
enum ClipNumber {
  kWalk = 1,
  kAttack = 2,
  kPain = 3,
  kCrouchStand = 12,
  kCrouchWalk = 13,
  kCrouchAttack = 14,
  kDeath = 15
};

// Texture rectangles in the 256 by 256 skin; boxes split theirs into the 3 by 2 cells of boxCell.
// Both sides' limbs are built with the same rectangle, so the left and right arms and legs carry
// identical paint.
struct SkinAreas {
  QRectF head{0, 0, 120, 80}, torso{120, 0, 136, 100}, pelvis{0, 80, 120, 40}, neck{120, 100, 64, 20},
      upperArm{0, 120, 96, 48}, forearm{96, 120, 96, 48}, hand{192, 160, 64, 52}, thigh{0, 168, 96, 44},
      shin{96, 168, 96, 44}, foot{192, 120, 64, 40};
};

// Part indices from newPart, set by buildMesh and used by pose to fill the per-part transform
// list; the arrays are indexed by side, as in Pose.
struct Parts {
  int pelvis, torso, neck, head;
  int upperArm[2], forearm[2], hand[2];
  int thigh[2], shin[2], foot[2];
};

// Joint angles in degrees; index 0 is the left side (-z), 1 the right (+z).
struct Pose {
  // Degrees; death's kFall takes it up to 90.
  float fall = 0;             // whole body tipping backwards about the heels
  float lean = 10;            // torso forwards
  float roll = 0, twist = 0;  // torso sideways and about the spine
  float headTilt = 12, headNod = 0, headTurn = 0;
  // At 80 the arms are close to level, reaching ahead.
  float armRaise[2] = {80, 80};  // forwards from hanging down
  float armSpread[2] = {0, 0};   // outwards
  float elbow[2] = {10, 10};
  float hipSwing[2] = {0, 0};  // forwards
  float knee[2] = {5, 5};
};

Mesh buildMesh(const SkinAreas& s, Parts& p) {
  MeshBuilder b(256, 256);
  p.pelvis = b.newPart();
  b.box(p.pelvis, translate(0, 0, 0), {3.6f, 3.0f, 6.2f}, s.pelvis);
  p.torso = b.newPart();
  b.box(p.torso, translate(0, 9, 0), {3.8f, 9.0f, 6.5f}, s.torso);
  p.neck = b.newPart();
  b.frustum(p.neck, translate(0, -1, 0), 2.0f, 1.8f, 3.0f, 6, s.neck);
  p.head = b.newPart();
  b.box(p.head, translate(-0.5f, 5.0f, 0), {4.0f, 4.6f, 3.7f}, s.head);
  for (int side = 0; side < 2; ++side) {
    p.upperArm[side] = b.newPart();
    b.box(p.upperArm[side], translate(0, -5, 0), {2.0f, 5.5f, 2.0f}, s.upperArm);
    p.forearm[side] = b.newPart();
    b.box(p.forearm[side], translate(0, -5, 0), {1.8f, 5.0f, 1.8f}, s.forearm);
    p.hand[side] = b.newPart();
    b.box(p.hand[side], translate(0, -2, 0), {1.2f, 2.2f, 1.9f}, s.hand);
    p.thigh[side] = b.newPart();
    b.box(p.thigh[side], translate(0, -6.25f, 0), {2.6f, 6.5f, 2.6f}, s.thigh);
    p.shin[side] = b.newPart();
    b.box(p.shin[side], translate(0, -5.75f, 0), {2.3f, 6.0f, 2.3f}, s.shin);
    p.foot[side] = b.newPart();
    b.box(p.foot[side], translate(-1.5f, -1.0f, 0), {4.0f, 1.0f, 2.4f}, s.foot);
  }
  return b.take();
}

// Chains transforms outwards from the root: the fall about the heel, then the hips, then the waist
// with twist, roll and lean, then the neck and head. The shoulders hang from the waist and the
// legs from the hips. Each child is its parent's transform times its own offset and turn, so a
// change at the waist carries the arms and head along. The posed vertices are then passed to
// standOn with kGround.
std::vector<V3> pose(const Mesh& mesh, const Parts& p, const Pose& q) {
  std::vector<Affine> t(static_cast<std::size_t>(mesh.partCount));
  // Tipping over happens about the heels, behind the feet.
  const V3 heel{3, kGround, 0};
  // Moving the heel to the origin, turning, and moving it back makes the fall pivot on the heel
  // rather than on the model origin.
  const Affine root = translate(heel) * rotateZ(-degrees(q.fall)) * translate(heel * -1.0f);
  const Affine hips = root * translate(0, 3, 0);
  t[p.pelvis] = hips * translate(0, 1.5f, 0);
  const Affine waist = hips * translate(0, 3, 0) * rotateY(degrees(q.twist)) * rotateX(degrees(q.roll)) *
                       rotateZ(degrees(q.lean));
  t[p.torso] = waist;
  const Affine neck = waist * translate(0, 18, 0);
  t[p.neck] = neck;
  t[p.head] = neck * translate(0, 1.5f, 0) * rotateY(degrees(q.headTurn)) * rotateX(degrees(q.headTilt)) *
              rotateZ(degrees(q.headNod));
  for (int side = 0; side < 2; ++side) {
    const float z = side == 0 ? -1.0f : 1.0f;
    // Spread is multiplied by z, so the same positive value swings either arm outwards. At 8.6
    // out, the arm's half-width of 2 puts its inner face at 6.6, just clear of the torso's 6.5.
    const Affine shoulder = waist * translate(0, 16.0f, 8.6f * z) * rotateX(degrees(q.armSpread[side]) * z) *
                            rotateZ(-degrees(q.armRaise[side]));
    t[p.upperArm[side]] = shoulder;
    const Affine elbow = shoulder * translate(0, -10.5f, 0) * rotateZ(-degrees(q.elbow[side]));
    t[p.forearm[side]] = elbow;
    t[p.hand[side]] = elbow * translate(0, -10.0f, 0);
    const Affine hip = hips * translate(0, 0, 3.6f * z) * rotateZ(-degrees(q.hipSwing[side]));
    t[p.thigh[side]] = hip;
    const Affine knee = hip * translate(0, -12.5f, 0) * rotateZ(degrees(q.knee[side]));
    t[p.shin[side]] = knee;
    // The foot stays level with the thigh and shin angles undone.
    t[p.foot[side]] =
        knee * translate(0, -11.5f, 0) * rotateZ(degrees(q.hipSwing[side] - q.knee[side]) * 0.8f);
  }
  std::vector<V3> v = posed(mesh, t);
  standOn(v, kGround);
  return v;
}

// The shambling gait: the left leg steps, the right one drags.
Pose walking(float phase) {
  Pose q;
  const float s = std::sin(phase), c = std::cos(phase);
  // The legs swing in opposite directions by unequal amounts, 24 forwards against 14, so the left
  // leg leads.
  q.hipSwing[0] = 24 * s;
  q.hipSwing[1] = -14 * s;
  // Clamping cos to its positive half bends the left knee during only half the cycle. The right
  // knee bends during the other half, and far less: at phase 0 the knees are at 36 and 6.
  q.knee[0] = 8 + 28 * std::max(0.0f, c);
  q.knee[1] = 6 + 10 * std::max(0.0f, -c);
  q.lean = 14 + 3 * c;
  q.roll = 6 * s;
  q.twist = 8 * s;
  q.armRaise[0] = 78 + 8 * s;
  // The arms sway in opposite directions around 78 and 88 degrees, staying near level.
  q.armRaise[1] = 88 - 8 * s;
  q.elbow[0] = 12 + 6 * c;
  q.elbow[1] = 6;
  q.headTilt = 16 + 5 * c;
  q.headNod = -6 + 4 * s;
  return q;
}

// Adds a flinch on top of a walk frame, with each offset scaled by kJerk, which peaks at frame 1
// and then fades; k must be 0 to 5, the pain clip's six frames. At frame 1 the walk lean of 14 + 3
// cos 60 = 15.5 drops to -14.5, throwing the torso back.
Pose pain(int k) {
  static constexpr float kJerk[6] = {0.15f, 1.0f, 0.85f, 0.6f, 0.35f, 0.15f};
  Pose q = walking(2.0f * kPi * static_cast<float>(k) / 6.0f);
  const float j = kJerk[k];
  q.lean -= 30 * j;
  q.headNod -= 35 * j;
  q.headTilt += 10 * j;
  q.armRaise[0] += 55 * j;
  q.armRaise[1] += 45 * j;
  q.armSpread[0] = q.armSpread[1] = 20 * j;
  q.knee[0] += 15 * j;
  q.knee[1] += 15 * j;
  return q;
}

// k must stay below 16, for both the tables and the clip's 16 frames. Recoil ramps 0, 0.5, 1 over
// frames 0 to 2, while kFall tips the body over to 90 by frame 8. kFall dips to 86 at frame 9 and
// comes back, a small bounce, and from frame 9 on limp is switched on and the limbs go slack. Lean
// runs from 10, to -15 at full recoil, to 5 once limp.
Pose death(int k) {
  Pose q;
  static constexpr float kFall[16] = {0, 4, 8, 14, 24, 38, 56, 76, 90, 86, 90, 90, 90, 90, 90, 90};
  q.fall = kFall[k];
  const float recoil = k < 3 ? static_cast<float>(k) / 2.0f : 1.0f;
  const float limp = k >= 9 ? 1.0f : 0.0f;
  q.lean = 10 - 25 * recoil + 20 * limp;
  q.headNod = -30 * recoil + 20 * limp;
  q.headTilt = 12 + 18 * limp;
  q.headTurn = 25 * limp;
  for (int side = 0; side < 2; ++side) {
    q.armRaise[side] = 80 + 70 * recoil + 20 * limp;
    q.armSpread[side] = 25 * recoil + 30 * limp;
    q.elbow[side] = 20 + 10 * limp;
    // Before frame 9 the knees bend with the recoil, up to 45; after that they rest at 12. The
    // right knee then gets 15 more and its hip 20 more, so the legs lie unevenly.
    q.knee[side] = k < 9 ? 10 + 35 * recoil : 12;
    q.hipSwing[side] = k < 9 ? 15 * recoil : 4;
  }
  q.knee[1] += 15 * limp;
  q.hipSwing[1] += 20 * limp;
  return q;
}

// The animations the game never plays: standing, swiping and crouching variations.
Pose filler(int clip, int k, int frames) {
  // The phase covers one cycle over the clip's frames, so frame 0 follows the last frame without a
  // jump.
  const float phase = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(frames);
  const float s = std::sin(phase), c = std::cos(phase);
  Pose q;
  q.lean = 8 + 3 * s;
  q.headTilt = 12 + 6 * s;
  q.headNod = 3 * c;
  q.armRaise[0] = 30 + 10 * s;
  q.armRaise[1] = 35 - 10 * s;
  q.knee[0] = q.knee[1] = 6;
  switch (clip) {
    case kAttack:
      // The arms alternate: at s = 1 the left arm is at 50 and the right at 130, and they swap at
      // s = -1.
      q.armRaise[0] = 130 - 80 * (0.5f + 0.5f * s);
      q.armRaise[1] = 130 - 80 * (0.5f - 0.5f * s);
      q.lean = 18 + 8 * s;
      break;
    case kCrouchStand:
    case kCrouchWalk:
    case kCrouchAttack:
      // Deep knee and hip bends fold the body down. Only the crouch walk swings the hips, and only
      // the crouch attack moves the arms.
      q.knee[0] = q.knee[1] = 60;
      q.hipSwing[0] = q.hipSwing[1] = 40;
      q.lean = 30;
      q.armRaise[0] = q.armRaise[1] = clip == kCrouchAttack ? 70 + 40 * s : 60;
      if (clip == kCrouchWalk) {
        q.hipSwing[0] += 15 * s;
        q.hipSwing[1] -= 15 * s;
      }
      break;
    default:
      // Each of the remaining clips raises the arms a little differently.
      q.armRaise[clip % 2] += 6.0f * static_cast<float>(clip) * (0.5f + 0.5f * s);
      q.twist = 4 * c;
      break;
  }
  return q;
}

// Every random draw comes from one Dice seeded 23, in call order. Inserting, removing or
// reordering any mottle, splatter or dice call therefore changes every pattern painted after it.
void paintSkin(QImage& img, const SkinAreas& s) {
  img.fill(QColor(60, 70, 55));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  Dice dice(23);
  const QColor skin(118, 146, 98), coat(214, 208, 186), trousers(52, 58, 84), blood(130, 12, 10);

  // Head: a grey-green face with dark sockets, red eyes and a torn mouth.
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 2; ++row) mottle(p, boxCell(s.head, col, row), skin, 60, 18, dice);
  const QRectF face = boxCell(s.head, 0, 0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 30, 30));
  p.drawEllipse(QPointF(face.left() + 11, face.top() + 15), 5.5, 4.5);
  p.drawEllipse(QPointF(face.left() + 29, face.top() + 15), 5.5, 4.5);
  p.setBrush(QColor(230, 30, 20));
  p.drawEllipse(QPointF(face.left() + 11, face.top() + 15.5), 2.0, 2.0);
  p.drawEllipse(QPointF(face.left() + 29, face.top() + 15.5), 2.0, 2.0);
  p.setBrush(QColor(80, 100, 66));
  p.drawRect(QRectF(face.left() + 18.5, face.top() + 17, 3, 6));
  p.setBrush(QColor(70, 10, 10));
  p.drawEllipse(QRectF(face.left() + 10, face.top() + 25, 20, 10));
  p.setBrush(QColor(225, 215, 150));
  // Five teeth 3.2 apart span x 12.5 to 27.5, inside the mouth's 10 to 30.
  for (int i = 0; i < 5; ++i) p.drawRect(QRectF(face.left() + 12.5 + i * 3.2, face.top() + 25.5, 2.2, 2.6));
  splatter(p, QRectF(face.left() + 8, face.top() + 30, 24, 10), blood, 5, dice);
  // Patchy dark hair on top, back and the upper sides.
  p.setBrush(QColor(38, 34, 28));
  // Hair blob centres stay in the upper 70 percent of each cell's height.
  for (const QRectF cell : {boxCell(s.head, 1, 1), boxCell(s.head, 2, 0)})
    for (int i = 0; i < 14; ++i)
      p.drawEllipse(
          QPointF(cell.left() + dice.unit() * cell.width(), cell.top() + dice.unit() * cell.height() * 0.7),
          dice.range(3, 7), dice.range(2, 5));
  // A 5-pixel dark strip along the top of the two side cells and the face makes the hairline.
  for (const QRectF cell : {boxCell(s.head, 1, 0), boxCell(s.head, 0, 1), face})
    p.drawRect(QRectF(cell.left(), cell.top(), cell.width(), 5));
  // Ears.
  p.setBrush(QColor(96, 120, 80));
  for (const QRectF cell : {boxCell(s.head, 1, 0), boxCell(s.head, 0, 1)})
    p.drawEllipse(QPointF(cell.center().x(), cell.top() + 17), 3.5, 5.0);

  // The doctor's coat: off-white, buttoned, soaked in blood.
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 2; ++row) mottle(p, boxCell(s.torso, col, row), coat, 80, 14, dice);
  const QRectF front = boxCell(s.torso, 0, 0);
  p.setBrush(QColor(150, 145, 130));
  p.drawRect(QRectF(front.center().x() - 0.8, front.top() + 8, 1.6, front.height() - 8));
  p.setBrush(QColor(120, 120, 125));
  for (int i = 0; i < 4; ++i)
    p.drawEllipse(QPointF(front.center().x() + 3, front.top() + 12 + i * 9.5), 1.3, 1.3);
  // Same colour as skin, so a V of bare neck shows at the collar.
  p.setBrush(QColor(118, 146, 98));
  QPolygonF collar;
  collar << QPointF(front.center().x() - 8, front.top()) << QPointF(front.center().x() + 8, front.top())
         << QPointF(front.center().x(), front.top() + 10);
  p.drawPolygon(collar);
  p.setBrush(QColor(30, 90, 170));
  p.drawRect(QRectF(front.left() + 5, front.top() + 12, 8, 3));  // a pen in the breast pocket
  // The pocket is outlined only: the pen is set and the brush removed, then the pen is cleared
  // again for the fills that follow.
  p.setPen(QColor(150, 145, 130));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(front.left() + 4, front.top() + 14, 11, 9));
  p.setPen(Qt::NoPen);
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 2; ++row) splatter(p, boxCell(s.torso, col, row), blood, 7, dice);

  // Sleeves are coat; forearms and hands bare, torn flesh.
  mottle(p, s.upperArm, coat, 60, 14, dice);
  splatter(p, s.upperArm, blood, 6, dice);
  mottle(p, s.forearm, skin, 60, 20, dice);
  splatter(p, s.forearm, QColor(110, 20, 16), 5, dice);
  mottle(p, s.hand, skin.darker(110), 40, 16, dice);
  mottle(p, s.neck, skin, 20, 16, dice);

  // Trousers, ragged at the shins where the skin shows.
  mottle(p, s.pelvis, trousers, 50, 12, dice);
  p.setBrush(QColor(40, 30, 20));
  p.drawRect(QRectF(s.pelvis.left(), s.pelvis.top() + 2, s.pelvis.width(), 4));  // belt
  mottle(p, s.thigh, trousers, 50, 12, dice);
  mottle(p, s.shin, trousers, 50, 12, dice);
  p.setBrush(skin);
  // Skin patches sit 2 to 12 pixels above the shin area's bottom edge, giving torn trouser hems.
  for (int i = 0; i < 6; ++i)
    p.drawEllipse(QPointF(s.shin.left() + dice.unit() * s.shin.width(), s.shin.bottom() - dice.range(2, 12)),
                  dice.range(3, 7), dice.range(2, 5));
  splatter(p, s.thigh, blood, 3, dice);
  mottle(p, s.foot, QColor(60, 40, 28), 30, 12, dice);
}

}  // namespace

// The callback returns posed vertices for each clip and frame. Walk spreads one full gait cycle
// over its 8 frames, pain and death use the frame as a table index, and every other clip goes to
// filler with its frame count from kClips.
ModelArt makeZombie() {
  return assembleModel<SkinAreas, Parts>(
      "models/zombie/zombie.md2", "models/zombie/doctorblood3.pcx", 256, kClips,
      [](const Mesh& mesh, const Parts& parts, int clip, int k) {
        switch (clip) {
          case kWalk:
            return pose(mesh, parts, walking(2.0f * kPi * static_cast<float>(k) / 8.0f));
          case kPain:
            return pose(mesh, parts, pain(k));
          case kDeath:
            return pose(mesh, parts, death(k));
          default:
            return pose(mesh, parts, filler(clip, k, kClips[clip].frames));
        }
      });
}

}  // namespace vex::artgen

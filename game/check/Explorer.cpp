#include "game/check/Explorer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/GameplayTables.h"
#include "game/PlayerMotion.h"
#include "game/StairFaces.h"

namespace vex::check {

namespace {

// The eight steps to a neighbour, in lattice columns and rows.
constexpr std::array<std::array<int, 2>, 8> kSteps{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

// How a place was reached: 1..8 a step (kSteps index + 1), kSeed where a search
// began; kPassedThrough marks a place the player cannot stand on.
constexpr std::uint8_t kSeed = 9;
constexpr std::uint8_t kPassedThrough = 0x10;
constexpr std::uint8_t kFromOpenGround = 0x20;  // the step left a stretch of open ground
constexpr std::uint8_t kHowMask = 0x0F;

// Every eye height the game sees at the start and outside the stairs.
constexpr float kStartEye = 40.0f;
// The first step from the start lands within this reach of it, unswept.
constexpr float kFirstStepReach = 9.9f;

// A probe reaches 10 units along x and z from the eye, and no further.
constexpr double kProbeReach = 10;
constexpr double kMargin = 1;

// Between these eye heights every probe runs between 0 and 100 in height, so
// walls and doors (0 to 100 high), the outer walls (110) and the ground (0)
// meet a probe or not whatever the eye height is. Other things (raised
// floors, stairs, boxes, the finish block) make a place sensitive.
constexpr float kLowestPlainEye = 35.5f;
constexpr float kHighestPlainEye = 79.5f;

// The eye heights a place is reached with in one search, at most: the first
// ones, in the order of the search. Every stair band gives each place it
// holds its own eye height, and a player leaving a band sideways keeps it, so
// a level of many stairs over raised floors could give each place of the
// level a hundred; past this many a place is not entered again. Here the
// check can miss a way (it never finds one that is not there).
constexpr std::uint8_t kMostEyesAtAPlace = 2;

}  // namespace

// A place's key in the search: the lattice point and the eye height's index.
std::uint64_t keyOf(int point, std::uint16_t eye) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(point)) << 16) | eye;
}

struct Explorer::Search {
  struct Node {
    std::uint8_t how = 0;
    std::uint16_t fromEye = 0;
  };
  explicit Search(std::size_t points) : used(points, 0), eyes(points * kSlots), slots(points * kSlots) {}
  // The node of a place, or none.
  const Node* find(int point, std::uint16_t eye) const {
    if (const auto k = slotOf(point, eye)) return &slots[*k];
    if (overflow.empty()) return nullptr;
    const auto it = overflow.find(keyOf(point, eye));
    return it == overflow.end() ? nullptr : &it->second;
  }
  // The node of a place, made when it has none.
  Node& add(int point, std::uint16_t eye) {
    if (const auto k = slotOf(point, eye)) return slots[*k];
    const auto p = static_cast<std::size_t>(point);
    if (used[p] == kSlots) return overflow[keyOf(point, eye)];
    const std::size_t k = p * kSlots + used[p]++;
    eyes[k] = eye;
    return slots[k];
  }
  std::optional<std::size_t> slotOf(int point, std::uint16_t eye) const {
    const auto p = static_cast<std::size_t>(point);
    for (std::size_t k = p * kSlots; k < p * kSlots + used[p]; ++k) {
      if (eyes[k] == eye) return k;
    }
    return std::nullopt;
  }

  // A search stands on a place with at most kMostEyesAtAPlace eye heights, so
  // the places are kept beside their lattice point; the seeds, which are
  // visited whatever the count, may need the overflow.
  static constexpr std::size_t kSlots = kMostEyesAtAPlace;
  std::vector<std::uint8_t> used;
  std::vector<std::uint16_t> eyes;
  std::vector<Node> slots;
  std::unordered_map<std::uint64_t, Node> overflow;

  std::unordered_map<std::uint64_t, int> entries;  // (open ground, eye) -> where it was entered
  std::unordered_map<int, bool> groundsMarked;     // open ground already marked as reached
  std::optional<State> finish;
  std::array<std::optional<State>, kDoorSlots> trigger;
  std::vector<std::uint8_t>* reached = nullptr;
  bool stop = false;
};

Explorer::Explorer(const LevelData& level, tv::TTVScene& scene, std::array<tv::TTVMesh*, kDoorSlots> doors,
                   bool shortcuts)
    : level_(level), scene_(scene), doors_(doors), lattice_(level.levelSize), shortcuts_(shortcuts) {
  classifyPoints();
}

void Explorer::markSensitive(float west, float east, float south, float north) {
  const double reach = kProbeReach + kMargin;
  auto [c0, c1] = lattice_.columnsBetween(west - reach, east + reach);
  auto [r0, r1] = lattice_.rowsBetween(south - reach, north + reach);
  if (!std::isfinite(west) || !std::isfinite(east) || !std::isfinite(south) || !std::isfinite(north)) {
    c0 = r0 = 0;
    c1 = r1 = lattice_.side() - 1;
  }
  for (int j = r0; j <= r1; ++j)
    for (int i = c0; i <= c1; ++i) sensitive_[static_cast<std::size_t>(lattice_.index(i, j))] = 1;
}

void Explorer::classifyPoints() {
  const std::size_t n = lattice_.size();
  sensitive_.assign(n, 0);
  freeCache_.assign(n, -1);
  memoHead_.assign(n, -1);
  memoSlot_.assign(n * kMemoSlots, kNoMemo);
  bandEyeIndex_.assign(n, -1);
  groundOf_.assign(n, -2);
  bandEye_.assign(n, std::numeric_limits<float>::quiet_NaN());
  bandMask_.assign(n, 0);
  triggerMask_.assign(n, 0);
  finish_.assign(n, 0);
  // The stair bands, slot by slot so that the highest slot holding a point
  // gives its eye height, as stairEyeHeightAt does; only the points of the
  // cells around a stair can lie in its band.
  for (std::size_t s = 0; s < kStairSlots; ++s) {
    if (level_.stairCode[s] <= 0) continue;
    const float sx = level_.stairX[s], sz = level_.stairZ[s];
    const auto [c0, c1] = lattice_.columnsBetween(double{sx} - kCellSize, double{sx} + 2 * kCellSize);
    const auto [r0, r1] = lattice_.rowsBetween(double{sz} - 2 * kCellSize, double{sz} + kCellSize);
    for (int j = r0; j <= r1; ++j) {
      for (int i = c0; i <= c1; ++i) {
        const auto p = static_cast<std::size_t>(lattice_.index(i, j));
        const auto eye = stairEyeHeight(level_.stairCode[s], sx, sz, lattice_.xOf(i), lattice_.zOf(j));
        if (!eye) continue;
        bandEye_[p] = *eye;
        bandMask_[p] = static_cast<std::uint8_t>(bandMask_[p] | (1u << s));
      }
    }
  }
  for (std::size_t p = 0; p < n; ++p) {
    const float x = lattice_.x(static_cast<int>(p));
    const float z = lattice_.z(static_cast<int>(p));
    for (std::size_t d = 0; d < kDoorSlots; ++d) {
      if (level_.doorDir[d] > 0 && onTrigger(level_.triggerPos[d].x, level_.triggerPos[d].z, x, z))
        triggerMask_[p] = static_cast<std::uint8_t>(triggerMask_[p] | (1u << d));
    }
    finish_[p] = atFinish(level_.finishPos.x, level_.finishPos.z, x, z) ? 1 : 0;
  }
  // What a probe meets at a height that depends on the eye.
  for (int k = 0; k < kCellCount; ++k) {
    if (level_.grid[static_cast<std::size_t>(k)] <= 19) continue;
    const CellPos cell = cellOf(k);
    const CellRect r = cellRect(cell.row, cell.column, level_.levelSize);
    markSensitive(r.west, r.east, r.south, r.north);
  }
  for (std::size_t s = 0; s < kStairSlots; ++s) {
    if (level_.stairCode[s] <= 0) continue;
    const auto face = stairFace(level_.stairCode[s], level_.stairX[s], level_.stairZ[s]);
    if (!face) continue;
    float w = (*face)[0].x, e = w, so = (*face)[0].z, no = so;
    for (const Vec3& c : *face) {
      w = std::min(w, c.x);
      e = std::max(e, c.x);
      so = std::min(so, c.z);
      no = std::max(no, c.z);
    }
    markSensitive(w, e, so, no);
  }
  for (const Vec3& box : level_.boxPos) markSensitive(box.x + 25, box.x + 75, box.z - 75, box.z - 25);
  const Vec3& f = level_.finishPos;
  markSensitive(f.x - 50, f.x + 50, f.z - 50, f.z + 50);
}

std::uint16_t Explorer::eyeIndex(float eye) {
  const auto it = eyeIndex_.find(eye);
  if (it != eyeIndex_.end()) return it->second;
  const auto index = static_cast<std::uint16_t>(eyes_.size());
  eyes_.push_back(eye);
  eyeIndex_.emplace(eye, index);
  return index;
}

bool Explorer::probesMeet(int point, float eye) {
  const Vec3 at{lattice_.x(point), eye, lattice_.z(point)};
  return shortcuts_ ? anyProbeMeetsLevelAt(scene_, at) : probesMeetLevelAt(scene_, hit_, at);
}

bool Explorer::free(int point, std::uint16_t eyeAt) {
  const auto p = static_cast<std::size_t>(point);
  const float eye = eyes_[eyeAt];
  if (sensitive_[p] == 0 && eye > kLowestPlainEye && eye < kHighestPlainEye) {
    if (freeCache_[p] < 0) freeCache_[p] = probesMeet(point, eye) ? 0 : 1;
    return freeCache_[p] == 1;
  }
  // Up to eight steps land on a place at the same eye height, and every search
  // after a door opens comes by again: probed once. The first few answers at a
  // place are kept beside it, the rest in a list.
  const std::size_t first = p * kMemoSlots;
  std::size_t k = first;
  for (; k < first + kMemoSlots && memoSlot_[k] != kNoMemo; ++k) {
    if ((memoSlot_[k] >> 1) == eyeAt) return (memoSlot_[k] & 1u) != 0;
  }
  for (int m = memoHead_[p]; m >= 0; m = memo_[static_cast<std::size_t>(m)].next) {
    const Memo& known = memo_[static_cast<std::size_t>(m)];
    if (known.eye == eyeAt) return known.free;
  }
  const bool isFree = !probesMeet(point, eye);
  if (k < first + kMemoSlots) {
    memoSlot_[k] = (std::uint32_t{eyeAt} << 1) | (isFree ? 1u : 0u);
  } else {
    memo_.push_back({eyeAt, isFree, memoHead_[p]});
    memoHead_[p] = static_cast<int>(memo_.size() - 1);
  }
  return isFree;
}

std::uint16_t Explorer::bandEyeIndex(int point) {
  const auto p = static_cast<std::size_t>(point);
  if (bandEyeIndex_[p] < 0) bandEyeIndex_[p] = eyeIndex(bandEye_[p]);
  return static_cast<std::uint16_t>(bandEyeIndex_[p]);
}

std::vector<Explorer::State> Explorer::startSeeds(Vec3 from, float firstEye) {
  std::vector<State> seeds;
  const std::uint16_t first = eyeIndex(firstEye);
  for (const int p : lattice_.pointsNear(from.x, from.z, kFirstStepReach)) {
    if (!free(p, first)) continue;
    const float band = bandEye_[static_cast<std::size_t>(p)];
    seeds.push_back({p, eyeIndex(std::isnan(band) ? firstEye : band)});
  }
  return seeds;
}

bool Explorer::plainEye(float eye) const {
  return eye > kLowestPlainEye && eye < kHighestPlainEye;
}

int Explorer::openGroundOf(int point) {
  const auto p = static_cast<std::size_t>(point);
  if (groundOf_[p] == -2) labelOpenGround(point);
  return groundOf_[p];
}

// Flood-fills the open ground around the point and lists its exits. A step
// onto a place of open ground that a probe meets is never taken at an
// ordinary eye height, so it is no exit.
void Explorer::labelOpenGround(int point) {
  const std::uint16_t plain = eyeIndex(kStartEye);  // any ordinary eye height gives the same answer
  auto open = [this, plain](int q) {
    const auto i = static_cast<std::size_t>(q);
    return sensitive_[i] == 0 && std::isnan(bandEye_[i]) && free(q, plain);
  };
  auto plainBlocked = [this, plain](int q) {
    const auto i = static_cast<std::size_t>(q);
    return sensitive_[i] == 0 && std::isnan(bandEye_[i]) && !free(q, plain);
  };
  if (!open(point)) {
    groundOf_[static_cast<std::size_t>(point)] = -1;
    return;
  }
  const int id = static_cast<int>(grounds_.size());
  grounds_.emplace_back();
  OpenGround& ground = grounds_.back();
  groundOf_[static_cast<std::size_t>(point)] = id;
  ground.points.push_back(point);
  for (std::size_t head = 0; head < ground.points.size(); ++head) {
    const int at = ground.points[head];
    const auto a = static_cast<std::size_t>(at);
    if (finish_[a] != 0 && !ground.finish) ground.finish = at;
    for (std::size_t d = 0; d < kDoorSlots; ++d) {
      if ((triggerMask_[a] & (1u << d)) != 0 && !ground.trigger[d]) ground.trigger[d] = at;
    }
    const int i = lattice_.column(at), j = lattice_.row(at);
    for (std::size_t k = 0; k < kSteps.size(); ++k) {
      const int ni = i + kSteps[k][0], nj = j + kSteps[k][1];
      if (!lattice_.inside(ni, nj)) continue;
      const int next = lattice_.index(ni, nj);
      const auto n = static_cast<std::size_t>(next);
      if (groundOf_[n] == id) continue;
      if (open(next)) {
        groundOf_[n] = id;
        ground.points.push_back(next);
      } else if (!plainBlocked(next)) {
        ground.exits.push_back({at, next, static_cast<std::uint8_t>(k + 1)});
      } else {
        groundOf_[n] = -1;
      }
    }
  }
}

std::vector<int> Explorer::walkWithin(int ground, int from, int to) const {
  std::unordered_map<int, int> cameFrom{{from, from}};
  std::vector<int> queue{from};
  for (std::size_t head = 0; head < queue.size() && !cameFrom.count(to); ++head) {
    const int at = queue[head];
    const int i = lattice_.column(at), j = lattice_.row(at);
    for (const auto& step : kSteps) {
      const int ni = i + step[0], nj = j + step[1];
      if (!lattice_.inside(ni, nj)) continue;
      const int next = lattice_.index(ni, nj);
      if (groundOf_[static_cast<std::size_t>(next)] != ground || cameFrom.count(next)) continue;
      cameFrom.emplace(next, at);
      queue.push_back(next);
    }
  }
  std::vector<int> way;
  if (!cameFrom.count(to)) return way;
  for (int at = to; at != from; at = cameFrom.at(at)) way.push_back(at);
  return {way.rbegin(), way.rend()};
}

void Explorer::search(const std::vector<State>& seeds, Search& s, int stopAtTrigger) {
  std::vector<State> queue;
  // The eye heights a place is stood on with are bounded (see kMostEyesAtAPlace).
  std::vector<std::uint8_t> eyesAt(lattice_.size(), 0);
  auto crowded = [&](int point) { return eyesAt[static_cast<std::size_t>(point)] >= kMostEyesAtAPlace; };
  auto noteTrigger = [&](int point, State at) {
    for (std::size_t d = 0; d < kDoorSlots; ++d) {
      if ((triggerMask_[static_cast<std::size_t>(point)] & (1u << d)) == 0 || s.trigger[d]) continue;
      s.trigger[d] = at;
      if (static_cast<int>(d) == stopAtTrigger) s.stop = true;
    }
  };
  // Reaches a place after a step that landed free: records how, notes the
  // finish and triggers, and queues the place when the player can stand there.
  auto visit = [&](State at, std::uint8_t how, std::uint16_t before) {
    const auto p = static_cast<std::size_t>(at.point);
    ++places_;
    ++eyesAt[p];
    auto& node = s.add(at.point, at.eye);
    node.fromEye = before;
    if (finish_[p] != 0 && !s.finish) s.finish = at;
    const bool landedAtThisEye = (how & kHowMask) != kSeed && at.eye == before;
    if (!landedAtThisEye && !free(at.point, at.eye)) {
      node.how = static_cast<std::uint8_t>(how | kPassedThrough);
      return;
    }
    node.how = how;
    (*s.reached)[p] = 1;
    noteTrigger(at.point, at);
    queue.push_back(at);
  };
  // A place counts as seen too where its stretch of open ground was entered
  // with this eye height.
  auto seen = [&](int point, std::uint16_t eye) {
    if (s.find(point, eye) != nullptr) return true;
    const int ground = groundOf_[static_cast<std::size_t>(point)];
    return ground >= 0 && s.entries.count(keyOf(ground, eye)) != 0;
  };
  // The whole stretch of open ground at this eye height, and its exits.
  auto enterOpenGround = [&](int ground, State at) {
    const std::uint64_t key = keyOf(ground, at.eye);
    if (s.entries.count(key)) return;
    s.entries.emplace(key, at.point);
    const OpenGround& g = grounds_[static_cast<std::size_t>(ground)];
    if (!s.groundsMarked[ground]) {
      s.groundsMarked[ground] = true;
      for (const int q : g.points) (*s.reached)[static_cast<std::size_t>(q)] = 1;
      places_ += g.points.size();
    }
    if (g.finish && !s.finish) s.finish = State{*g.finish, at.eye};
    for (std::size_t d = 0; d < kDoorSlots; ++d) {
      if (g.trigger[d]) noteTrigger(*g.trigger[d], State{*g.trigger[d], at.eye});
    }
    for (std::size_t e = 0; e < g.exits.size() && !s.stop; ++e) {
      const Exit exit = grounds_[static_cast<std::size_t>(ground)].exits[e];
      const float band = bandEye_[static_cast<std::size_t>(exit.to)];
      const std::uint16_t after = std::isnan(band) ? at.eye : bandEyeIndex(exit.to);
      if (seen(exit.to, after) || crowded(exit.to) || !free(exit.to, at.eye)) continue;
      visit({exit.to, after}, static_cast<std::uint8_t>(exit.step | kFromOpenGround), at.eye);
    }
  };

  for (const State& seed : seeds) {
    if (!seen(seed.point, seed.eye)) visit(seed, kSeed, seed.eye);
  }
  for (std::size_t head = 0; head < queue.size() && !s.stop; ++head) {
    const State at = queue[head];
    const float eye = eyes_[at.eye];
    if (plainEye(eye)) {
      const int ground = openGroundOf(at.point);
      if (ground >= 0) {
        enterOpenGround(ground, at);
        continue;
      }
    }
    const int i = lattice_.column(at.point);
    const int j = lattice_.row(at.point);
    for (std::size_t k = 0; k < kSteps.size(); ++k) {
      const int ni = i + kSteps[k][0];
      const int nj = j + kSteps[k][1];
      if (!lattice_.inside(ni, nj)) continue;
      const int next = lattice_.index(ni, nj);
      const float band = bandEye_[static_cast<std::size_t>(next)];
      const std::uint16_t afterIndex = std::isnan(band) ? at.eye : bandEyeIndex(next);
      if (seen(next, afterIndex) || crowded(next)) continue;
      if (!free(next, at.eye)) continue;
      visit({next, afterIndex}, static_cast<std::uint8_t>(k + 1), at.eye);
    }
  }
}

std::vector<RoutePoint> Explorer::pathTo(const Search& s, State goal) {
  std::vector<int> back;  // lattice points, last first
  State at = goal;
  while (true) {
    const Search::Node* node = s.find(at.point, at.eye);
    if (node == nullptr) {
      // A place of open ground reached with the whole stretch: walk there from
      // where the stretch was entered.
      const int ground = groundOf_[static_cast<std::size_t>(at.point)];
      const auto entry = s.entries.find(keyOf(ground, at.eye));
      if (ground < 0 || entry == s.entries.end()) break;
      const auto way = walkWithin(ground, entry->second, at.point);
      back.insert(back.end(), way.rbegin(), way.rend());
      at.point = entry->second;
      continue;
    }
    back.push_back(at.point);
    const std::uint8_t how = node->how & kHowMask;
    if (how == kSeed || how == 0) break;
    const auto& step = kSteps[how - 1u];
    const int before = lattice_.index(lattice_.column(at.point) - step[0], lattice_.row(at.point) - step[1]);
    const std::uint16_t eyeBefore = node->fromEye;
    if ((node->how & kFromOpenGround) != 0) {
      // Left open ground: walk from where it was entered to the exit.
      const int ground = groundOf_[static_cast<std::size_t>(before)];
      const auto entry = s.entries.find(keyOf(ground, eyeBefore));
      if (ground < 0 || entry == s.entries.end()) break;
      const auto way = walkWithin(ground, entry->second, before);
      back.insert(back.end(), way.rbegin(), way.rend());
      at = State{entry->second, eyeBefore};
      continue;
    }
    at = State{before, eyeBefore};
  }
  std::vector<RoutePoint> route;
  for (auto it = back.rbegin(); it != back.rend(); ++it)
    route.push_back({lattice_.x(*it), lattice_.z(*it), 0});
  return route;
}

void Explorer::openDoor(std::size_t slot, float drop) {
  tv::TTVMesh* door = doors_[slot];
  if (door == nullptr) return;
  door->MoveMesh(0, -drop, 0);
  // The door stays where it is until the next door: indexed with the level.
  if (shortcuts_) scene_.SettleMovedMeshes();
  // Only the probes that can reach the door's panel may answer otherwise now:
  // the places within the probes' reach of it (it sinks straight down, so it
  // stands over the same ground before and after). Where its bounds are not
  // finite, and the plain way, every answer is forgotten.
  const std::vector<tv::Face> faces = door->Faces();
  const Vec3 at = door->Position();
  double west = std::numeric_limits<double>::infinity(), east = -west, south = west, north = -west;
  for (const tv::Face& face : faces) {
    for (const Vec3& c : face.corner) {
      west = std::min(west, double{c.x} + at.x);
      east = std::max(east, double{c.x} + at.x);
      south = std::min(south, double{c.z} + at.z);
      north = std::max(north, double{c.z} + at.z);
    }
  }
  const double reach = kProbeReach + kMargin;
  auto [c0, c1] = lattice_.columnsBetween(west - reach, east + reach);
  auto [r0, r1] = lattice_.rowsBetween(south - reach, north + reach);
  if (!shortcuts_ || !std::isfinite(west) || !std::isfinite(east) || !std::isfinite(south) ||
      !std::isfinite(north)) {
    c0 = r0 = 0;
    c1 = r1 = lattice_.side() - 1;
  }
  for (int j = r0; j <= r1; ++j) {
    for (int i = c0; i <= c1; ++i) {
      const auto p = static_cast<std::size_t>(lattice_.index(i, j));
      freeCache_[p] = -1;
      memoHead_[p] = -1;
      std::fill_n(memoSlot_.begin() + static_cast<std::ptrdiff_t>(p * kMemoSlots), kMemoSlots, kNoMemo);
    }
  }
  // Open ground may join up or part where the door stands: labelled afresh.
  std::fill(groundOf_.begin(), groundOf_.end(), -2);
  grounds_.clear();
}

Exploration Explorer::run() {
  Exploration out;
  out.reached.assign(lattice_.size(), 0);
  std::vector<RoutePoint> legs;
  const Vec3 start{level_.startPos.x, kStartEye, level_.startPos.z};
  std::vector<State> seeds = startSeeds(start, kStartEye);
  if (seeds.empty()) {
    out.startStuck = true;
    // Standing still on a place the probes meet sends the player to the
    // back-off point, which no key has set yet: the middle of the world.
    if (probesMeetLevelAt(scene_, hit_, start)) {
      legs.push_back({start.x, start.z, 1});
      const auto eye = stairEyeHeightAt(level_, 0, 0);
      seeds = startSeeds(Vec3{0, eye.value_or(kStartEye), 0}, eye.value_or(kStartEye));
    }
  }
  // The first frame wins where the player can stand at the start.
  if (atFinish(level_.finishPos.x, level_.finishPos.z, start.x, start.z) &&
      !probesMeetLevelAt(scene_, hit_, start)) {
    out.finishReached = true;
    out.route = {{start.x, start.z, 1}};
  }

  while (true) {
    lastSeeds_ = seeds;
    Search s(lattice_.size());
    s.reached = &out.reached;
    search(seeds, s);
    if (s.finish && !out.finishReached) {
      out.finishReached = true;
      out.route = legs;
      const auto last = pathTo(s, *s.finish);
      out.route.insert(out.route.end(), last.begin(), last.end());
    }
    // A door without a panel needs no opening; the first door whose trigger
    // can be stood on is opened, and the search begins again from its trigger.
    std::optional<std::size_t> next;
    for (std::size_t d = 0; d < kDoorSlots; ++d) {
      if (opened_[d] || !s.trigger[d]) continue;
      if (doors_[d] == nullptr) {
        opened_[d] = true;
        continue;
      }
      if (!next) next = d;
    }
    if (!next) break;
    State trigger = *s.trigger[*next];
    const auto way = pathTo(s, trigger);
    legs.insert(legs.end(), way.begin(), way.end());
    legs.back().waitFrames = kOpenFrames;
    openDoor(*next, static_cast<float>(kOpenFrames));
    opened_[*next] = true;
    // The other triggers this search found are visited in turn, each by a
    // search that stops at it, before the next whole search.
    for (std::size_t d = 0; d < kDoorSlots; ++d) {
      if (opened_[d] || !s.trigger[d]) continue;
      std::vector<std::uint8_t> passed(lattice_.size(), 0);
      Search leg(lattice_.size());
      leg.reached = &passed;
      search({trigger}, leg, static_cast<int>(d));
      if (!leg.trigger[d]) continue;
      const auto onward = pathTo(leg, *leg.trigger[d]);
      legs.insert(legs.end(), onward.begin(), onward.end());
      legs.back().waitFrames = kOpenFrames;
      openDoor(d, static_cast<float>(kOpenFrames));
      opened_[d] = true;
      trigger = *leg.trigger[d];
    }
    seeds = {trigger};
  }
  out.opened = opened_;
  out.places = places_;
  return out;
}

bool Explorer::triggerReachableThroughOwnDoor(std::size_t slot) {
  if (doors_[slot] == nullptr || opened_[slot]) return false;
  openDoor(slot, static_cast<float>(kOpenFrames));
  std::vector<std::uint8_t> reached(lattice_.size(), 0);
  Search s(lattice_.size());
  s.reached = &reached;
  search(lastSeeds_, s, static_cast<int>(slot));
  openDoor(slot, -static_cast<float>(kOpenFrames));
  return s.trigger[slot].has_value();
}

}  // namespace vex::check

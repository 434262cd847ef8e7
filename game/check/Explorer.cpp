#include "game/check/Explorer.h"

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

bool sameFloat(float a, float b) {
  return a == b;
}

}  // namespace

struct Explorer::Search {
  std::vector<std::vector<std::uint8_t>> how;       // per eye height, per point; 0: not reached
  std::vector<std::vector<std::uint16_t>> fromEye;  // the eye height before the step
  std::optional<State> finish;
  std::array<std::optional<State>, kDoorSlots> trigger;
  std::vector<std::uint8_t>* reached = nullptr;
  bool stop = false;
};

Explorer::Explorer(const LevelData& level, tv::TTVScene& scene, std::array<tv::TTVMesh*, kDoorSlots> doors)
    : level_(level), scene_(scene), doors_(doors), lattice_(level.levelSize) {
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
  bandEye_.assign(n, std::numeric_limits<float>::quiet_NaN());
  bandMask_.assign(n, 0);
  triggerMask_.assign(n, 0);
  finish_.assign(n, 0);
  for (std::size_t p = 0; p < n; ++p) {
    const float x = lattice_.x(static_cast<int>(p));
    const float z = lattice_.z(static_cast<int>(p));
    if (const auto eye = stairEyeHeightAt(level_, x, z)) bandEye_[p] = *eye;
    for (std::size_t s = 0; s < kStairSlots; ++s) {
      if (level_.stairCode[s] > 0 &&
          stairEyeHeight(level_.stairCode[s], level_.stairX[s], level_.stairZ[s], x, z))
        bandMask_[p] = static_cast<std::uint8_t>(bandMask_[p] | (1u << s));
    }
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
  return probesMeetLevelAt(scene_, hit_, Vec3{lattice_.x(point), eye, lattice_.z(point)});
}

bool Explorer::free(int point, float eye) {
  const auto p = static_cast<std::size_t>(point);
  if (sensitive_[p] == 0 && eye > kLowestPlainEye && eye < kHighestPlainEye) {
    if (freeCache_[p] < 0) freeCache_[p] = probesMeet(point, eye) ? 0 : 1;
    return freeCache_[p] == 1;
  }
  return !probesMeet(point, eye);
}

std::vector<Explorer::State> Explorer::startSeeds(Vec3 from, float firstEye) {
  std::vector<State> seeds;
  for (const int p : lattice_.pointsNear(from.x, from.z, kFirstStepReach)) {
    if (!free(p, firstEye)) continue;
    const float band = bandEye_[static_cast<std::size_t>(p)];
    seeds.push_back({p, eyeIndex(std::isnan(band) ? firstEye : band)});
  }
  return seeds;
}

void Explorer::search(const std::vector<State>& seeds, Search& s, int stopAtTrigger) {
  const std::size_t n = lattice_.size();
  std::vector<State> queue;
  // Reaches a place after a step that landed free: records how, notes the
  // finish and triggers, and queues the place when the player can stand there.
  auto visit = [&](State at, std::uint8_t how, std::uint16_t before) {
    if (s.how.size() <= at.eye) {
      s.how.resize(at.eye + std::size_t{1});
      s.fromEye.resize(at.eye + std::size_t{1});
    }
    if (s.how[at.eye].empty()) {
      s.how[at.eye].assign(n, 0);
      s.fromEye[at.eye].assign(n, 0);
    }
    const auto p = static_cast<std::size_t>(at.point);
    ++places_;
    s.fromEye[at.eye][p] = before;
    if (finish_[p] != 0 && !s.finish) s.finish = at;
    const bool stands = (how != kSeed && at.eye == before) || free(at.point, eyes_[at.eye]);
    if (!stands) {
      s.how[at.eye][p] = static_cast<std::uint8_t>(how | kPassedThrough);
      return;
    }
    s.how[at.eye][p] = how;
    (*s.reached)[p] = 1;
    for (std::size_t d = 0; d < kDoorSlots; ++d) {
      if ((triggerMask_[p] & (1u << d)) == 0 || s.trigger[d]) continue;
      s.trigger[d] = at;
      if (static_cast<int>(d) == stopAtTrigger) s.stop = true;
    }
    queue.push_back(at);
  };
  auto seen = [&](int point, std::uint16_t eye) {
    return s.how.size() > eye && !s.how[eye].empty() && s.how[eye][static_cast<std::size_t>(point)] != 0;
  };

  for (const State& seed : seeds) {
    if (!seen(seed.point, seed.eye)) visit(seed, kSeed, seed.eye);
  }
  for (std::size_t head = 0; head < queue.size() && !s.stop; ++head) {
    const State at = queue[head];
    const float eye = eyes_[at.eye];
    const int i = lattice_.column(at.point);
    const int j = lattice_.row(at.point);
    for (std::size_t k = 0; k < kSteps.size(); ++k) {
      const int ni = i + kSteps[k][0];
      const int nj = j + kSteps[k][1];
      if (!lattice_.inside(ni, nj)) continue;
      const int next = lattice_.index(ni, nj);
      const float band = bandEye_[static_cast<std::size_t>(next)];
      const float after = std::isnan(band) ? eye : band;
      const std::uint16_t afterIndex = sameFloat(after, eye) ? at.eye : eyeIndex(after);
      if (seen(next, afterIndex)) continue;
      if (!free(next, eye)) continue;
      visit({next, afterIndex}, static_cast<std::uint8_t>(k + 1), at.eye);
    }
  }
}

std::vector<RoutePoint> Explorer::pathTo(const Search& s, State goal) const {
  std::vector<RoutePoint> back;
  State at = goal;
  while (true) {
    const auto p = static_cast<std::size_t>(at.point);
    back.push_back({lattice_.x(at.point), lattice_.z(at.point), 0});
    const std::uint8_t how = s.how[at.eye][p] & kHowMask;
    if (how == kSeed || how == 0) break;
    const auto& step = kSteps[how - 1u];
    const int i = lattice_.column(at.point) - step[0];
    const int j = lattice_.row(at.point) - step[1];
    at = State{lattice_.index(i, j), s.fromEye[at.eye][p]};
  }
  return {back.rbegin(), back.rend()};
}

void Explorer::openDoor(std::size_t slot, float drop) {
  tv::TTVMesh* door = doors_[slot];
  if (door == nullptr) return;
  door->MoveMesh(0, -drop, 0);
  const Vec3& at = level_.doorPos[slot];
  const double reach = kProbeReach + kMargin;
  auto [c0, c1] = lattice_.columnsBetween(at.x - reach, at.x + 100 + reach);
  auto [r0, r1] = lattice_.rowsBetween(at.z - 100 - reach, at.z + reach);
  if (!std::isfinite(at.x) || !std::isfinite(at.z)) {
    c0 = r0 = 0;
    c1 = r1 = lattice_.side() - 1;
  }
  for (int j = r0; j <= r1; ++j)
    for (int i = c0; i <= c1; ++i) freeCache_[static_cast<std::size_t>(lattice_.index(i, j))] = -1;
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
  if (atFinish(level_.finishPos.x, level_.finishPos.z, start.x, start.z)) out.finishReached = true;

  while (true) {
    lastSeeds_ = seeds;
    Search s;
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
    const State trigger = *s.trigger[*next];
    const auto way = pathTo(s, trigger);
    legs.insert(legs.end(), way.begin(), way.end());
    legs.back().waitFrames = kOpenFrames;
    openDoor(*next, static_cast<float>(kOpenFrames));
    opened_[*next] = true;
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
  Search s;
  s.reached = &reached;
  search(lastSeeds_, s, static_cast<int>(slot));
  openDoor(slot, -static_cast<float>(kOpenFrames));
  return s.trigger[slot].has_value();
}

}  // namespace vex::check

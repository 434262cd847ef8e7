#pragma once
// The exploration behind the level check: the player's reachable places on a
// lattice (see Lattice.h), with the eye height each was reached at, on the
// level's own world, opening a door whenever its trigger can be stood on.
//
// A step goes from a place to one of its eight lattice neighbours, as one
// frame of walking does; the game probes such a step only where it lands,
// at the eye height the player had before it, and the step is taken when no
// probe meets the level (otherwise the back-off returns the player to where
// the step began). After the step the stairs set the eye height. A place
// whose own eye height lets a probe meet the level is passed through but not
// stood on: the next frame that does not step on sends the player back, so
// the exploration takes no step from it, and a trigger there does not count.
//
// Open ground is explored once for all ordinary eye heights: where nothing
// but walls, doors and the ground lies within the probes' reach, and the eye
// is between 35.5 and 79.5, every probe runs between 0 and 100 in height, so
// whether it meets a wall or door does not depend on the eye height. Such
// places that join up form a stretch of open ground; a player who enters it
// with such an eye height can stand anywhere on it with that height, and
// leaves it by its exits, the steps onto the places around it.
//
// What the probes answered at a place and eye height is kept for the whole
// run. Sinking a door changes the answers only where a probe can reach the
// door's panel, within 10 units of it along x and z, so only the places
// there are probed again in the searches after it opens (CheckOptions lets
// the tests compare this with forgetting every answer).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/check/Lattice.h"
#include "game/check/LevelCheck.h"
#include "game/engine/EngineTypes.h"
#include "game/engine/TTVMesh.h"
#include "game/engine/TTVScene.h"
#include "level/LevelData.h"

namespace vex::check {

// What the exploration found.
struct Exploration {
  std::vector<std::uint8_t> reached;  // lattice points stood on, any eye height
  bool startStuck = false;            // no first step away from the start is free
  bool finishReached = false;
  std::vector<RoutePoint> route;          // to the finish, when reached
  std::array<bool, kDoorSlots> opened{};  // doors whose trigger was stood on
  std::size_t places = 0;                 // places with eye heights visited
};

class Explorer {
 public:
  // How far an opened door is sunk: the frames the route waits on its trigger.
  static constexpr int kOpenFrames = 200;

  // `shortcuts`: see CheckOptions.
  Explorer(const LevelData& level, tv::TTVScene& scene, std::array<tv::TTVMesh*, kDoorSlots> doors,
           bool shortcuts = true);

  Exploration run();
  // Whether the trigger of `slot` can be stood on once its own door is open
  // (with the doors the run opened): the door opens only from behind itself.
  bool triggerReachableThroughOwnDoor(std::size_t slot);

  const Lattice& lattice() const { return lattice_; }
  // Stair slots (bit s-1) whose band holds the point.
  std::uint8_t bandsAt(int point) const { return bandMask_[static_cast<std::size_t>(point)]; }
  // Door slots (bit s-1) whose trigger holds the point.
  std::uint8_t triggersAt(int point) const { return triggerMask_[static_cast<std::size_t>(point)]; }

 private:
  struct State {
    int point = 0;
    std::uint16_t eye = 0;
  };
  struct Search;
  struct Exit {
    int from = 0;  // a place of the open ground
    int to = 0;    // the place around it that the step lands on
    std::uint8_t step = 0;
  };
  struct OpenGround {
    std::vector<int> points;
    std::vector<Exit> exits;
    std::optional<int> finish;                           // a place on the finish square
    std::array<std::optional<int>, kDoorSlots> trigger;  // a place on each trigger
  };

  void classifyPoints();
  void markSensitive(float west, float east, float south, float north);
  std::uint16_t eyeIndex(float eye);
  bool probesMeet(int point, float eye);
  bool free(int point, std::uint16_t eye);  // eye: an index into eyes_
  std::uint16_t bandEyeIndex(int point);    // the index of the eye height its stair band gives
  std::vector<State> startSeeds(Vec3 from, float firstEye);
  // Breadth-first from the seeds; stops early once a point on the trigger of
  // `stopAtTrigger` (0-based) is stood on.
  void search(const std::vector<State>& seeds, Search& s, int stopAtTrigger = -1);
  std::vector<RoutePoint> pathTo(const Search& s, State goal);
  void openDoor(std::size_t slot, float drop);
  bool plainEye(float eye) const;
  // The open ground the point belongs to (labelled on first need), or -1.
  int openGroundOf(int point);
  void labelOpenGround(int point);
  // The steps from `from` to `to` within one stretch of open ground.
  std::vector<int> walkWithin(int ground, int from, int to) const;

  const LevelData& level_;
  tv::TTVScene& scene_;
  std::array<tv::TTVMesh*, kDoorSlots> doors_;
  Lattice lattice_;
  tv::HitInfo hit_;
  bool shortcuts_ = true;
  std::vector<std::uint8_t> sensitive_;  // a probe may meet something whose height matters
  std::vector<std::int8_t> freeCache_;   // -1 unknown; for points that are not sensitive
  std::vector<float> bandEye_;           // NaN outside every band
  std::vector<std::uint8_t> bandMask_;
  std::vector<std::uint8_t> triggerMask_;
  std::vector<std::uint8_t> finish_;
  std::vector<float> eyes_;
  std::unordered_map<float, std::uint16_t> eyeIndex_;
  // Sensitive places: what the probes answered at each eye height, the first
  // kMemoSlots beside the point, further ones in a list (the head's index
  // into memo_, -1 none).
  struct Memo {
    std::uint16_t eye = 0;
    bool free = false;
    int next = -1;
  };
  static constexpr std::size_t kMemoSlots = 4;
  static constexpr std::uint32_t kNoMemo = 0xFFFFFFFF;
  std::vector<std::uint32_t> memoSlot_;  // kMemoSlots a point: eye index * 2 + free, or kNoMemo
  std::vector<int> memoHead_;
  std::vector<Memo> memo_;
  std::vector<std::int32_t> bandEyeIndex_;  // -1 not looked up yet
  std::vector<int> groundOf_;               // -2 not labelled yet, -1 none
  std::vector<OpenGround> grounds_;
  std::vector<State> lastSeeds_;
  std::array<bool, kDoorSlots> opened_{};
  std::size_t places_ = 0;
};

}  // namespace vex::check

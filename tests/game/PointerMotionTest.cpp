// Mouse motion between the game's looks at the pointer: putting the pointer
// back in the middle is no motion, and no motion is lost to it.

#include <gtest/gtest.h>

#include <vector>

#include "game/PointerMotion.h"

namespace vex {
namespace {

// One step of a frame: the pointer seen at `at`, then put at `to` (a look
// when `to` is not set).
struct Event {
  PointerPoint at;
  bool put = false;
  PointerPoint to{};
};

struct Case {
  const char* name;
  std::vector<Event> events;
  std::vector<PointerPoint> looks;  // what each look measures
};

TEST(PointerMotion, measuresEveryMoveOnceWhateverThePutsBetween) {
  const Case cases[] = {
      {"a plain move", {{{130, 95}}, {{130, 95}}}, {{30, -5}, {0, 0}}},
      {"a put is no motion", {{{100, 100}, true, {500, 300}}, {{500, 300}}}, {{0, 0}}},
      // The mouse moved after the frame's look and before the put: it counts
      // in the next look, with what it did after the put.
      {"a move before the put", {{{160, 100}, true, {500, 300}}, {{505, 298}}}, {{65, -2}}},
      {"moves around two puts",
       {{{110, 100}, true, {50, 50}}, {{53, 50}, true, {50, 50}}, {{50, 51}}, {{47, 51}}},
       {{13, 1}, {-3, 0}}},
  };
  for (const Case& c : cases) {
    PointerMotion motion;
    motion.reset({100, 100});
    std::vector<PointerPoint> measured;
    for (const Event& e : c.events) {
      if (e.put)
        motion.put(e.at, e.to);
      else
        measured.push_back(motion.look(e.at));
    }
    ASSERT_EQ(measured.size(), c.looks.size()) << c.name;
    for (std::size_t i = 0; i < measured.size(); ++i) {
      EXPECT_EQ(measured[i].x, c.looks[i].x) << c.name << ", look " << i + 1;
      EXPECT_EQ(measured[i].y, c.looks[i].y) << c.name << ", look " << i + 1;
    }
  }
}

TEST(PointerMotion, resetDropsWhatWasPending) {
  PointerMotion motion;
  motion.reset({0, 0});
  motion.put({40, 0}, {10, 10});
  motion.reset({10, 10});
  const PointerPoint delta = motion.look({12, 10});
  EXPECT_EQ(delta.x, 2);
  EXPECT_EQ(delta.y, 0);
}

}  // namespace
}  // namespace vex

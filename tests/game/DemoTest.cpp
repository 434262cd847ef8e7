// Demo files: reading, writing, and what a broken file does.

#include "game/Demo.h"

#include <gtest/gtest.h>

#include <random>

namespace vex {
namespace {

// A frame line has six space-separated fields: frame time, comma-separated scan codes, mouse dx,
// mouse dy, button 1 (0 or 1) and wheel count.
TEST(DemoReader, readsTheExampleLine) {
  const Demo demo = readDemo("vexhold-demo 1\n16.667 200,203 4 -2 1 0\n");
  ASSERT_FALSE(demo.error) << *demo.error;
  ASSERT_EQ(demo.frames.size(), 1u);
  const DemoFrame& f = demo.frames[0];
  EXPECT_EQ(f.frameTime, 16.667f);
  EXPECT_TRUE(f.keys.test(200));
  EXPECT_TRUE(f.keys.test(203));
  EXPECT_EQ(f.keys.count(), 2u);
  EXPECT_EQ(f.mouseDX, 4);
  EXPECT_EQ(f.mouseDY, -2);
  EXPECT_TRUE(f.button1);
  EXPECT_EQ(f.wheel, 0);
}

TEST(DemoReader, dashMeansNoKeysAndCrLfIsAccepted) {
  // "-" stands for an empty key set, and CR before each LF is accepted. A negative wheel count is
  // kept as given.
  const Demo demo = readDemo("vexhold-demo 1\r\n10 - 0 0 0 -3\r\n5.5 1 0 0 0 -3\r\n");
  ASSERT_FALSE(demo.error) << *demo.error;
  ASSERT_EQ(demo.frames.size(), 2u);
  EXPECT_TRUE(demo.frames[0].keys.none());
  EXPECT_EQ(demo.frames[0].wheel, -3);
  EXPECT_TRUE(demo.frames[1].keys.test(1));
}

TEST(DemoReader, aMalformedLineStopsWithItsNumberAndKeepsTheFramesBefore) {
  struct Case {
    const char* line;
    const char* reason;
  };
  for (const Case& c :
       {Case{"16 200 1 1 1", "expected 6 fields, found 5"}, Case{"x 200 1 1 1 0", "bad frame time"},
        Case{"-1 200 1 1 1 0", "bad frame time"}, Case{"nan - 0 0 0 0", "bad frame time"},
        Case{"1e3 - 0 0 0 0", "bad frame time"}, Case{"99999 - 0 0 0 0", "bad frame time"},
        Case{"16 256 0 0 0 0", "bad scan codes"}, Case{"16 200,,203 0 0 0 0", "bad scan codes"},
        Case{"16 -5 0 0 0 0", "bad scan codes"}, Case{"16 200, 0 0 0 0", "bad scan codes"},
        Case{"16 - 1.5 0 0 0", "bad mouse motion"}, Case{"16 - 0 99999999 0 0", "bad mouse motion"},
        Case{"16 - 0 0 2 0", "bad button"}, Case{"16 - 0 0 1 12345678901", "bad wheel count"},
        Case{"", "expected 6 fields, found 0"}}) {
    const Demo demo = readDemo(std::string("vexhold-demo 1\n10 - 0 0 0 0\n") + c.line + "\n10 - 0 0 0 0\n");
    ASSERT_TRUE(demo.error) << c.line;
    EXPECT_EQ(*demo.error, std::string("demo line 3: ") + c.reason) << c.line;
    EXPECT_EQ(demo.frames.size(), 1u) << c.line;
  }
}

TEST(DemoReader, headerIsRequired) {
  // A file that does not start with the exact version-1 header gives no frames, even when every
  // later line is a valid frame.
  EXPECT_EQ(*readDemo("").error, "demo line 1: empty file");
  EXPECT_EQ(*readDemo("vexhold-demo 2\n10 - 0 0 0 0\n").error, "demo line 1: expected \"vexhold-demo 1\"");
  EXPECT_TRUE(readDemo("10 - 0 0 0 0\n").frames.empty());
}

TEST(DemoReader, overlongLineIsRefused) {
  // With the leading "10 " and the trailing fields, the line is well over kDemoMaxLineLength
  // characters, so it is refused before any field is parsed.
  const std::string line = "10 " + std::string(kDemoMaxLineLength, '1') + " 0 0 0 0";
  const Demo demo = readDemo("vexhold-demo 1\n" + line + "\n");
  EXPECT_EQ(*demo.error, "demo line 2: line too long");
}

TEST(DemoWriter, roundTripsEveryField) {
  std::mt19937 gen(7);
  std::vector<DemoFrame> frames;
  for (int i = 0; i < 500; ++i) {
    DemoFrame f;
    // The frame times have arbitrary float bits. Comparing for equality after the round trip
    // therefore needs the writer to print enough digits to restore each float exactly.
    f.frameTime = std::uniform_real_distribution<float>(0.0f, 100.0f)(gen);
    for (int k = 0; k < 4; ++k) f.keys.set(gen() % 256);
    f.mouseDX = std::uniform_int_distribution<int>(-kDemoMaxMouseMotion, kDemoMaxMouseMotion)(gen);
    f.mouseDY = std::uniform_int_distribution<int>(-500, 500)(gen);
    f.button1 = gen() % 2 == 1;
    f.wheel = std::uniform_int_distribution<int>(-kDemoMaxWheel, kDemoMaxWheel)(gen);
    frames.push_back(f);
  }
  // An all-default frame is added so the round trip also covers the empty key set and zero values.
  frames.push_back(DemoFrame{});
  const std::string text = writeDemo(frames);
  EXPECT_EQ(text.substr(0, 15), "vexhold-demo 1\n");
  const Demo back = readDemo(text);
  ASSERT_FALSE(back.error) << *back.error;
  EXPECT_EQ(back.frames, frames);
}

TEST(DemoWriter, lineLayout) {
  DemoFrame f;
  f.frameTime = 16.5f;
  // The keys are set out of order, but the line lists them in ascending order. An empty frame
  // prints its time as "0" and its keys as "-".
  f.keys.set(203);
  f.keys.set(200);
  f.mouseDX = 4;
  f.mouseDY = -2;
  f.button1 = true;
  f.wheel = 3;
  EXPECT_EQ(writeDemoLine(f), "16.5 200,203 4 -2 1 3");
  EXPECT_EQ(writeDemoLine(DemoFrame{}), "0 - 0 0 0 0");
}

// Random bytes, random mutations of a good demo: the reader stops cleanly.
TEST(DemoReader, fuzzedInputNeverBreaksIt) {
  std::mt19937 gen(11);
  const std::string good = "vexhold-demo 1\n16.667 200,203 4 -2 1 0\n10 - 0 0 0 1\n";
  for (int round = 0; round < 3000; ++round) {
    std::string text = good;
    // Each round makes 1 to 6 edits: inserting, deleting or replacing a random byte. Positions run
    // up to one past the end, so an insert can append.
    const int edits = 1 + static_cast<int>(gen() % 6);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = gen() % (text.size() + 1);
      switch (gen() % 3) {
        case 0:
          text.insert(at, 1, static_cast<char>(gen() % 256));
          break;
        case 1:
          if (at < text.size()) text.erase(at, 1);
          break;
        default:
          if (at < text.size()) text[at] = static_cast<char>(gen() % 256);
      }
    }
    const Demo demo = readDemo(text);
    // The good text has two frames, and a mutated one yields at most three. Every frame the reader
    // keeps has a finite time within 0 to kDemoMaxFrameTime.
    EXPECT_LE(demo.frames.size(), 3u);
    for (const DemoFrame& f : demo.frames) {
      EXPECT_TRUE(std::isfinite(f.frameTime));
      EXPECT_GE(f.frameTime, 0.0f);
      EXPECT_LE(f.frameTime, kDemoMaxFrameTime);
    }
  }
}

}  // namespace
}  // namespace vex

/*
 * Checks the FFmpeg-backed decoder against music that writeSineMusic writes into a TempFolder for
 * each test. A test either decodes a whole file with decodeWholeFile or opens a decoder with
 * openFfmpegDecoder and pulls samples from it in chunks. Lengths are measured in frames at
 * kSampleRate, whatever rate the file was written at. Damaged, cut, oversized, mislabelled and
 * playlist files are made by rewriting the bytes of a good file, and each must give bounded music
 * or a non-empty error text.
 */
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "MusicFixtures.h"
#include "TempFolder.h"
#include "platform/audio/AudioDecoder.h"

namespace vex::audio {
namespace {

using vex::testing::MusicKind;
using vex::testing::TempFolder;
using vex::testing::writeSineMusic;

// Encoders add a little delay and padding; the decoded length may differ from
// the written one by a few frames of the codec, never by more.
constexpr double kLengthTolerance = 0.1;

// Largest absolute sample. Widening to int first means -32768 gives 32768 without overflowing an
// int16_t.
int peak(const DecodedMusic& music) {
  int top = 0;
  for (std::int16_t s : music.samples) top = std::max(top, std::abs(static_cast<int>(s)));
  return top;
}

// One row of the parameterised length test; name becomes both the test's suffix and the file's
// stem.
struct LengthCase {
  const char* name;
  MusicKind kind;
  double seconds;
  int rate;
  int channels;
};

class DecodedLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(DecodedLength, matchesTheWrittenMusicAtTheFixedRate) {
  const LengthCase& c = GetParam();
  TempFolder folder;
  // The kind alone picks the extension, so a WMA case must keep MusicKind::Wma to get a .wma file.
  const auto file = folder / (std::string(c.name) + (c.kind == MusicKind::Mp3 ? ".mp3" : ".wma"));
  ASSERT_EQ(writeSineMusic(file, c.kind, c.seconds, c.rate, c.channels), "");

  const DecodedMusic music = decodeWholeFile(file);
  EXPECT_EQ(music.error, "");
  // Samples come interleaved, so a count that is not a multiple of kChannels would mean a torn
  // last frame.
  EXPECT_EQ(music.samples.size() % kChannels, 0u);
  // Frames are counted at kSampleRate, so the 22050 Hz case for 1.5 s must still come out near 1.5
  // s once resampled.
  const double seconds = static_cast<double>(music.frames()) / kSampleRate;
  EXPECT_NEAR(seconds, c.seconds, kLengthTolerance) << music.frames() << " frames";
  // A sine of amplitude one half, not silence and not clipped noise.
  EXPECT_GT(peak(music), 32767 * 4 / 10);
  EXPECT_LT(peak(music), 32767 * 7 / 10);
}

INSTANTIATE_TEST_SUITE_P(Music, DecodedLength,
                         ::testing::Values(LengthCase{"mp3Stereo", MusicKind::Mp3, 2.0, 44100, 2},
                                           LengthCase{"wmaStereo", MusicKind::Wma, 2.0, 44100, 2},
                                           LengthCase{"mp3MonoHalfRate", MusicKind::Mp3, 1.5, 22050, 1},
                                           LengthCase{"wmaMono48k", MusicKind::Wma, 1.0, 48000, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

// A file written with one channel must come out with two equal samples per frame.
TEST(FfmpegDecoder, monoMusicIsCopiedToBothChannels) {
  TempFolder folder;
  ASSERT_EQ(writeSineMusic(folder / "mono.mp3", MusicKind::Mp3, 1.0, 44100, 1), "");
  const DecodedMusic music = decodeWholeFile(folder / "mono.mp3");
  ASSERT_GT(music.frames(), 1000u);
  // Every 97th frame is sampled. Frame f sits at indices 2f and 2f+1.
  for (std::size_t f = 0; f < music.frames(); f += 97)
    ASSERT_EQ(music.samples[2 * f], music.samples[2 * f + 1]) << "frame " << f;
}

TEST(FfmpegDecoder, smallChunksGiveTheSameMusicAsOneWholeDecode) {
  TempFolder folder;
  ASSERT_EQ(writeSineMusic(folder / "a.wma", MusicKind::Wma, 1.0), "");
  const DecodedMusic whole = decodeWholeFile(folder / "a.wma");
  OpenResult opened = openFfmpegDecoder(folder / "a.wma");
  ASSERT_TRUE(opened.decoder) << opened.error;
  std::vector<std::int16_t> pieces;
  // Keeps asking for 333 at a time until decode reports nothing more. The chunks must add up to
  // the same samples as one whole decode, so anything lost or repeated at a chunk boundary fails.
  while (opened.decoder->decode(pieces, 333) > 0) {
  }
  EXPECT_TRUE(opened.decoder->finished());
  EXPECT_EQ(pieces, whole.samples);
}

TEST(FfmpegDecoder, announcesTheDuration) {
  TempFolder folder;
  ASSERT_EQ(writeSineMusic(folder / "d.mp3", MusicKind::Mp3, 3.0), "");
  OpenResult opened = openFfmpegDecoder(folder / "d.mp3");
  ASSERT_TRUE(opened.decoder);
  EXPECT_NEAR(opened.decoder->durationSeconds(), 3.0, 0.2);
}

// The error text is compared exactly, so a change in its wording breaks this test.
TEST(FfmpegDecoder, missingFileIsNotFound) {
  TempFolder folder;
  const OpenResult opened = openFfmpegDecoder(folder / "nothing.mp3");
  EXPECT_FALSE(opened.decoder);
  EXPECT_EQ(opened.error, "file not found");
}

TEST(FfmpegDecoder, brokenFilesAreRefusedWithAReason) {
  TempFolder folder;
  const std::pair<const char*, std::string> broken[] = {
      {"empty.mp3", ""},
      {"text.mp3", "this is not music at all\r\n"},
      {"zeros.wma", std::string(5000, '\0')},
      {"fakeheader.mp3", std::string("ID3\x04\x00\x00\x7f\x7f\x7f\x7f", 10) + std::string(300, 'x')},
  };
  // Each entry is written under its name and decoded whole.
  for (const auto& [name, bytes] : broken) {
    TempFolder::writeBytes(folder / name, bytes);
    const DecodedMusic music = decodeWholeFile(folder / name);
    // Nothing playable comes out, and the reason is given.
    EXPECT_EQ(music.frames(), 0u) << name;
    EXPECT_NE(music.error, "") << name;
  }
}

TEST(FfmpegDecoder, garbageInTheMiddleKeepsTheMusicAroundIt) {
  TempFolder folder;
  ASSERT_EQ(writeSineMusic(folder / "ok.mp3", MusicKind::Mp3, 2.0), "");
  std::string bytes = TempFolder::readBytes(folder / "ok.mp3");
  // Overwrites the stretch from one third to one half of the file with a repeating byte pattern.
  for (std::size_t i = bytes.size() / 3; i < bytes.size() / 2; ++i) bytes[i] = static_cast<char>(i * 37);
  TempFolder::writeBytes(folder / "damaged.mp3", bytes);
  const DecodedMusic music = decodeWholeFile(folder / "damaged.mp3");
  // The music before and after the damage must still come out: more than half a second but less
  // than three seconds from a 2 s file.
  EXPECT_GT(music.frames(), static_cast<std::size_t>(kSampleRate) / 2);
  EXPECT_LT(music.frames(), static_cast<std::size_t>(kSampleRate) * 3);
}

TEST(FfmpegDecoder, aCutOffFileGivesWhatItHolds) {
  TempFolder folder;
  ASSERT_EQ(writeSineMusic(folder / "ok.wma", MusicKind::Wma, 2.0), "");
  const std::string bytes = TempFolder::readBytes(folder / "ok.wma");
  // Keeps only the first half of the bytes.
  TempFolder::writeBytes(folder / "half.wma", bytes.substr(0, bytes.size() / 2));
  const DecodedMusic music = decodeWholeFile(folder / "half.wma");
  EXPECT_GT(music.frames(), 0u);
  EXPECT_LT(music.frames(), static_cast<std::size_t>(kSampleRate) * 2);
}

// Damage of every kind, at many places: each file decodes to something
// bounded or is refused with a reason, and nothing crashes or hangs.
TEST(FfmpegDecoder, damagedCopiesNeverCrashOrRunLong) {
  TempFolder folder;
  for (const auto kind : {MusicKind::Mp3, MusicKind::Wma}) {
    const auto good = folder / (kind == MusicKind::Mp3 ? "g.mp3" : "g.wma");
    ASSERT_EQ(writeSineMusic(good, kind, 1.0), "");
    const std::string bytes = TempFolder::readBytes(good);
    for (int variant = 0; variant < 24; ++variant) {
      std::string damaged = bytes;
      // The damage moves through the file in 24 steps. Variant 0 cuts at offset 0, so it is an
      // empty file.
      const std::size_t at = bytes.size() * static_cast<std::size_t>(variant) / 24;
      if (variant % 3 == 0)
        damaged.resize(at);  // cut off
      else if (variant % 3 == 1)
        for (std::size_t i = at; i < std::min(bytes.size(), at + 64); ++i) damaged[i] = '\xff';  // smeared
      else
        for (std::size_t i = at; i < bytes.size(); i += 97) damaged[i] ^= 0x5a;  // scattered bit errors
      const auto file = folder / ("damaged" + std::to_string(variant) + good.extension().string());
      TempFolder::writeBytes(file, damaged);
      const DecodedMusic music = decodeWholeFile(file);
      // A 1 s file may never grow beyond 2 s of output, however it is damaged.
      EXPECT_LE(music.frames(), static_cast<std::size_t>(kSampleRate) * 2) << file;
      // A decode that yields nothing must say why.
      if (music.frames() == 0) {
        EXPECT_NE(music.error, "") << file;
      }
    }
  }
}

TEST(FfmpegDecoder, tooLargeFilesAreRefusedBeforeDecoding) {
  TempFolder folder;
  ASSERT_EQ(writeSineMusic(folder / "big.mp3", MusicKind::Mp3, 1.0), "");
  // Even a 1 s MP3 is far larger than 100 bytes, so open must refuse it on size alone.
  const OpenResult opened = openFfmpegDecoder(folder / "big.mp3", DecodeLimits{.maxFileBytes = 100});
  EXPECT_FALSE(opened.decoder);
  EXPECT_NE(opened.error.find("too large"), std::string::npos) << opened.error;
}

// The cap on length holds on what is decoded: decoding stops at it, keeping
// the music before it, and says why.
TEST(FfmpegDecoder, tooLongMusicStopsAtTheCap) {
  TempFolder folder;
  ASSERT_EQ(writeSineMusic(folder / "long.wma", MusicKind::Wma, 3.0), "");
  const DecodedMusic music = decodeWholeFile(folder / "long.wma", DecodeLimits{.maxSeconds = 1.0});
  // The cap at 1 s keeps exactly kSampleRate frames, not the nearest codec frame boundary.
  EXPECT_EQ(music.frames(), static_cast<std::size_t>(kSampleRate));
  EXPECT_EQ(music.error, "music too long (more than 1 s)");
  EXPECT_GT(peak(music), 32767 * 4 / 10);
}

// Overwrites the frame count of an MP3's Xing or Info header, the count from
// which FFmpeg works out the announced length.
bool announceFrames(std::string& mp3, std::uint32_t frames) {
  // After the tag come four flag bytes; bit 0 of the last one marks a four-byte big-endian frame
  // count at at+8. The size check keeps those eight bytes inside the string. For 72000 the bytes
  // written are 00 01 19 40.
  for (const char* tag : {"Xing", "Info"}) {
    const std::size_t at = mp3.find(tag);
    if (at == std::string::npos || at + 12 > mp3.size()) continue;
    // A tag without the frame count field gives up at once rather than trying the other tag.
    if ((static_cast<unsigned char>(mp3[at + 7]) & 1) == 0) return false;  // no frame count field
    for (int i = 0; i < 4; ++i)
      mp3[at + 8 + static_cast<std::size_t>(i)] = static_cast<char>(frames >> (24 - 8 * i));
    return true;
  }
  return false;
}

// A short file whose header announces far more than the cap plays whole.
TEST(FfmpegDecoder, anAnnouncedLengthBeyondTheCapIsNoReasonToRefuse) {
  TempFolder folder;
  ASSERT_EQ(writeSineMusic(folder / "short.mp3", MusicKind::Mp3, 0.4), "");
  std::string bytes = TempFolder::readBytes(folder / "short.mp3");
  ASSERT_TRUE(announceFrames(bytes, 72000));  // 1152 samples each: 1881 s
  TempFolder::writeBytes(folder / "claims-long.mp3", bytes);

  OpenResult opened = openFfmpegDecoder(folder / "claims-long.mp3");
  ASSERT_TRUE(opened.decoder) << opened.error;
  // The announced length follows the rewritten header, yet the decode below must neither refuse
  // nor stop early.
  EXPECT_GT(opened.decoder->durationSeconds(), 1800.0);
  const DecodedMusic music = decodeWholeFile(folder / "claims-long.mp3");
  EXPECT_EQ(music.error, "");
  EXPECT_NEAR(static_cast<double>(music.frames()) / kSampleRate, 0.4, kLengthTolerance);
}

// A playlist or concatenation list dressed up as music names other files (or
// network addresses); the decoder must refuse it instead of reading those.
TEST(FfmpegDecoder, playlistsNamingOtherFilesAreRefused) {
  TempFolder folder;
  const auto real = folder / "real.mp3";
  ASSERT_EQ(writeSineMusic(real, MusicKind::Mp3, 1.0), "");
  // Two HLS lists naming the file by plain path and by file: URL, and a concat list naming it
  // relative to the folder. Each is saved with an .mp3 extension, so the name cannot give it away.
  const std::string lists[] = {
      "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\n" + real.string() + "\n#EXT-X-ENDLIST\n",
      "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\nfile:" + real.string() + "\n#EXT-X-ENDLIST\n",
      "ffconcat version 1.0\nfile real.mp3\n",
  };
  int n = 0;
  for (const std::string& list : lists) {
    const auto file = folder / ("list" + std::to_string(n++) + ".mp3");
    TempFolder::writeBytes(file, list);
    const DecodedMusic music = decodeWholeFile(file);
    EXPECT_EQ(music.frames(), 0u) << list;
    EXPECT_NE(music.error, "") << list;
  }
  // The music the lists name is itself fine.
  EXPECT_GT(decodeWholeFile(real).frames(), 0u);
}

}  // namespace
}  // namespace vex::audio

#pragma once
// The game's three pieces of music, synthesised and encoded under geluid/.

#include "tools/artgen/Synth.h"

namespace vex::artgen {

class ArtSink;

inline constexpr int kMusicSampleRate = 44100;
inline constexpr double kMusicPeak = 0.89;  // of full scale, leaving room for the encoders' ripple

StereoBuffer kyrie();       // slow choral piece in D minor, about 70 s (geluid/kyrie.wma)
StereoBuffer gameTrack();   // driving game track in A minor, about 75 s (geluid/tennis.mp3)
StereoBuffer winFanfare();  // brass fanfare in C major, about 7 s (geluid/win.mp3)

void writeMusic(ArtSink& sink);

}  // namespace vex::artgen

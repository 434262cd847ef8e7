/*
 * Turns clip lists into the model's frames and lists every model. addClips asks the pose function
 * for each frame of each clip in order. firstFrameOf counts frames in that same order.
 */
#include <cstdio>

#include "tools/artgen/models/ModelArt.h"

namespace vex::artgen {

void addClips(Md2Model& model, std::span<const Clip> clips, const PoseFunction& pose) {
  for (std::size_t c = 0; c < clips.size(); ++c) {
    for (int k = 0; k < clips[c].frames; ++k) {
      char digits[12];
      // Frame names are the clip name plus a 1-based, two-digit number, such as walk01.
      std::snprintf(digits, sizeof digits, "%02d", k + 1);
      model.frames.push_back({std::string(clips[c].name) + digits, pose(static_cast<int>(c), k)});
    }
  }
}

// With the chicken's clips, death (1) starts at frame 60 and walk (4) at 60 + 24 + 8 + 12 = 104.
int firstFrameOf(std::span<const Clip> clips, int clip) {
  int first = 0;
  for (int c = 0; c < clip; ++c) first += clips[c].frames;
  return first;
}

std::vector<ModelArt> allModels() {
  std::vector<ModelArt> all;
  all.push_back(makeZombie());
  all.push_back(makeSnake());
  all.push_back(makeChicken());
  all.push_back(makeChainGun());
  all.push_back(makeShotgun());
  all.push_back(makeBlaster());
  return all;
}

}  // namespace vex::artgen

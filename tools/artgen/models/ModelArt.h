#pragma once
// One finished model: its MD2 data, its painted skin and where both go.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QImage>

#include "tools/artgen/models/Md2File.h"
#include "tools/artgen/models/MeshBuilder.h"

namespace vex::artgen {

struct ModelArt {
  std::string modelPath;  // relative to the output directory, "/" separators
  std::string skinPath;   // the same; also the skin name inside the model file
  Md2Model model;
  QImage skin;
};

// One animation: frames named name01, name02, ... so that the name without
// its digits groups them.
struct Clip {
  std::string_view name;
  int frames;
};

// Poses one frame: clip number, frame within the clip -> model-space vertices.
using PoseFunction = std::function<std::vector<V3>(int clip, int frame)>;

// Appends the frames of every clip in order to `model`.
void addClips(Md2Model& model, std::span<const Clip> clips, const PoseFunction& pose);

// Every model is made the same way: its skin laid out in areas, a mesh built
// from parts over those areas, each frame of each clip posed from the mesh,
// and the skin painted. `Areas` and `Parts` are the model's own layout types;
// its buildMesh(areas, parts) and paintSkin(skin, areas) are found beside them.
// poseFrame(mesh, parts, clip, frame) gives one frame's vertices.
template <class Areas, class Parts, class PoseFrame>
ModelArt assembleModel(std::string modelPath, std::string skinPath, int skinSide, std::span<const Clip> clips,
                       PoseFrame poseFrame) {
  ModelArt art;
  art.modelPath = std::move(modelPath);
  art.skinPath = std::move(skinPath);
  const Areas areas;
  Parts parts{};
  const Mesh mesh = buildMesh(areas, parts);
  art.model = md2FromMesh(mesh, art.skinPath);
  addClips(art.model, clips, [&](int clip, int frame) { return poseFrame(mesh, parts, clip, frame); });
  art.skin = QImage(skinSide, skinSide, QImage::Format_RGB32);
  paintSkin(art.skin, areas);
  return art;
}

// The index of the first frame of clip `clip` in the file.
int firstFrameOf(std::span<const Clip> clips, int clip);

ModelArt makeZombie();
ModelArt makeSnake();
ModelArt makeChicken();
ModelArt makeChainGun();
ModelArt makeShotgun();
ModelArt makeBlaster();

// Every model the game reads, in a fixed order.
std::vector<ModelArt> allModels();

}  // namespace vex::artgen

#pragma once
// The state behind one TTVScene: meshes, textures, hit grid, models and camera.
// The scene's handles (meshes, camera, actors) change it through the scene; a
// renderer is handed it as const and only reads it.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/engine/HitGrid.h"
#include "game/engine/Md2Model.h"
#include "game/engine/MeshData.h"
#include "game/engine/TextureRegistry.h"
#include "game/engine/ViewMath.h"

namespace vex::tv {

class TTVEngine;

struct SceneState {
  explicit SceneState(TTVEngine& e) : engine(e) {}

  TTVEngine& engine;
  std::vector<std::unique_ptr<MeshData>> meshes;  // by MeshData::index
  TextureRegistry textures;

  HitGrid grid;
  bool gridCurrent = false;  // false: rebuilt before the next hit test
  std::vector<MeshData*> movingMeshes;

  CameraView camera;

  // Models by normalised file name, shared by every actor that loads them;
  // files that failed are remembered so each is reported once.
  std::map<std::string, std::shared_ptr<const Md2Model>> models;
  std::set<std::string> failedModels;

  // Bumped on any change of faces or their textures, so a renderer knows to
  // upload the geometry again; moves do not count.
  std::uint64_t geometryVersion = 1;

  void geometryChanged() {
    ++geometryVersion;
    gridCurrent = false;
  }
  // A mesh that moves once the grid has indexed it leaves the grid for good and
  // is tested by its current position from then on.
  void meshMoved(MeshData& mesh) {
    if (mesh.moving || !gridCurrent) return;
    mesh.moving = true;
    movingMeshes.push_back(&mesh);
    gridCurrent = false;
  }
  // The meshes as plain pointers, in index order.
  std::vector<MeshData*> meshPointers() const {
    std::vector<MeshData*> out;
    out.reserve(meshes.size());
    for (const auto& m : meshes) out.push_back(m.get());
    return out;
  }
};

}  // namespace vex::tv

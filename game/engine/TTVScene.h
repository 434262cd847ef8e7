#pragma once
// The scene owns every mesh and texture; it answers segment hit tests over
// all its meshes through a uniform grid, so their cost does not grow with the
// number of cells.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/engine/EngineTypes.h"
#include "pictures/Picture.h"

namespace vex::tv {

class TTVEngine;
struct SceneState;

class TTVScene {
 public:
  explicit TTVScene(TTVEngine& engine);
  ~TTVScene();
  TTVScene(const TTVScene&) = delete;
  TTVScene& operator=(const TTVScene&) = delete;

  MeshHandle CreateNamedMesh(std::string_view name);
  // option -1 repeats the picture, 1 clamps it at its edges. Returns the index.
  int LoadTexture(std::string_view file, int option, int unused, std::string_view name);
  void SetViewFrustum(float fovDegrees, float farDistance);
  // Whether the segment meets any face. `info` describes a hit on the segment
  // (the first face found), not necessarily the nearest one.
  bool SceneHitTest(Vec3 from, Vec3 to, HitInfo& info, int, int, bool);
  // The meshes moved since the hit grid indexed them stay where they are now:
  // the grid indexes them again, instead of every hit test trying each of
  // their faces. For a caller that moves a mesh in one go (the level check
  // sinking a door), not for one that moves it every frame.
  void SettleMovedMeshes();
  // Whether any of the segments from `from` to each of `ends` meets a face:
  // the same answer as SceneHitTest on each in turn, with the faces near the
  // segments gathered once for all of them (the player's probes from one eye).
  bool AnySegmentHits(Vec3 from, std::span<const Vec3> ends);

  // A picture made in memory (generated art, tests) under a name; option as for LoadTexture.
  int LoadTextureImage(std::string_view name, pictures::Image image, int option);

  // --- for the engine's other objects and for tests ---
  int TextureIndexOf(std::string_view name) const;  // case-insensitive, -1 if none
  MeshHandle FindMesh(std::string_view name) const;
  std::vector<MeshHandle> Meshes() const;
  TTVEngine& engine();

  // What the scene holds, for the engine's other objects (SceneState.h).
  SceneState& state();

 private:
  std::unique_ptr<SceneState> state_;
  std::vector<std::uint32_t> nearFaces_;  // AnySegmentHits' gathered faces, kept for the next call
};

}  // namespace vex::tv

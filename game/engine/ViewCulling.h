#pragma once
// Which of the meshes asked for this frame are drawn, and in what order: those
// outside the view or hidden behind nearer walls are left out, the rest listed
// per texture nearest first. Plain C++ between the scene and GL, so it is tested
// without a GL context.

#include <cstdint>
#include <utility>
#include <vector>

#include "game/engine/CoarseDepth.h"
#include "game/engine/SceneState.h"
#include "game/engine/SquareTree.h"
#include "game/engine/ViewMath.h"
#include "game/engine/WorldGeometry.h"

namespace vex::tv {

// One draw of many vertex ranges that share a texture.
struct DrawList {
  int texture = -1;
  std::vector<int> first, count;
  int vertices = 0;
};

// Clears `drawn[i]` for each mesh i wholly outside the view (given as the
// view-projection matrix).
void leaveOutOutsideTheView(const WorldGeometry& geometry, const std::vector<Vec3>& positions,
                            const Mat4& viewProjection, std::vector<std::uint8_t>& drawn);

// Per wide flat face of the geometry (WorldGeometry::pieced), the first
// vertices of the squares of it to draw this frame.
using ChosenPieces = std::vector<std::vector<int>>;

// The meshes set in `drawn`, per texture, nearest first, so that the depth
// test turns away hidden pixels before they are shaded. Meshes wider than a
// few cells (the ground, the outer walls) go last: they are behind most
// things. Textures with the most vertices come first. A wide flat face is
// drawn by its squares in `pieces` when given, else whole. `lists` is reused.
void orderFrontToBack(const WorldGeometry& geometry, const std::vector<Vec3>& positions,
                      const std::vector<std::uint8_t>& drawn, Vec3 eye, const ChosenPieces& pieces,
                      std::vector<DrawList>& lists);

// The draw lists of one scene, frame after frame; keeps its buffers between frames.
class ViewCulling {
 public:
  // `queued[i]` is set for each mesh i asked for this frame; `geometry` is the
  // scene's as uploaded. Fills `lists` with what to draw.
  void select(const SceneState& scene, const WorldGeometry& geometry, const std::vector<std::uint8_t>& queued,
              const Mat4& viewProjection, std::vector<DrawList>& lists);
  // The occluders of the last `select`: the nearest meshes' faces.
  const CoarseDepth& occlusion() const { return occlusion_; }
  // Of the last `select`: per mesh, whether it is drawn (asked for, in view
  // and not hidden), and where it stands.
  const std::vector<std::uint8_t>& drawn() const { return visible_; }
  const std::vector<Vec3>& positions() const { return positions_; }

 private:
  void leaveOutHidden(const SceneState& scene, const WorldGeometry& geometry, const Mat4& viewProjection);
  void choosePieces(const WorldGeometry& geometry, const Mat4& viewProjection);
  // Whether face `face` of mesh `mesh` is cut into squares.
  static bool pieced(const WorldGeometry& geometry, std::size_t mesh, std::size_t face);

  std::vector<Vec3> positions_;
  std::vector<std::uint8_t> visible_;  // queued and not hidden behind nearer meshes
  std::vector<std::pair<float, std::size_t>> byDistance_;
  CoarseDepth occlusion_;
  ChosenPieces pieces_;
  std::vector<SquareSight> sights_;
};

}  // namespace vex::tv

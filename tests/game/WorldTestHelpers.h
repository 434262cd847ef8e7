#pragma once
// Reading back what world construction built: mesh names and face corners.

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/GameSession.h"
#include "game/engine/TTVMesh.h"
#include "game/engine/TTVScene.h"

namespace vex::testing {

using Corner = std::tuple<float, float, float>;
using CornerSet = std::multiset<Corner>;

inline CornerSet cornersOf(const tv::Face& face) {
  CornerSet out;
  // A triangle repeats its last corner; a quad has four distinct ones.
  for (const Vec3& c : face.corner) out.insert({c.x, c.y, c.z});
  return out;
}

inline CornerSet cornersOf(std::initializer_list<Vec3> corners) {
  CornerSet out;
  for (const Vec3& c : corners) out.insert({c.x, c.y, c.z});
  return out;
}

// The corner sets of a mesh's faces, in any order.
inline std::multiset<CornerSet> faceCorners(const tv::TTVMesh& mesh) {
  std::multiset<CornerSet> out;
  for (const tv::Face& face : mesh.Faces()) out.insert(cornersOf(face));
  return out;
}

// A vertical wall over (x1, z1)-(x2, z2) from `altitude` up by `height`.
inline CornerSet wallCorners(float x1, float z1, float x2, float z2, float height, float altitude) {
  return cornersOf(
      {{x1, altitude, z1}, {x2, altitude, z2}, {x2, altitude + height, z2}, {x1, altitude + height, z1}});
}

// A horizontal rectangle with opposite corners (x1, z1) and (x2, z2).
inline CornerSet floorCorners(float x1, float z1, float x2, float z2, float altitude) {
  return cornersOf({{x1, altitude, z1}, {x2, altitude, z1}, {x2, altitude, z2}, {x1, altitude, z2}});
}

// Every mesh of the scene by name; a name made twice appears twice.
inline std::multiset<std::string> meshNames(GameSession& session) {
  std::multiset<std::string> out;
  for (tv::MeshHandle handle : session.scene->Meshes()) {
    tv::TTVMesh view(*session.scene);
    view.AttachMesh(handle);
    out.insert(view.Name());
  }
  return out;
}

}  // namespace vex::testing

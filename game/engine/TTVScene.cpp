#include "game/engine/TTVScene.h"

#include <algorithm>
#include <cmath>

#include "common/VecMath.h"
#include "game/engine/Renderer.h"
#include "game/engine/SceneState.h"
#include "game/engine/SegmentTests.h"
#include "game/engine/TTVEngine.h"

namespace vex::tv {

TTVScene::TTVScene(TTVEngine& engine) : state_(std::make_unique<SceneState>(engine)) {}

TTVScene::~TTVScene() {
  if (Renderer* r = state_->engine.renderer()) r->forgetScene(*state_);
}

MeshHandle TTVScene::CreateNamedMesh(std::string_view name) {
  auto mesh = std::make_unique<MeshData>();
  mesh->name = std::string(name);
  mesh->index = static_cast<int>(state_->meshes.size());
  state_->meshes.push_back(std::move(mesh));
  state_->geometryChanged();
  return state_->meshes.back().get();
}

int TTVScene::LoadTexture(std::string_view file, int option, int, std::string_view name) {
  // Faces name textures by index, so a new picture needs no new geometry.
  return state_->textures.load(file, option, name, state_->engine.Files());
}

int TTVScene::LoadTextureImage(std::string_view name, pictures::Image image, int option) {
  return state_->textures.add(name, std::move(image), wrapFromOption(option));
}

void TTVScene::SetViewFrustum(float fovDegrees, float farDistance) {
  // Keep the projection sane whatever arrives: a usable angle, a far plane beyond the near one.
  if (std::isfinite(fovDegrees) && fovDegrees > 1 && fovDegrees < 179) state_->camera.fovDegrees = fovDegrees;
  if (std::isfinite(farDistance) && farDistance > 2) state_->camera.farDistance = farDistance;
}

namespace {

// The faces of the meshes moved since the grid indexed them, where they are now.
std::optional<float> movingMeshHit(const SceneState& s, Vec3 from, Vec3 to) {
  for (const MeshData* mesh : s.movingMeshes) {
    for (const Face& face : mesh->faces) {
      Vec3 corner[4];
      for (int i = 0; i < 4; ++i) corner[i] = face.corner[i] + mesh->position;
      if (const auto hit = segmentQuad(from, to, corner)) return hit;
    }
  }
  return std::nullopt;
}

void makeGridCurrent(SceneState& s) {
  if (s.gridCurrent) return;
  s.grid.build(s.meshPointers());
  s.gridCurrent = true;
}

}  // namespace

// The game only asks whether a segment meets the level, so the search stops
// at the first face it finds: `info` then describes that hit, which is a hit
// on the segment but not necessarily the nearest one.
bool TTVScene::SceneHitTest(Vec3 from, Vec3 to, HitInfo& info, int, int, bool) {
  info = HitInfo{};
  if (!isFinite(from) || !isFinite(to)) return false;
  SceneState& s = *state_;
  makeGridCurrent(s);
  std::optional<float> hit = s.grid.anyHit(from, to);
  if (!hit) hit = movingMeshHit(s, from, to);
  if (!hit) return false;
  info.hit = true;
  info.point = from + (to - from) * *hit;
  info.distance = length(to - from) * *hit;
  return true;
}

bool TTVScene::AnySegmentHits(Vec3 from, std::span<const Vec3> ends) {
  if (ends.empty() || !isFinite(from)) return false;
  SceneState& s = *state_;
  makeGridCurrent(s);
  Vec3 lo = from, hi = from;
  for (const Vec3& end : ends) {
    lo = {std::min(lo.x, end.x), std::min(lo.y, end.y), std::min(lo.z, end.z)};
    hi = {std::max(hi.x, end.x), std::max(hi.y, end.y), std::max(hi.z, end.z)};
  }
  const bool gathered = s.grid.facesNear(lo, hi, nearFaces_);
  // Nothing near and nothing moving: no segment within the box meets a face.
  if (gathered && nearFaces_.empty() && s.movingMeshes.empty()) return false;
  for (const Vec3& to : ends) {
    if (!isFinite(to)) continue;
    if (gathered ? s.grid.anyHitAmong(nearFaces_, from, to) : s.grid.anyHit(from, to).has_value())
      return true;
    if (!s.movingMeshes.empty() && movingMeshHit(s, from, to)) return true;
  }
  return false;
}

void TTVScene::SettleMovedMeshes() {
  SceneState& s = *state_;
  if (s.movingMeshes.empty()) return;
  for (MeshData* mesh : s.movingMeshes) mesh->moving = false;
  s.movingMeshes.clear();
  s.gridCurrent = false;
}

int TTVScene::TextureIndexOf(std::string_view name) const {
  return state_->textures.indexOf(name);
}

MeshHandle TTVScene::FindMesh(std::string_view name) const {
  for (const auto& mesh : state_->meshes)
    if (mesh->name == name) return mesh.get();
  return nullptr;
}

std::vector<MeshHandle> TTVScene::Meshes() const {
  return state_->meshPointers();
}

TTVEngine& TTVScene::engine() {
  return state_->engine;
}

SceneState& TTVScene::state() {
  return *state_;
}

}  // namespace vex::tv

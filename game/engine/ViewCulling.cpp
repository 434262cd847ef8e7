#include "game/engine/ViewCulling.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/VecMath.h"

namespace vex::tv {

namespace {

// The six planes of the view volume, as (a, b, c, d) with a x + b y + c z + d
// >= 0 inside, read off the rows of the view-projection matrix.
struct Frustum {
  float plane[6][4];
  float scale[6];  // the length of each plane's normal
  explicit Frustum(const Mat4& m) {
    for (int i = 0; i < 3; ++i)
      for (int sign = 0; sign < 2; ++sign) {
        float* p = plane[i * 2 + sign];
        const float s = sign == 0 ? 1.0f : -1.0f;
        for (int c = 0; c < 4; ++c) p[c] = m.at(3, c) + s * m.at(i, c);
        scale[i * 2 + sign] = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
      }
  }
  bool outside(Vec3 centre, float radius) const {
    for (int i = 0; i < 6; ++i) {
      const float* p = plane[i];
      if (p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3] < -radius * scale[i]) return true;
    }
    return false;
  }
};

// A square of the ground spanning no more cells of the coarse depth than
// this is not judged by its quarters: what they could leave out is worth
// less than judging them, seen from above a maze, where nearly every square
// is partly hidden.
constexpr int kSmallOnScreen = 16;

// Sets the sight of every smallest square of square (size, row, column) of a
// wide face placed at `place`. A square wholly out of sight, wholly hidden,
// with nothing nearer than it anywhere it may show, or small on the screen
// settles all of them at once; any other is judged by its quarters.
void settleSquares(const PiecedFace& face, Vec3 place, const Frustum& frustum, const CoarseDepth& occlusion,
                   std::vector<SquareSight>& sights, int size, int row, int column) {
  Vec3 lo, hi;
  face.bounds(size, row, column, lo, hi);
  lo = lo + place, hi = hi + place;
  const int span = PiecedFace::kFinest / squaresAcross(size);
  SquareSight settled = SquareSight::Unseen;
  if (!frustum.outside((lo + hi) * 0.5f, length(hi - lo) * 0.5f)) {
    int cells = 0;
    const CoarseDepth::Hiding hiding = occlusion.hiding(lo, hi, &cells);
    if (span > 1 && hiding == CoarseDepth::Hiding::Some && (cells == 0 || cells > kSmallOnScreen)) {
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
          settleSquares(face, place, frustum, occlusion, sights, size + 1, 2 * row + r, 2 * column + c);
      return;
    }
    settled = hiding == CoarseDepth::Hiding::All ? SquareSight::Hidden : SquareSight::MayShow;
  }
  for (int r = row * span; r < (row + 1) * span; ++r)
    for (int c = column * span; c < (column + 1) * span; ++c)
      sights[static_cast<std::size_t>(r * PiecedFace::kFinest + c)] = settled;
}

// The key by which a drawn mesh is ordered: its squared distance from the
// eye; meshes wider than a few cells (the ground, the outer walls) go last.
float drawKey(const WorldGeometry& geometry, const std::vector<Vec3>& positions, std::size_t mesh, Vec3 eye) {
  constexpr float kWide = 250;  // radius beyond which a mesh is drawn after the rest
  if (mesh >= geometry.extents.size() || mesh >= positions.size()) return std::numeric_limits<float>::max();
  const MeshExtent& extent = geometry.extents[mesh];
  if (!(extent.radius < kWide)) return std::numeric_limits<float>::max();
  const Vec3 d = extent.centre + positions[mesh] - eye;
  const float key = dot(d, d);
  return std::isfinite(key) ? key : std::numeric_limits<float>::max();
}

// Per joined rectangle, the key at which it stands in for its faces this
// frame (its nearest face's), or -1 where it does not: every one of its faces
// must be drawn, where it was when joined.
std::vector<float> standInKeys(const WorldGeometry& geometry, const std::vector<Vec3>& positions,
                               const std::vector<std::uint8_t>& drawn, Vec3 eye) {
  std::vector<float> keys(geometry.merged.size(), -1);
  for (std::size_t k = 0; k < geometry.merged.size(); ++k) {
    const MergedFace& merged = geometry.merged[k];
    float nearest = std::numeric_limits<float>::max();
    bool whole = true;
    for (std::size_t i = 0; i < merged.meshes.size() && whole; ++i) {
      const auto mesh = static_cast<std::size_t>(merged.meshes[i]);
      whole = mesh < drawn.size() && drawn[mesh] && mesh < positions.size() &&
              positions[mesh] == merged.placedAt[i];
      if (whole) nearest = std::min(nearest, drawKey(geometry, positions, mesh, eye));
    }
    if (whole) keys[k] = nearest;
  }
  return keys;
}

}  // namespace

void orderFrontToBack(const WorldGeometry& geometry, const std::vector<Vec3>& positions,
                      const std::vector<std::uint8_t>& drawn, Vec3 eye, const ChosenPieces& pieces,
                      std::vector<DrawList>& lists) {
  struct Item {
    float key;
    int first, count;
  };
  std::vector<Item> items;
  const std::vector<float> standIn = standInKeys(geometry, positions, drawn, eye);
  lists.clear();
  std::size_t r = 0;
  const auto& ranges = geometry.ranges;
  while (r < ranges.size()) {
    const int texture = ranges[r].texture;
    items.clear();
    for (; r < ranges.size() && ranges[r].texture == texture; ++r) {
      const auto mesh = static_cast<std::size_t>(ranges[r].mesh);
      if (mesh >= drawn.size() || !drawn[mesh]) continue;
      const auto merged = static_cast<std::size_t>(ranges[r].merged);
      if (ranges[r].merged >= 0 && merged < standIn.size() && standIn[merged] >= 0) {
        // The rectangle's first face lists it; the others are in it.
        if (geometry.merged[merged].meshes.front() == ranges[r].mesh)
          items.push_back({standIn[merged], geometry.merged[merged].firstVertex, 6});
        continue;
      }
      const float key = drawKey(geometry, positions, mesh, eye);
      const auto pieced = static_cast<std::size_t>(ranges[r].pieced);
      if (ranges[r].pieced >= 0 && pieced < pieces.size()) {
        for (const int first : pieces[pieced]) items.push_back({key, first, 6});
      } else {
        items.push_back({key, ranges[r].first, ranges[r].count});
      }
    }
    if (items.empty()) continue;
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
    DrawList list;
    list.texture = texture;
    for (const Item& item : items) {
      // Neighbours in the buffer drawn one after the other become one range.
      if (!list.first.empty() && list.first.back() + list.count.back() == item.first) {
        list.count.back() += item.count;
      } else {
        list.first.push_back(item.first);
        list.count.push_back(item.count);
      }
      list.vertices += item.count;
    }
    lists.push_back(std::move(list));
  }
  std::stable_sort(lists.begin(), lists.end(),
                   [](const DrawList& a, const DrawList& b) { return a.vertices > b.vertices; });
}

void leaveOutOutsideTheView(const WorldGeometry& geometry, const std::vector<Vec3>& positions,
                            const Mat4& viewProjection, std::vector<std::uint8_t>& drawn) {
  const Frustum frustum(viewProjection);
  const auto& extents = geometry.extents;
  for (std::size_t i = 0; i < drawn.size() && i < extents.size() && i < positions.size(); ++i)
    if (drawn[i] && frustum.outside(extents[i].centre + positions[i], extents[i].radius)) drawn[i] = 0;
}

void ViewCulling::select(const SceneState& scene, const WorldGeometry& geometry,
                         const std::vector<std::uint8_t>& queued, const Mat4& viewProjection,
                         std::vector<DrawList>& lists) {
  positions_.resize(scene.meshes.size());
  for (std::size_t i = 0; i < scene.meshes.size(); ++i) positions_[i] = scene.meshes[i]->position;
  visible_.assign(queued.begin(), queued.end());
  leaveOutOutsideTheView(geometry, positions_, viewProjection, visible_);
  leaveOutHidden(scene, geometry, viewProjection);
  choosePieces(geometry, viewProjection);
  orderFrontToBack(geometry, positions_, visible_, scene.camera.eye, pieces_, lists);
}

// Behind the nearest walls of a maze lie most of the level's faces; the
// rasteriser would test every pixel of them against the depth buffer only to
// turn them away. Meshes are taken nearest first: one wholly behind those
// already taken is left out, the others become occluders themselves.
void ViewCulling::leaveOutHidden(const SceneState& scene, const WorldGeometry& geometry,
                                 const Mat4& viewProjection) {
  constexpr std::size_t kMaxOccluderFaces = 16;  // bigger meshes cost more to add than they save
  // The nearest meshes are the largest on the screen, where the seams between
  // walls side by side hide most; joining the seams of all of them would cost
  // more than it saves, seen from above a maze.
  constexpr int kJoinedOccluders = 64;
  int occluders = 0;
  byDistance_.clear();
  const auto& extents = geometry.extents;
  const Vec3 eye = scene.camera.eye;
  for (std::size_t i = 0; i < visible_.size() && i < extents.size() && i < positions_.size(); ++i) {
    if (!visible_[i]) continue;
    const Vec3 d = extents[i].centre + positions_[i] - eye;
    const float key = dot(d, d);
    byDistance_.push_back({std::isfinite(key) ? key : std::numeric_limits<float>::max(), i});
  }
  std::sort(byDistance_.begin(), byDistance_.end());
  occlusion_.clear(viewProjection);
  for (const auto& [key, i] : byDistance_) {
    const Vec3 centre = extents[i].centre + positions_[i];
    const Vec3 reach{extents[i].radius, extents[i].radius, extents[i].radius};
    if (!occlusion_.mayBeVisible(centre - reach, centre + reach)) {
      visible_[i] = 0;
      continue;
    }
    const MeshData& mesh = *scene.meshes[i];
    if (mesh.faces.size() > kMaxOccluderFaces) continue;
    const bool near = ++occluders <= kJoinedOccluders;
    for (std::size_t f = 0; f < mesh.faces.size(); ++f)
      if (!pieced(geometry, i, f)) occlusion_.addFace(mesh.faces[f], mesh.position, near);
  }
}

bool ViewCulling::pieced(const WorldGeometry& geometry, std::size_t mesh, std::size_t face) {
  for (const PiecedFace& p : geometry.pieced)
    if (static_cast<std::size_t>(p.mesh) == mesh && static_cast<std::size_t>(p.meshFace) == face) return true;
  return false;
}

// The ground reaches round the eye, so as a whole it is never hidden, yet
// from inside a maze the walls hide most of it. Its squares are judged from
// the whole down against every other occluder of the frame (settleSquares).
// Judged against itself, a far square would be hidden by the rounding of
// depths that are all but equal; so the ground hides what lies beyond it
// (the sky below the horizon) only once its squares are chosen.
void ViewCulling::choosePieces(const WorldGeometry& geometry, const Mat4& viewProjection) {
  constexpr int kFinest = PiecedFace::kFinest;
  const Frustum frustum(viewProjection);
  pieces_.resize(geometry.pieced.size());
  sights_.resize(static_cast<std::size_t>(kFinest * kFinest));
  for (std::size_t k = 0; k < geometry.pieced.size(); ++k) {
    const PiecedFace& face = geometry.pieced[k];
    std::vector<int>& chosen = pieces_[k];
    chosen.clear();
    const auto mesh = static_cast<std::size_t>(face.mesh);
    if (mesh >= visible_.size() || !visible_[mesh] || mesh >= positions_.size()) continue;
    const Vec3 place = positions_[mesh];
    settleSquares(face, place, frustum, occlusion_, sights_, 0, 0, 0);
    const Vec3 corner[4] = {face.corner[0] + place, face.corner[1] + place, face.corner[2] + place,
                            face.corner[3] + place};
    occlusion_.addQuad(corner);
    chooseSquares(
        PiecedFace::kSizes,
        [&](int row, int column) { return sights_[static_cast<std::size_t>(row * kFinest + column)]; },
        [](int, int, int) { return false; }, [](int, int, int) { return true; },
        [&](int size, int row, int column) {
          chosen.push_back(face.firstVertex + 6 * static_cast<int>(squareOfTree(size, row, column)));
        });
  }
}

}  // namespace vex::tv

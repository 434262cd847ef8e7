// Raised floors side by side joined into larger rectangles, and drawn so only
// where every one of them is drawn.

#include "game/engine/FlatMerging.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "common/VecMath.h"
#include "game/engine/SquareTree.h"
#include "game/engine/ViewCulling.h"

namespace vex::tv {
namespace {

// A cell's floor as the game lays it: corners from north-east round, the
// texture `tiles` times across, in mesh space (the mesh stands at `place`).
Face cellFloor(int texture, float x, float z, float y, float side = 100, float tiles = 1, Vec3 place = {}) {
  Face f;
  f.corner[0] = Vec3{x + side, y, z} - place;
  f.corner[1] = Vec3{x, y, z} - place;
  f.corner[2] = Vec3{x, y, z - side} - place;
  f.corner[3] = Vec3{x + side, y, z - side} - place;
  const float u[4] = {0, tiles, tiles, 0}, v[4] = {0, 0, tiles, tiles};
  std::copy(u, u + 4, f.u);
  std::copy(v, v + 4, f.v);
  f.texture = texture;
  return f;
}

struct Meshes {
  std::vector<std::unique_ptr<MeshData>> owned;
  MeshData& add(std::vector<Face> faces, Vec3 place = {}) {
    owned.push_back(std::make_unique<MeshData>());
    owned.back()->index = static_cast<int>(owned.size()) - 1;
    owned.back()->position = place;
    owned.back()->faces = std::move(faces);
    return *owned.back();
  }
  std::vector<MeshData*> pointers() const {
    std::vector<MeshData*> p;
    for (const auto& m : owned) p.push_back(m.get());
    return p;
  }
};

bool allRepeat(int) {
  return true;
}

const WorldVertex& vertex(const WorldGeometry& g, int index) {
  return g.vertices[static_cast<std::size_t>(index)];
}

// A map of raised floors in patches, one mesh a cell; every other mesh holds
// its face in its own space, placed where the cell lies.
TEST(FlatMerging, floorsSideBySideJoinIntoRectanglesCoveringExactlyThem) {
  const std::vector<std::string> map = {
      "XX.XXX",
      "XX.X..",
      "...X.X",
      "XXXX..",
  };
  Meshes meshes;
  struct Cell {
    int mesh;
    float x, z;
  };
  std::vector<Cell> cells;
  for (std::size_t row = 0; row < map.size(); ++row)
    for (std::size_t column = 0; column < map[row].size(); ++column) {
      if (map[row][column] != 'X') continue;
      const float x = -300 + 100 * float(column), z = 200 - 100 * float(row);
      const Vec3 place = cells.size() % 2 ? Vec3{x, 0, z} : Vec3{};
      cells.push_back({static_cast<int>(meshes.owned.size()), x, z});
      meshes.add({cellFloor(1, x, z, 30, 100, 1, place)}, place);
    }
  const WorldGeometry g = buildWorldGeometry(meshes.pointers(), allRepeat);
  ASSERT_FALSE(g.merged.empty());

  std::vector<int> joinedInto(meshes.owned.size(), -1);
  for (std::size_t k = 0; k < g.merged.size(); ++k) {
    const MergedFace& merged = g.merged[k];
    ASSERT_GE(merged.meshes.size(), 2u);
    ASSERT_EQ(merged.placedAt.size(), merged.meshes.size());
    // Its corners in world space, by the first mesh's place.
    const Vec3 owner = meshes.owned[static_cast<std::size_t>(merged.meshes.front())]->position;
    Vec3 corner[4];
    float u[4], v[4];
    const int order[4] = {0, 1, 2, 5};  // the corners among the two triangles 0 1 2, 0 2 3
    for (int i = 0; i < 4; ++i) {
      const WorldVertex& w = vertex(g, merged.firstVertex + order[i]);
      corner[i] = Vec3{w.x, w.y, w.z} + owner;
      u[i] = w.u, v[i] = w.v;
      EXPECT_EQ(w.mesh, float(merged.meshes.front()));
    }
    const float x0 = std::min(corner[0].x, corner[2].x), x1 = std::max(corner[0].x, corner[2].x);
    const float z0 = std::min(corner[0].z, corner[2].z), z1 = std::max(corner[0].z, corner[2].z);
    EXPECT_FLOAT_EQ((x1 - x0) * (z1 - z0), 100.0f * 100.0f * float(merged.meshes.size()))
        << "no gaps, no overlap";
    for (std::size_t i = 0; i < merged.meshes.size(); ++i) {
      const auto mesh = static_cast<std::size_t>(merged.meshes[i]);
      EXPECT_EQ(joinedInto[mesh], -1) << "a floor joins one rectangle";
      joinedInto[mesh] = static_cast<int>(k);
      EXPECT_EQ(merged.placedAt[i], meshes.owned[mesh]->position);
      // Each corner of the floor lies in the rectangle, where the rectangle's
      // texture coordinates differ from the floor's own by whole repeats.
      const Face& f = meshes.owned[mesh]->faces[0];
      for (int c = 0; c < 4; ++c) {
        const Vec3 p = f.corner[c] + meshes.owned[mesh]->position;
        EXPECT_GE(p.x, x0 - 1e-3f);
        EXPECT_LE(p.x, x1 + 1e-3f);
        EXPECT_GE(p.z, z0 - 1e-3f);
        EXPECT_LE(p.z, z1 + 1e-3f);
        const float s = (p.x - corner[0].x) / (corner[1].x - corner[0].x);
        const float t = (p.z - corner[0].z) / (corner[3].z - corner[0].z);
        const float du = pointAcross(u, s, t) - f.u[c], dv = pointAcross(v, s, t) - f.v[c];
        EXPECT_NEAR(du, std::round(du), 1e-4f);
        EXPECT_NEAR(dv, std::round(dv), 1e-4f);
      }
    }
  }
  // The ranges name the rectangle their floor joined.
  for (const MeshRange& r : g.ranges) EXPECT_EQ(r.merged, joinedInto[static_cast<std::size_t>(r.mesh)]);
  // The floor with no neighbour stays alone; every other has one to join.
  for (const Cell& cell : cells) {
    const bool alone = cell.x == 200 && cell.z == 0;
    EXPECT_EQ(joinedInto[static_cast<std::size_t>(cell.mesh)] == -1, alone) << cell.x << " " << cell.z;
  }
}

// Two floors that would look different joined, or that are not side by side,
// stay apart.
TEST(FlatMerging, floorsThatDifferOrDoNotMeetStayApart) {
  const Face a = cellFloor(1, 0, 0, 30);
  Face tilted = cellFloor(1, 100, 0, 30);
  tilted.corner[0].y = tilted.corner[3].y = 40;
  Face halfRepeat = cellFloor(1, 100, 0, 30);
  for (float& u : halfRepeat.u) u += 0.5f;
  Face turned = cellFloor(1, 100, 0, 30);
  std::swap(turned.u, turned.v);
  Face slanted = cellFloor(1, 100, 0, 30);
  slanted.corner[0].x += 20, slanted.corner[3].x += 20;
  struct Case {
    const char* name;
    std::vector<Face> first, second;
  };
  const Case cases[] = {
      {"another height", {a}, {cellFloor(1, 100, 0, 60)}},
      {"another texture", {a}, {cellFloor(2, 100, 0, 30)}},
      {"a texture that does not repeat", {cellFloor(3, 0, 0, 30)}, {cellFloor(3, 100, 0, 30)}},
      {"half a repeat apart", {a}, {halfRepeat}},
      {"the texture turned", {a}, {turned}},
      {"repeated twice as often", {a}, {cellFloor(1, 100, 0, 30, 100, 2)}},
      {"another size", {a}, {cellFloor(1, 100, 0, 30, 50)}},
      {"a gap between", {a}, {cellFloor(1, 200, 0, 30)}},
      {"touching at a corner", {a}, {cellFloor(1, 100, -100, 30)}},
      {"not flat", {a}, {tilted}},
      {"not a rectangle", {a}, {slanted}},
      {"two floors in one mesh", {a}, {cellFloor(1, 100, 0, 30), cellFloor(1, 300, 0, 30)}},
  };
  for (const Case& c : cases) {
    Meshes meshes;
    meshes.add(c.first);
    meshes.add(c.second);
    const WorldGeometry g = buildWorldGeometry(meshes.pointers(), [](int texture) { return texture != 3; });
    EXPECT_TRUE(g.merged.empty()) << c.name;
    for (const MeshRange& r : g.ranges) EXPECT_EQ(r.merged, -1) << c.name;
  }
  // And a pair alike joins, so the cases above differ in nothing else.
  Meshes alike;
  alike.add({a});
  alike.add({cellFloor(1, 100, 0, 30)});
  EXPECT_EQ(buildWorldGeometry(alike.pointers(), allRepeat).merged.size(), 1u);
  // Without knowing which textures repeat, nothing joins.
  EXPECT_TRUE(buildWorldGeometry(alike.pointers()).merged.empty());
}

// The joined rectangle stands in for its floors only in a frame that draws
// every one of them where it stood when joined.
TEST(FlatMerging, theRectangleIsDrawnOnlyWhereEveryFloorOfItIs) {
  Meshes meshes;
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 2; ++column)
      meshes.add({cellFloor(1, 100.0f * float(column), -100.0f * float(row), 30)});
  const WorldGeometry g = buildWorldGeometry(meshes.pointers(), allRepeat);
  ASSERT_EQ(g.merged.size(), 1u);
  ASSERT_EQ(g.merged[0].meshes.size(), 4u);
  const Vec3 eye{0, 200, -500};
  struct Case {
    const char* name;
    std::vector<std::uint8_t> drawn;
    std::vector<Vec3> positions;
    int vertices;
    bool joined;
  };
  const std::vector<Vec3> still(4);
  const Case cases[] = {
      {"all drawn", {1, 1, 1, 1}, still, 6, true},
      {"one hidden", {1, 0, 1, 1}, still, 18, false},
      {"one moved", {1, 1, 1, 1}, {{}, {}, {0, -5, 0}, {}}, 24, false},
  };
  for (const Case& c : cases) {
    std::vector<DrawList> lists;
    orderFrontToBack(g, c.positions, c.drawn, eye, {}, lists);
    ASSERT_EQ(lists.size(), 1u) << c.name;
    EXPECT_EQ(lists[0].vertices, c.vertices) << c.name;
    const bool joined = lists[0].first == std::vector<int>{g.merged[0].firstVertex};
    EXPECT_EQ(joined, c.joined) << c.name;
  }
}

}  // namespace
}  // namespace vex::tv

/*
 * Builds a small 5 × 5 level, lets startspel build the world, and reads the result back through
 * the scene's meshes with the helpers of WorldTestHelpers.h. The WorldConstruction fixture builds
 * and starts the game in its constructor, so each TEST_F sees a finished world. The stair tests
 * build a fresh game for every table row instead. Corners are compared as multisets of (x, y, z)
 * tuples, so neither face order nor corner order matters. Cells are 100 units wide: cell (row,
 * column) has its north-west corner at x = -L + 100·column, z = L - 100·row.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "WorldTestHelpers.h"

namespace vex::testing {
namespace {

// A 5 x 5 level (L = 250) with one cell of each kind that matters.
LevelData smallFixture() {
  // Each code packs a floor level and a wall piece, as LevelDataTest shows for 48 (level 2, piece
  // 8). Floor levels 1, 2, 3 and 4 put floors at 30, 60, 80 and 80 in the checks below.
  LevelData level = emptyLevel(250);
  level.grid[cellIndex(0, 0)] = 8;    // white, L + T
  level.grid[cellIndex(1, 1)] = 23;   // yellow, diagonal NW-SE
  level.grid[cellIndex(2, 2)] = 49;   // orange, L + T + diagonal NE-SW
  level.grid[cellIndex(3, 3)] = 66;   // red, T + diagonal NE-SW
  level.grid[cellIndex(4, 4)] = 20;   // yellow, no wall
  level.grid[cellIndex(0, 4)] = 12;   // not a wall piece: empty wall mesh, no floor
  level.grid[cellIndex(1, 0)] = 35;   // floor level 1 but beyond the floor ranges
  level.grid[cellIndex(1, 2)] = 81;   // floor level 4: no walls, floor at 80
  // Row 7 lies outside a 250 level, which spans only rows 0 to 4, yet its mesh is still built. Its
  // name userwalltek141 follows from row × 20 + column + 1 = 141.
  level.grid[cellIndex(7, 0)] = 1;    // outside the 5 x 5 square
  level.grid[cellIndex(19, 19)] = 2;  // far outside
  level.doorDir[0] = 1;
  level.doorPos[0] = {-150, 0, 50};
  level.doorDir[1] = 2;
  level.doorPos[1] = {-50, 0, 50};
  // A non-zero direction still makes a mesh, named deur3, but with no faces. Slot 3 keeps
  // direction 0, so it gets no mesh even though it has a position.
  level.doorDir[2] = 3;            // no such orientation
  level.doorPos[3] = {50, 0, 50};  // slot unused: doorDir 0
  level.stairCode[0] = 1;
  level.stairX[0] = -250;
  level.stairZ[0] = -50;
  // A stair code outside the table gives the mesh usertrap2 with no faces. Slot 2 keeps code 0, so
  // it gets no mesh at all.
  level.stairCode[1] = 7;  // not in the stair table
  level.stairX[2] = 50;    // slot unused: stairCode 0
  level.boxPos[0] = {-150, 0, 150};
  level.boxPos[1] = {50, 30, -50};
  level.finishPos = {200, 0, -200};
  return level;
}

class WorldConstruction : public ::testing::Test {
 protected:
  // startspel runs here, after HeadlessGame's construction, so every test sees the placed world
  // and the player.
  WorldConstruction() : game(smallFixture()) { game.session.startspel(); }
  GameSession& s() { return game.session; }
  // Dereferences the slot without a check. Call it only for cells whose code gives a mesh, because
  // code 0 leaves the slot null.
  tv::TTVMesh& wall(int row, int column) {
    return *s().wallMesh[static_cast<std::size_t>(cellIndex(row, column))];
  }
  tv::TTVMesh& floor(int row, int column) {
    return *s().floorMesh[static_cast<std::size_t>(cellIndex(row, column))];
  }
  // Gives the scene's index for a named texture, which is what each face stores in face.texture.
  int texture(const char* name) { return s().scene->TextureIndexOf(name); }
  HeadlessGame game;
};

TEST_F(WorldConstruction, makesOneNamedMeshPerSlotInUse) {
  // The expected names add up as follows: ground and finish, 4 boxes, 2 stairs, 3 doors, 10 wall
  // meshes and 6 floor meshes, 27 in all. Mesh names carry the 1-based slot, so cell (1, 1) gives
  // userwalltek22.
  const std::multiset<std::string> expected = {
      "floor",          "finish",         "doos1",         "doos2",       "doos3",         "doos4",
      "usertrap1",      "usertrap2",      "deur1",         "deur2",       "deur3",         "userwalltek1",
      "userwalltek5",   "userwalltek21",  "userwalltek22", "userfloor22", "userwalltek23", "userfloor23",
      "userwalltek43",  "userfloor43",    "userwalltek64", "userfloor64", "userwalltek85", "userfloor85",
      "userwalltek141", "userwalltek400", "userfloor21"};
  EXPECT_EQ(meshNames(s()), expected);
}

TEST_F(WorldConstruction, emptySlotsStayEmpty) {
  // Slot 1 is cell (0, 1). That cell keeps code 0, and code 0 builds no mesh at all.
  EXPECT_EQ(s().wallMesh[1], nullptr);                 // code 0
  EXPECT_EQ(s().floorMesh[cellIndex(0, 0)], nullptr);  // white cell
  EXPECT_EQ(s().floorMesh[cellIndex(0, 4)], nullptr);  // code 12
  EXPECT_EQ(s().doorMesh[3], nullptr);
  EXPECT_EQ(s().stairMesh[2], nullptr);
  EXPECT_EQ(s().chickenActor, nullptr);
  // smallFixture sets no enemies, so every enemy actor slot stays null, while the weapon actor is
  // built anyway.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(s().zombieActor[i], nullptr);
    EXPECT_EQ(s().snakeActor[i], nullptr);
  }
  ASSERT_NE(s().weaponActor, nullptr);
}

TEST_F(WorldConstruction, wallsOfAWhiteCellStandOnItsWestAndNorthEdges) {
  tv::TTVMesh& mesh = wall(0, 0);
  EXPECT_EQ(mesh.Name(), "userwalltek1");
  // The white cell's north-west corner is (-250, 250). Its west wall runs along x = -250 from z
  // 250 to 150, and its north wall runs along z = 250 from x -250 to -150, each from 0 up to 100.
  const std::multiset<CornerSet> expected = {wallCorners(-250, 250, -250, 150, 100, 0),
                                             wallCorners(-250, 250, -150, 250, 100, 0)};
  EXPECT_EQ(faceCorners(mesh), expected);
  for (const tv::Face& face : mesh.Faces()) EXPECT_EQ(face.texture, texture("HallTexture"));
}

TEST_F(WorldConstruction, raisedCellsGetWallsFromTheGroundAndAFloorAtTheirHeight) {
  // yellow, NW-SE diagonal at (-150, 150)
  EXPECT_EQ(faceCorners(wall(1, 1)), (std::multiset<CornerSet>{wallCorners(-150, 150, -50, 50, 100, 0)}));
  // Code 23 is floor level 1, so the floor lies at 30. The floor covers the whole cell from (-150,
  // 150) to (-50, 50).
  EXPECT_EQ(faceCorners(floor(1, 1)), (std::multiset<CornerSet>{floorCorners(-50, 150, -150, 50, 30)}));
  // orange, L + T + NE-SW at (-50, 50)
  EXPECT_EQ(faceCorners(wall(2, 2)), (std::multiset<CornerSet>{wallCorners(-50, 50, -50, -50, 100, 0),
                                                               wallCorners(-50, 50, 50, 50, 100, 0),
                                                               wallCorners(50, 50, -50, -50, 100, 0)}));
  // The orange cell is at level 2, so its floor lies at 60. Its three walls still start at the
  // ground.
  EXPECT_EQ(faceCorners(floor(2, 2)), (std::multiset<CornerSet>{floorCorners(50, 50, -50, -50, 60)}));
  // red, T + NE-SW at (50, -50): the walls rise only 20 above this floor
  EXPECT_EQ(faceCorners(wall(3, 3)), (std::multiset<CornerSet>{wallCorners(50, -50, 150, -50, 100, 0),
                                                               wallCorners(150, -50, 50, -150, 100, 0)}));
  // The red floor lies at 80, so the walls, 100 high from the ground, stand only 20 above it.
  EXPECT_EQ(faceCorners(floor(3, 3)), (std::multiset<CornerSet>{floorCorners(150, -50, 50, -150, 80)}));
  for (const tv::Face& face : floor(3, 3).Faces()) EXPECT_EQ(face.texture, texture("vloer"));
}

TEST_F(WorldConstruction, codesWithoutWallsGiveEmptyWallMeshes) {
  EXPECT_TRUE(wall(4, 4).Faces().empty());  // 20: a floor only
  EXPECT_EQ(faceCorners(floor(4, 4)), (std::multiset<CornerSet>{floorCorners(250, -150, 150, -250, 30)}));
  EXPECT_TRUE(wall(0, 4).Faces().empty());   // 12
  EXPECT_TRUE(wall(1, 0).Faces().empty());   // 35
  // A mesh slot exists for code 35 but stays empty, unlike code 12, which gets no floor mesh at
  // all.
  EXPECT_TRUE(floor(1, 0).Faces().empty());  // 35 lies between the floor ranges
  EXPECT_TRUE(wall(1, 2).Faces().empty());   // 81: no wall list holds it
  EXPECT_EQ(faceCorners(floor(1, 2)), (std::multiset<CornerSet>{floorCorners(50, 150, -50, 50, 80)}));
}

TEST_F(WorldConstruction, cellsOutsideTheSquareAreBuiltToo) {
  // Cell (7, 0) with piece 1 gets a west wall at x = -250, running from z = 250 - 700 = -450 to
  // -550.
  EXPECT_EQ(faceCorners(wall(7, 0)), (std::multiset<CornerSet>{wallCorners(-250, -450, -250, -550, 100, 0)}));
  EXPECT_EQ(faceCorners(wall(19, 19)),
            (std::multiset<CornerSet>{wallCorners(1650, -1650, 1750, -1650, 100, 0)}));
}

TEST_F(WorldConstruction, groundAndOuterWallsCloseTheSquare) {
  tv::TTVMesh& ground = *s().groundMesh;
  EXPECT_EQ(ground.Name(), "floor");
  const std::multiset<CornerSet> expected = {
      wallCorners(250, -250, -250, -250, 110, 0), wallCorners(-250, -250, -250, 250, 110, 0),
      wallCorners(-250, 250, 250, 250, 110, 0), wallCorners(250, 250, 250, -250, 110, 0),
      floorCorners(-250, -250, 250, 250, 0)};
  // The four outer walls are 110 high and stand on the level's border at ±250. The ground face
  // covers the whole 500 × 500 square at height 0.
  EXPECT_EQ(faceCorners(ground), expected);
  // The ground repeats its picture once per 100 units: 5 tiles on a 500-wide level.
  for (const tv::Face& face : ground.Faces()) {
    // A face whose first three corners all lie at height 0 is taken as the ground; every other
    // face is one of the outer walls.
    const bool isFloor = face.corner[0].y == 0 && face.corner[1].y == 0 && face.corner[2].y == 0;
    const float spanU = *std::max_element(face.u, face.u + 4) - *std::min_element(face.u, face.u + 4);
    const float spanV = *std::max_element(face.v, face.v + 4) - *std::min_element(face.v, face.v + 4);
    if (isFloor) {
      EXPECT_FLOAT_EQ(spanU, 5.0f);
      EXPECT_FLOAT_EQ(spanV, 5.0f);
      EXPECT_EQ(face.texture, texture("vloer"));
    } else {
      EXPECT_FLOAT_EQ(spanU, 10.0f);
      EXPECT_FLOAT_EQ(spanV, 2.0f);
      EXPECT_EQ(face.texture, texture("HallTexture"));
    }
  }
}

TEST_F(WorldConstruction, boxesFillTheMiddleOfTheirCell) {
  // Each box sits at its position plus (50, 25, -50). For example, (-150, 0, 150) becomes (-100,
  // 25, 100). Boxes 3 and 4 keep the start value (1500, 0, 1500), so they land at (1550, 25,
  // 1450).
  const Vec3 expected[] = {{-100, 25, 100}, {100, 55, -100}, {1550, 25, 1450}, {1550, 25, 1450}};
  for (std::size_t i = 0; i < 4; ++i) {
    tv::TTVMesh& box = *s().boxMesh[i];
    EXPECT_EQ(box.Name(), "doos" + std::to_string(i + 1));
    EXPECT_EQ(box.Position(), expected[i]) << "box " << i + 1;
    ASSERT_FALSE(box.Faces().empty());
    float lo = 1e9f, hi = -1e9f;
    for (const tv::Face& face : box.Faces()) {
      EXPECT_EQ(face.texture, texture("doos"));
      for (const Vec3& c : face.corner) {
        lo = std::min({lo, c.x, c.y, c.z});
        hi = std::max({hi, c.x, c.y, c.z});
      }
    }
    // The faces are local to the box position, so a 50-unit cube spans -25 to 25 on each axis, and
    // its bottom rests at the stored height.
    EXPECT_FLOAT_EQ(lo, -25);
    EXPECT_FLOAT_EQ(hi, 25);
  }
}

TEST_F(WorldConstruction, finishBlockIsCentredOnTheFinish) {
  tv::TTVMesh& finish = *s().finishMesh;
  EXPECT_EQ(finish.Name(), "finish");
  // The finish is moved only up by 50, not across, so its ±50 cube stands on the ground and is
  // centred on the finish point.
  EXPECT_EQ(finish.Position(), (Vec3{200, 50, -200}));
  float lo = 1e9f, hi = -1e9f;
  for (const tv::Face& face : finish.Faces()) {
    EXPECT_EQ(face.texture, texture("finish1"));
    for (const Vec3& c : face.corner) {
      lo = std::min({lo, c.x, c.y, c.z});
      hi = std::max({hi, c.x, c.y, c.z});
    }
  }
  EXPECT_FLOAT_EQ(lo, -50);
  EXPECT_FLOAT_EQ(hi, 50);
}

TEST_F(WorldConstruction, doorsRunThroughTheMiddleOfTheirCell) {
  EXPECT_EQ(s().doorMesh[0]->Name(), "deur1");
  // Direction 1 at (-150, 0, 50) gives a wall along x from -150 to -50 at z = 50 - 50 = 0.
  // Direction 2 at (-50, 0, 50) gives a wall along z from 50 to -50 at x = -50 + 50 = 0.
  EXPECT_EQ(faceCorners(*s().doorMesh[0]), (std::multiset<CornerSet>{wallCorners(-150, 0, -50, 0, 100, 0)}));
  EXPECT_EQ(faceCorners(*s().doorMesh[1]), (std::multiset<CornerSet>{wallCorners(0, 50, 0, -50, 100, 0)}));
  for (std::size_t i = 0; i < 2; ++i)
    for (const tv::Face& face : s().doorMesh[i]->Faces()) EXPECT_EQ(face.texture, texture("deur"));
}

TEST_F(WorldConstruction, unknownDoorAndStairCodesGiveEmptyMeshes) {
  EXPECT_EQ(s().doorMesh[2]->Name(), "deur3");
  EXPECT_TRUE(s().doorMesh[2]->Faces().empty());
  EXPECT_EQ(s().stairMesh[1]->Name(), "usertrap2");
  EXPECT_TRUE(s().stairMesh[1]->Faces().empty());
}

TEST_F(WorldConstruction, theCameraLooksFromWhereThePlayerStoodBeforeTheStart) {
  // EngineInit sets the camera before startspel places the player.
  EXPECT_EQ(s().camera->Eye(), (Vec3{0, 0, 0}));
  EXPECT_EQ(s().camera->Target(), (Vec3{0, 0, 0}));
}

// ---- the stair table, one row per code ----

struct StairCase {
  // The code is direction × 10 + kind, as LevelDataTest shows for 26. Directions 0 and 1 slope
  // along z, and directions 2 and 3 slope along x.
  int code;
  Vec3 p1, p2, p3, p4;  // offsets from (X, 0, Z)
};

const StairCase kStairCases[] = {
    {1, {0, 30, 0}, {100, 30, 0}, {0, 0, -30}, {100, 0, -30}},
    {2, {0, 60, 0}, {100, 60, 0}, {0, 30, -30}, {100, 30, -30}},
    {3, {0, 80, 0}, {100, 80, 0}, {0, 60, -30}, {100, 60, -30}},
    {4, {0, 60, 0}, {100, 60, 0}, {0, 0, -60}, {100, 0, -60}},
    {5, {0, 80, 0}, {100, 80, 0}, {0, 30, -60}, {100, 30, -60}},
    {6, {0, 80, 0}, {100, 80, 0}, {0, 0, -100}, {100, 0, -100}},
    {11, {0, 0, -60}, {100, 0, -60}, {0, 30, -100}, {100, 30, -100}},
    {12, {0, 30, -60}, {100, 30, -60}, {0, 60, -100}, {100, 60, -100}},
    {13, {0, 60, -60}, {100, 60, -60}, {0, 80, -100}, {100, 80, -100}},
    {14, {0, 0, 30}, {100, 0, 30}, {0, 60, -100}, {100, 60, -100}},
    {15, {0, 30, 30}, {100, 30, 30}, {0, 80, -100}, {100, 80, -100}},
    {16, {0, 0, 0}, {100, 0, 0}, {0, 80, -100}, {100, 80, -100}},
    {21, {0, 30, 0}, {0, 30, -100}, {30, 0, 0}, {30, 0, -100}},
    {22, {0, 60, 0}, {0, 60, -100}, {30, 30, 0}, {30, 30, -100}},
    {23, {0, 80, 0}, {0, 80, -100}, {30, 60, 0}, {30, 60, -100}},
    {24, {0, 60, 0}, {0, 60, -100}, {60, 0, 0}, {60, 0, -100}},
    {25, {0, 80, 0}, {0, 80, -100}, {60, 30, 0}, {60, 30, -100}},
    {26, {0, 80, 0}, {0, 80, -100}, {100, 0, 0}, {100, 0, -100}},
    {31, {60, 0, 0}, {60, 0, -100}, {100, 30, 0}, {100, 30, -100}},
    {32, {60, 30, 0}, {60, 30, -100}, {100, 60, 0}, {100, 60, -100}},
    {33, {60, 60, 0}, {60, 60, -100}, {100, 80, 0}, {100, 80, -100}},
    {34, {30, 0, 0}, {30, 0, -100}, {100, 60, 0}, {100, 60, -100}},
    {35, {30, 30, 0}, {30, 30, -100}, {100, 80, 0}, {100, 80, -100}},
    {36, {0, 0, 0}, {0, 0, -100}, {100, 80, 0}, {100, 80, -100}},
};

// The base point lies at height 0, so the offset's y is used as the absolute height. With X = -50
// and Z = 150, code 1 gives the corners (-50, 30, 150), (50, 30, 150), (-50, 0, 120) and (50, 0,
// 120).
Vec3 at(float X, float Z, Vec3 offset) {
  return {X + offset.x, offset.y, Z + offset.z};
}

TEST(WorldConstructionStairs, everyCodeOfTheTableGivesItsFace) {
  constexpr float X = -50, Z = 150;
  for (const StairCase& row : kStairCases) {
    LevelData level = emptyLevel(250);
    // Slot 4 is used so the mesh name shows the 1-based numbering: usertrap5.
    level.stairCode[4] = row.code;
    level.stairX[4] = X;
    level.stairZ[4] = Z;
    HeadlessGame game(level);
    game.session.startspel();
    tv::TTVMesh& stair = *game.session.stairMesh[4];
    EXPECT_EQ(stair.Name(), "usertrap5");
    const auto faces = stair.Faces();
    ASSERT_FALSE(faces.empty()) << "code " << row.code;
    CornerSet built;
    for (const tv::Face& face : faces)
      for (const Vec3& c : face.corner) built.insert({c.x, c.y, c.z});
    // Whether the engine keeps the quad as one face or two triangles, the
    // distinct corners are the four of the table.
    std::set<Corner> distinct(built.begin(), built.end());
    const CornerSet expectedCorners =
        cornersOf({at(X, Z, row.p1), at(X, Z, row.p2), at(X, Z, row.p3), at(X, Z, row.p4)});
    EXPECT_EQ(distinct, std::set<Corner>(expectedCorners.begin(), expectedCorners.end()))
        << "code " << row.code;
    for (const tv::Face& face : faces) EXPECT_EQ(face.texture, game.session.scene->TextureIndexOf("trap"));
  }
}

TEST(WorldConstructionStairs, codesOutsideTheTableGiveEmptyTexturedMeshes) {
  // This list holds kind 0 or 7 in each of directions 0 to 3, plus larger codes. Each of them
  // still gets a mesh slot, named for slot 0, unlike code 0.
  for (const int code : {7, 10, 17, 20, 27, 30, 37, 99, 1000}) {
    LevelData level = emptyLevel(250);
    level.stairCode[0] = code;
    HeadlessGame game(level);
    game.session.startspel();
    ASSERT_NE(game.session.stairMesh[0], nullptr) << "code " << code;
    EXPECT_EQ(game.session.stairMesh[0]->Name(), "usertrap1");
    EXPECT_TRUE(game.session.stairMesh[0]->Faces().empty()) << "code " << code;
  }
}

TEST(WorldConstructionLimits, negativeCodesBuildNothing) {
  // The level is larger here, and every slot holds a negative code. Only the ground, the finish
  // and the four boxes remain, because the boxes and the finish do not depend on codes.
  LevelData level = emptyLevel(500);
  level.grid.fill(-5);
  level.stairCode.fill(-1);
  level.doorDir.fill(-2);
  HeadlessGame game(level);
  game.session.startspel();
  const std::multiset<std::string> expected = {"floor", "finish", "doos1", "doos2", "doos3", "doos4"};
  EXPECT_EQ(meshNames(game.session), expected);
}

}  // namespace
}  // namespace vex::testing

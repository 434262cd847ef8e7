// EngineInit: the level record turned into engine geometry, once per game.

#include <string>

#include "game/GameSession.h"
#include "game/StairFaces.h"

namespace vex {

namespace {

// The wall lists hold the wall pieces of floor levels 0..3 only; a code of a
// higher floor level stands in none of them.
WallSegments segmentsOfCode(std::int32_t code) {
  if (code <= 0 || floorLevelOf(code) > 3) return {};
  return wallSegmentsOf(wallPieceOf(code));
}

std::string numbered(const char* prefix, std::size_t number) {
  return prefix + std::to_string(number);
}

}  // namespace

void GameSession::EngineInit() {
  engine->InitWindowed(window.Surface(), true);
  scene->SetViewFrustum(60, 10000);
  Textures();
  Atmosphere();

  groundMesh->AttachMesh(scene->CreateNamedMesh("floor"));
  for (std::size_t k = 0; k < kCellCount; ++k) {
    const std::size_t n = k + 1;
    if (k < kStairSlots && level.stairCode[k] > 0)
      stairMesh[k]->AttachMesh(scene->CreateNamedMesh(numbered("usertrap", n)));
    if (k < kDoorSlots && level.doorDir[k] > 0)
      doorMesh[k]->AttachMesh(scene->CreateNamedMesh(numbered("deur", n)));
    if (level.grid[k] > 0) {
      wallMesh[k]->AttachMesh(scene->CreateNamedMesh(numbered("userwalltek", n)));
      if (level.grid[k] > 19) floorMesh[k]->AttachMesh(scene->CreateNamedMesh(numbered("userfloor", n)));
    }
  }

  BuildBoxes();
  BuildFinish();
  for (std::size_t s = 0; s < kDoorSlots; ++s) {
    BuildDoor(s);
    BuildStair(s);
  }
  BuildGroundAndOuterWalls();
  for (std::size_t k = 0; k < kCellCount; ++k) BuildCell(k);
  LoadStartWeapon();

  camera->SetCamera(player.playerPos.x, player.playerPos.y, player.playerPos.z, player.lookAt.x,
                    player.lookAt.y, player.lookAt.z);
}

// Every box slot is built, placed or not: an unplaced box stands at 1500,
// outside every play area.
void GameSession::BuildBoxes() {
  for (std::size_t i = 0; i < kBoxSlots; ++i) {
    const Vec3 p = level.boxPos[i];
    tv::TTVMesh& box = *boxMesh[i];
    box.AttachMesh(scene->CreateNamedMesh(numbered("doos", i + 1)));
    box.AddBox(50, 50, 50, false);
    box.SetMeshPosition(p.x + 50, p.y + 25, p.z - 50);
    box.SetMeshTexture(globals->TextureIndex("doos"), -1.0f);
  }
}

// Unlike the boxes, the finish block is centred on its position.
void GameSession::BuildFinish() {
  const Vec3 p = level.finishPos;
  finishMesh->AttachMesh(scene->CreateNamedMesh("finish"));
  finishMesh->AddBox(100, 100, 100, false);
  finishMesh->SetMeshPosition(p.x, p.y + 50, p.z);
  finishMesh->SetMeshTexture(globals->TextureIndex("finish1"), -1.0f);
}

// A door is a panel through the middle of its cell; an orientation other than
// 1 or 2 leaves the mesh empty but textured.
void GameSession::BuildDoor(std::size_t slot) {
  const std::int32_t dir = level.doorDir[slot];
  if (dir <= 0) return;
  tv::TTVMesh& door = *doorMesh[slot];
  const float x = level.doorPos[slot].x;
  const float z = level.doorPos[slot].z;
  if (dir == 2)
    door.AddWall(
        globals->TextureIndex("deur"),
        {.from = {x + 50, z}, .to = {x + 50, z - 100}, .height = 100, .altitude = 0, .tiles = {1.0f, 1.0f}});
  if (dir == 1)
    door.AddWall(
        globals->TextureIndex("deur"),
        {.from = {x, z - 50}, .to = {x + 100, z - 50}, .height = 100, .altitude = 0, .tiles = {1.0f, 1.0f}});
  door.SetMeshTexture(globals->TextureIndex("deur"), 1.0f);
}

// A code outside the stair table leaves the mesh empty but textured.
void GameSession::BuildStair(std::size_t slot) {
  const std::int32_t code = level.stairCode[slot];
  if (code <= 0) return;
  tv::TTVMesh& stair = *stairMesh[slot];
  if (const auto face = stairFace(code, level.stairX[slot], level.stairZ[slot])) {
    const auto& p = *face;
    stair.AddQuad(globals->TextureIndex("trap"), p[0], p[1], p[2], p[3], 1.0f, 1.0f, -1, false);
  }
  stair.SetMeshTexture(globals->TextureIndex("trap"), 1.0f);
}

// The north wall asks for "HallTexture", the others for "halltexture": the
// lookup ignores letter case, so all four find the same picture.
void GameSession::BuildGroundAndOuterWalls() {
  const float L = level.levelSize;
  constexpr float kHeight = 110;  // above every inner wall
  tv::TTVMesh& ground = *groundMesh;
  ground.AddWall(globals->TextureIndex("halltexture"),
                 {.from = {L, -L}, .to = {-L, -L}, .height = kHeight, .altitude = 0, .tiles = {10.0f, 2.0f}});
  ground.AddWall(globals->TextureIndex("halltexture"),
                 {.from = {-L, -L}, .to = {-L, L}, .height = kHeight, .altitude = 0, .tiles = {10.0f, 2.0f}});
  ground.AddWall(globals->TextureIndex("HallTexture"),
                 {.from = {-L, L}, .to = {L, L}, .height = kHeight, .altitude = 0, .tiles = {10.0f, 2.0f}});
  ground.AddWall(globals->TextureIndex("halltexture"),
                 {.from = {L, L}, .to = {L, -L}, .height = kHeight, .altitude = 0, .tiles = {10.0f, 2.0f}});
  ground.SetMeshTexture(globals->TextureIndex("halltexture"), -1.0f);
  ground.AddFloor(globals->TextureIndex("vloer"), -L, -L, L, L, 0, L / 50, L / 50, -1, false);
  // Ground and outer walls leave the sky only the opening above the walls.
  atmosphere->SetWalledIn({.lo = {-L, 0, -L}, .hi = {L, kHeight, L}});
}

// Walls stand 100 high on the ground whatever the floor height; cells outside
// the play square are built like any other.
void GameSession::BuildCell(std::size_t k) {
  const std::int32_t code = level.grid[k];
  if (code <= 0) return;
  const CellPos cell = cellOf(static_cast<int>(k));
  const Vec3 nw = cellNorthWest(cell.row, cell.column, level.levelSize);
  const float x0 = nw.x;
  const float z0 = nw.z;

  tv::TTVMesh& walls = *wallMesh[k];
  const WallSegments segments = segmentsOfCode(code);
  auto addWall = [&](float x1, float z1, float x2, float z2) {
    walls.AddWall(globals->TextureIndex("halltexture"),
                  {.from = {x1, z1}, .to = {x2, z2}, .height = 100, .altitude = 0, .tiles = {2.0f, 2.0f}});
    walls.SetMeshTexture(globals->TextureIndex("halltexture"), -1.0f);
  };
  if (segments.west) addWall(x0, z0, x0, z0 - 100);
  if (segments.north) addWall(x0, z0, x0 + 100, z0);
  if (segments.diagNwSe) addWall(x0, z0, x0 + 100, z0 - 100);
  if (segments.diagNeSw) addWall(x0 + 100, z0, x0, z0 - 100);

  float altitude = -1;
  if (code >= 20 && code <= 31) altitude = 30;
  if (code >= 40 && code <= 51) altitude = 60;
  if (code >= 60) altitude = 80;
  if (altitude < 0) return;
  tv::TTVMesh& floor = *floorMesh[k];
  floor.AddFloor(globals->TextureIndex("vloer"), x0 + 100, z0, x0, z0 - 100, altitude, 1.0f, 1.0f, 0, false);
  floor.SetMeshTexture(globals->TextureIndex("vloer"), -1.0f);
}

void GameSession::LoadStartWeapon() {
  weaponActor->LoadModel("geweer\\chain\\tris.md2", "geweer", true, true);
  weaponActor->SetActorTexture(globals->TextureIndex("machineskin"), 2);
  weaponActor->SetActorScale(1.0f, 1.0f, 1.0f);
  weaponActor->SetActorFlag(true);
  weaponActor->SetViewModel(true);
}

}  // namespace vex

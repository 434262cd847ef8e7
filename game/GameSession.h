#pragma once
// One game: the engine objects, the world built from the level, and the frame
// loop with the player step, the enemy step and shooting. Plain C++: the game
// window drives it with a GL surface, tests and replays drive it headless.

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "common/DataFiles.h"
#include "game/GameState.h"
#include "game/LauncherLink.h"
#include "game/PlayerOptions.h"
#include "game/engine/TTVActor2.h"
#include "game/engine/TTVAtmosphere.h"
#include "game/engine/TTVCamera.h"
#include "game/engine/TTVDelphiGlobals.h"
#include "game/engine/TTVEngine.h"
#include "game/engine/TTVInputEngine.h"
#include "game/engine/TTVMesh.h"
#include "game/engine/TTVScene.h"
#include "level/LevelData.h"
#include "platform/CursorControl.h"

namespace vex {

class FrameDriver;

// What the game needs of its own window.
class GameWindowLink {
 public:
  virtual ~GameWindowLink() = default;
  struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;  // outer bounds, screen pixels
  };
  virtual Bounds WindowBounds() const = 0;
  // True while one of the program's windows is the active one; the cursor is
  // re-centred (and mouse motion read) only then.
  virtual bool ProgramIsActive() const = 0;
  virtual void HideGameWindow() = 0;     // runs FormHide
  virtual void CloseGameWindow() = 0;    // runs FormClose
  virtual tv::GlSurface* Surface() = 0;  // null: headless
};

enum class IdleHandler { None, Game, EndScreen };
enum class Outcome { Playing, Won, Lost };

class GameSession {
 public:
  GameSession(LevelData& level, LauncherLink& launcher, CursorControl& cursor, GameWindowLink& window,
              DataFiles files);

  // --- the game window's procedures ---
  void FormCreate();  // start values; hides the pointer once
  void startspel();
  void EngineCreate();
  void EngineInit();
  void Textures();
  void Atmosphere();
  void Models();
  void GameIdle(bool& done);
  void EndScreenIdle(bool& done);
  void FormHide();
  void Input();
  void modelupdate();
  void schieten();
  void doorsAndStairs();  // doors sink, stairs lift the eye; part of Input

  // The application's idle event while this game owns it.
  void RunIdle(bool& done);
  IdleHandler idleHandler() const { return idleHandler_; }

  // Pause: while paused no game frame runs (no time, damage or enemy step
  // passes and the frame clock skips the pause), the music waits and the
  // pointer is free. Only a running game pauses; a second call changes nothing.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  Outcome outcome() const { return outcome_; }

  // --- state, readable by tests, replays and the window ---
  LevelData& level;
  GameValues values;
  PlayerState player;
  EnemyState enemies;
  RandomGenerator random;
  tv::HitInfo hitInfo;

  // Engine objects; empty until EngineCreate, a slot whose condition fails stays empty.
  // Declared in the order they are made: members go in reverse, so meshes and
  // actors (which hold references into the scene) before the scene, the scene
  // before the engine.
  std::unique_ptr<tv::TTVEngine> engine;
  std::unique_ptr<tv::TTVInputEngine> inputEngine;
  std::unique_ptr<tv::TTVScene> scene;
  std::unique_ptr<tv::TTVDelphiGlobals> globals;
  std::unique_ptr<tv::TTVCamera> camera;
  std::unique_ptr<tv::TTVAtmosphere> atmosphere;
  std::array<std::unique_ptr<tv::TTVActor2>, 3> zombieActor;
  std::array<std::unique_ptr<tv::TTVActor2>, 3> snakeActor;
  std::unique_ptr<tv::TTVActor2> chickenActor;
  std::unique_ptr<tv::TTVActor2> weaponActor;
  std::unique_ptr<tv::TTVMesh> groundMesh;
  std::unique_ptr<tv::TTVMesh> finishMesh;
  std::array<std::unique_ptr<tv::TTVMesh>, kCellCount> wallMesh;   // cell n at index n-1
  std::array<std::unique_ptr<tv::TTVMesh>, kCellCount> floorMesh;  // cell n at index n-1
  std::array<std::unique_ptr<tv::TTVMesh>, kBoxSlots> boxMesh;
  std::array<std::unique_ptr<tv::TTVMesh>, kDoorSlots> doorMesh;
  std::array<std::unique_ptr<tv::TTVMesh>, kStairSlots> stairMesh;
  // How far each door slot has sunk, in units.
  std::array<float, kDoorSlots> doorDrop{};
  // Replays and recordings; none in plain play.
  FrameDriver* frameDriver = nullptr;
  // The player's options; the mouse motion of play (not of a replay, which
  // holds motion as it was taken) passes through the scaler.
  PlayerOptions options;
  MouseScaler mouseScaler;

  LauncherLink& launcher;
  CursorControl& cursor;
  GameWindowLink& window;
  DataFiles files;

 private:
  // The parts of EngineInit.
  void BuildBoxes();
  void BuildFinish();
  void BuildDoor(std::size_t slot);
  void BuildStair(std::size_t slot);
  void BuildGroundAndOuterWalls();
  void BuildCell(std::size_t index);
  void LoadStartWeapon();
  // The end of Input: a game lost or won shows its end screen.
  void endOfGame();
  // The parts of modelupdate: every enemy walks, then its model is placed.
  void walkAll();
  void placeAll();

  IdleHandler idleHandler_ = IdleHandler::None;
  Outcome outcome_ = Outcome::Playing;
  bool paused_ = false;

 public:
  void InstallIdle(IdleHandler handler) { idleHandler_ = handler; }
  void SetOutcome(Outcome outcome) { outcome_ = outcome; }
};

}  // namespace vex

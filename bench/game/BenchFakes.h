#pragma once
// A launcher and a window that do nothing: the benchmarks drive the game
// without a player.

#include <algorithm>
#include <vector>

#include "game/GameSession.h"
#include "game/LauncherLink.h"
#include "platform/CursorControl.h"

namespace vex::bench {

class NullLauncher : public LauncherLink {
 public:
  void SetHealthBarWidth(int) override {}
  void SetAmmoBarWidth(int) override {}
  void SetScoreText(const std::string&) override {}
  void SetScoreRed() override {}
  void LoadEndPicture(const std::string&) override {}
  void PlayMusic(const std::string&) override {}
  void ShowEndScreen() override {}
  void CloseEditorGrid() override {}
  void CloseLauncher() override {}
};

class HeadlessWindow : public GameWindowLink {
 public:
  Bounds WindowBounds() const override { return {0, 152, 1029, 587}; }
  bool ProgramIsActive() const override { return false; }
  void HideGameWindow() override {}
  void CloseGameWindow() override {}
  tv::GlSurface* Surface() override { return nullptr; }
};

// A game started on a level with none of the above behind it.
struct StartedGame {
  StartedGame(LevelData& level, const DataFiles& files) : session(level, launcher, cursor, window, files) {
    session.FormCreate();
    session.startspel();
  }
  NullLauncher launcher;
  CountingCursor cursor;
  HeadlessWindow window;
  GameSession session;
};

// The player's eye over the centre of every cell of the play area in turn,
// at eye height over the cell's floor.
inline std::vector<Vec3> eyesOverEveryCell(const LevelData& level) {
  std::vector<Vec3> eyes;
  const int side = std::clamp(static_cast<int>(2 * level.levelSize / kCellSize), 1, kGridSide);
  for (int row = 0; row < side; ++row)
    for (int column = 0; column < side; ++column) {
      Vec3 eye = cellCentre(row, column, level.levelSize);
      eye.y = 40 + floorAltitude(floorLevelOf(level.grid[static_cast<std::size_t>(cellIndex(row, column))]));
      eyes.push_back(eye);
    }
  return eyes;
}

}  // namespace vex::bench

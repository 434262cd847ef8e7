#pragma once
// The launcher "Vexhold defender": the story screen with its two choices, the
// editor's tool panel, the heads-up strip above the game and the end screen,
// one window with four faces. It owns the music and is the program's main
// window.

#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "common/DataFiles.h"
#include "editor/widgets/ToolPanelWidgets.h"
#include "frontend/LauncherWindows.h"
#include "game/LauncherLink.h"
#include "level/LevelData.h"
#include "platform/CursorControl.h"
#include "platform/Dialogs.h"
#include "platform/MusicPlayer.h"

namespace vex {

// Client size of the launcher as laid out (outer 1017 x 744 with the frame).
inline constexpr int kLauncherClientWidth = 1009;
inline constexpr int kLauncherClientHeight = 710;
inline constexpr int kStripHeight = 158;
inline constexpr int kEndScreenHeight = 1000;

class TForm3 : public QWidget, public LauncherLink {
  Q_OBJECT
 public:
  // Runs FormCreate: the level gets its start values and the first music plays.
  TForm3(LevelData& level, CursorControl& cursor, Dialogs& dialogs, MusicPlayer& music,
         const DataFiles& files, QWidget* parent = nullptr);

  // The game and editor windows are made after the launcher; they are handed
  // in once they exist, before the message loop runs.
  void SetWindows(LauncherWindows& windows) { windows_ = &windows; }
  ToolPanelWidgets toolPanel() const;

  // --- handlers ---
  void FormCreate();
  void Button1Click();  // "Start level"
  void Button6Click();  // "Level opslaan"
  void Button7Click();  // "Level laden"
  void Button8Click();  // "Zelf level maken"
  // "Level laden" after its dialog: the given file is loaded and played.
  // False (with the error shown) when the file cannot be loaded.
  bool LoadAndPlay(const std::string& path);

  // --- LauncherLink ---
  void SetHealthBarWidth(int pixels) override;
  void SetAmmoBarWidth(int pixels) override;
  void SetScoreText(const std::string& text) override;
  void SetScoreRed() override;
  void LoadEndPicture(const std::string& gamePath) override;
  void PlayMusic(const std::string& gamePath) override;
  void ShowEndScreen() override;
  void CloseEditorGrid() override;
  void CloseLauncher() override;

  void SetClientHeight(int height);
  int ClientHeight() const { return height(); }

  // --- controls, by their names on the window ---
  QLabel* Image1;
  QLabel* healthbalk;
  QLabel* ammobalk;
  QLabel* Einde;
  QLabel* Image2;
  QLabel* Score;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QPushButton* Button7;
  QPushButton* Button8;
  QComboBox* ComboBox1;
  QPushButton* Button1;
  QPushButton* Button6;
  QPushButton* Button2;
  QPushButton* Button5;
  QCheckBox* verhogen;
  QCheckBox* verlagen;
  QCheckBox* Muur;
  QCheckBox* Muurdel;
  QPushButton* Button3;
  QComboBox* stijgrichting;
  QComboBox* traptype;
  QPushButton* Button4;
  QComboBox* objectkeuze;
  QCheckBox* Wissen;
  QLabel* requestText;  // what the next click on the grid does
  QLabel* legend;       // floor colours and stair kinds

 signals:
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void createPictures();
  void createStory();
  void createToolPanel();
  void showHeadsUpDisplay();
  void fitScoreWidth();
  void FormClose();

  LevelData& level_;
  CursorControl& cursor_;
  Dialogs& dialogs_;
  MusicPlayer& music_;
  const DataFiles& files_;
  LauncherWindows* windows_ = nullptr;
  bool endPictureWarned_ = false;
};

}  // namespace vex

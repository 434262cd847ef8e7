#pragma once
// The launcher "Vexhold defender": the story screen with its two choices, the
// editor's tool panel, the heads-up strip above the game and the end screen,
// one window with four faces. It owns the music and is the program's main
// window.

#include <map>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

class QKeyEvent;

#include "common/DataFiles.h"
#include "editor/widgets/ToolPanelWidgets.h"
#include "frontend/LauncherFlows.h"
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
  // The ways back and forth of the designer's loop; with them the story
  // screen offers "Level bewerken", the strip "Level openen" and the end
  // screen of a loaded level "Opnieuw" and "Menu".
  void SetFlows(LauncherFlows& flows);
  ToolPanelWidgets toolPanel() const;

  // --- handlers ---
  void FormCreate();
  void Button1Click();   // "Start level"
  void Button6Click();   // "Level opslaan"
  void Button7Click();   // "Level laden"
  void Button8Click();   // "Zelf level maken"
  void Button9Click();   // "Level bewerken"
  void Button10Click();  // "Level openen"
  void Button11Click();  // "Opnieuw"
  void Button12Click();  // "Menu"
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
  void PauseMusic(bool paused) override { music_.SetPaused(paused); }
  void ShowEndScreen() override;
  void CloseEditorGrid() override;
  void CloseLauncher() override;

  // --- the screens the loop comes back to ---
  // The editor's strip: the tools at once when the level's size is known,
  // else the size choice alone, as "Zelf level maken" shows it.
  void ShowEditorStrip(bool sizeKnown);
  // After a test game: the strip as it was when the game started.
  void ReturnToEditorStrip();
  // The story screen as the program starts with it.
  void ShowStoryScreen();
  // The heads-up strip again for another game of the same level.
  void ShowHeadsUpForAnotherGame();
  // A short note in the editor's strip ("Opgeslagen: ..."), gone after a while.
  void ShowStatus(const std::string& text);
  bool playingTest() const { return game_ == GameKind::Test; }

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
  QLabel* requestText;    // what the next click on the grid does
  QLabel* legend;         // floor colours and stair kinds
  QPushButton* Button9;   // "Level bewerken"
  QPushButton* Button10;  // "Level openen"
  QPushButton* Button11;  // "Opnieuw"
  QPushButton* Button12;  // "Menu"
  QLabel* Melding;        // the strip's short notes
  QLabel* Terug;          // under a test game's end screen: how to get back

 signals:
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createPictures();
  void createStory();
  void createToolPanel();
  void showHeadsUpDisplay();
  void fitScoreWidth();
  void FormClose();
  void createLoopControls();
  void hideGameScreens();
  void restoreScoreLook();
  void awaitKeyOrClick(bool on);
  bool repeatOfHeldKey(const QKeyEvent& event);

  LevelData& level_;
  CursorControl& cursor_;
  Dialogs& dialogs_;
  MusicPlayer& music_;
  const DataFiles& files_;
  LauncherWindows* windows_ = nullptr;
  bool endPictureWarned_ = false;

  LauncherFlows* flows_ = nullptr;
  // The game running now: none, one loaded from a file ("Level laden", the
  // command line) or a test of the level in the editor.
  enum class GameKind { None, Loaded, Test };
  GameKind game_ = GameKind::None;
  // Escape ended the test game: its end screen is not shown.
  bool leavingTest_ = false;
  bool awaitingKeyOrClick_ = false;
  // While awaiting: when each key was last let go, in the window system's milliseconds.
  std::map<int, unsigned long> keyReleasedAt_;
  // The strip's controls that showed when the test game started, and the
  // pointer's display count then.
  std::vector<QWidget*> stripBeforeTest_;
  int cursorBeforeTest_ = 0;
  // The score's look before an end screen enlarged it.
  QRect scoreGeometry_;
  QFont scoreFont_;
  QPalette scorePalette_;
  QTimer* statusTimer_ = nullptr;
};

}  // namespace vex

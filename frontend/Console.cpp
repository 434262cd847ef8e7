#include "frontend/Console.h"

#include <filesystem>
#include <iostream>

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>

#include "frontend/CursorCount.h"
#include "frontend/SavePath.h"
#include "frontend/StoredPictures.h"
#include "level/LevelFileIo.h"
#include "level/LevelSizes.h"

namespace vex {

TForm3::TForm3(LevelData& level, CursorControl& cursor, Dialogs& dialogs, MusicPlayer& music,
               const DataFiles& files, QWidget* parent)
    : QWidget(parent), level_(level), cursor_(cursor), dialogs_(dialogs), music_(music), files_(files) {
  setObjectName("Form3");
  setWindowTitle("Vexhold defender");
  QFont font("Tahoma");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  setFont(font);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  setPalette(colours);
  setAutoFillBackground(true);
  move(3, 2);
  resize(kLauncherClientWidth, kLauncherClientHeight);

  createPictures();
  createStory();
  createToolPanel();
  createLoopControls();
  scoreGeometry_ = Score->geometry();
  scoreFont_ = Score->font();
  scorePalette_ = Score->palette();
  statusTimer_ = new QTimer(this);
  statusTimer_->setSingleShot(true);
  connect(statusTimer_, &QTimer::timeout, Melding, &QLabel::hide);
  connect(Button9, &QPushButton::clicked, this, &TForm3::Button9Click);
  connect(Button10, &QPushButton::clicked, this, &TForm3::Button10Click);
  connect(Button11, &QPushButton::clicked, this, &TForm3::Button11Click);
  connect(Button12, &QPushButton::clicked, this, &TForm3::Button12Click);
  connect(Button7, &QPushButton::clicked, this, &TForm3::Button7Click);
  connect(Button8, &QPushButton::clicked, this, &TForm3::Button8Click);
  connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
  connect(Button6, &QPushButton::clicked, this, &TForm3::Button6Click);
  FormCreate();
}

void TForm3::FormCreate() {
  // The start values do not wait on the music: a missing music file is
  // reported but leaves a level with sound start values behind.
  PlayMusic("geluid/kyrie.wma");
  resetToStartValues(level_);
}

void TForm3::PlayMusic(const std::string& gamePath) {
  music_.Close();
  music_.SetFileName(gamePath);
  if (const auto error = music_.Open()) {
    dialogs_.ShowMessage("Cannot play music \"" + gamePath + "\": " + *error);
    return;
  }
  music_.Play();
}

void TForm3::SetClientHeight(int height) {
  resize(width(), height);
}

void TForm3::Button7Click() {
  const auto path = dialogs_.OpenFile(levelDialog("Level Laden", files_));
  if (!path) {
    dialogs_.ShowMessage(" geen bestand geladen");
    return;
  }
  LoadAndPlay(*path);
}

bool TForm3::LoadAndPlay(const std::string& path) {
  if (const auto error = loadLevelFile(path, level_)) {
    dialogs_.ShowMessage(*error);
    return false;
  }
  game_ = GameKind::Loaded;
  Button7->hide();
  Button8->hide();
  Button9->hide();
  SetClientHeight(157);
  Button5->hide();
  showHeadsUpDisplay();
  Image2->hide();
  for (QLabel* line : {Label1, Label2, Label3, Label4}) line->hide();
  PlayMusic("geluid/tennis.mp3");
  if (windows_) windows_->ShowGameWindow();
  SetClientHeight(kStripHeight);
  if (windows_) windows_->startspel();
  return true;
}

void TForm3::Button8Click() {
  if (windows_) windows_->ShowEditorGrid();
  for (QLabel* line : {Label1, Label2, Label3, Label4}) line->hide();
  SetClientHeight(kStripHeight);
  Image2->hide();
  Button7->hide();
  Button8->hide();
  ComboBox1->show();
  if (flows_) {
    Button9->hide();
    Button10->show();
    flows_->FreshLevelStarted();
  }
}

void TForm3::Button1Click() {
  applySizeText(level_, ComboBox1->currentText().toStdString());
  if (flows_) {
    // A test of the level being edited: the editor comes back after it.
    game_ = GameKind::Test;
    leavingTest_ = false;
    Melding->hide();
    stripBeforeTest_.clear();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isVisible()) stripBeforeTest_.push_back(child);
    cursorBeforeTest_ = cursorCount(cursor_);
    Button10->hide();
  }
  for (QWidget* control : std::initializer_list<QWidget*>{
           Button1, ComboBox1, Button2, Muur, Muurdel, Button3, stijgrichting, Button4, objectkeuze, verhogen,
           verlagen, traptype, Button5, Wissen, requestText, legend})
    control->hide();
  showHeadsUpDisplay();
  Button6->hide();
  // Balances the show made when the grid window appeared; the game start
  // adds the hide that actually hides the pointer.
  cursor_.ShowCursor(false);
  PlayMusic("geluid/tennis.mp3");
  if (windows_) {
    windows_->HideEditorGrid();
    windows_->ShowGameWindow();
    windows_->startspel();
  }
}

void TForm3::Button6Click() {
  applySizeText(level_, ComboBox1->currentText().toStdString());
  const auto path = askSavePath(dialogs_, levelDialog("Level Opslaan", files_));
  if (!path) {
    dialogs_.ShowMessage("Save file was cancelled");
    return;
  }
  if (const auto error = saveLevelFile(*path, level_)) {
    dialogs_.ShowMessage(*error);
    return;
  }
  if (flows_) flows_->LevelSaved(*path);
}

void TForm3::showHeadsUpDisplay() {
  Image1->show();
  healthbalk->show();
  ammobalk->show();
  Score->show();
}

// --- what the game changes ------------------------------------------------

void TForm3::SetHealthBarWidth(int pixels) {
  healthbalk->resize(std::max(pixels, 0), healthbalk->height());
}

void TForm3::SetAmmoBarWidth(int pixels) {
  ammobalk->resize(std::max(pixels, 0), ammobalk->height());
}

// The score label sizes itself to its text, as the label always did.
void TForm3::fitScoreWidth() {
  Score->resize(Score->fontMetrics().horizontalAdvance(Score->text()) + 2, Score->height());
}

void TForm3::SetScoreText(const std::string& text) {
  Score->setText(QString::fromStdString(text));
  fitScoreWidth();
}

void TForm3::SetScoreRed() {
  QPalette colours = Score->palette();
  colours.setColor(QPalette::Window, QColor(255, 0, 0));  // colour value 255: red in blue-green-red order
  Score->setPalette(colours);
}

void TForm3::LoadEndPicture(const std::string& gamePath) {
  LoadedPicture loaded = artPicture(files_, gamePath);
  if (loaded.picture.isNull()) {
    if (!endPictureWarned_)
      std::cerr << "vexhold: end picture \"" << gamePath << "\": " << loaded.error << '\n';
    endPictureWarned_ = true;
    Einde->clear();
    return;
  }
  Einde->setPixmap(loaded.picture);
}

void TForm3::ShowEndScreen() {
  if (leavingTest_) return;  // Escape left the test game: straight back to the editor
  Score->resize(Score->width(), 35);
  QFont font = Score->font();
  font.setPointSize(30);
  Score->setFont(font);
  Score->move(390, Score->y());
  fitScoreWidth();
  SetClientHeight(kEndScreenHeight);
  Einde->show();
  if (!flows_) return;
  if (game_ == GameKind::Test) {
    Terug->show();
    Terug->raise();
    awaitKeyOrClick(true);
  } else if (game_ == GameKind::Loaded) {
    Button11->show();
    Button12->show();
    Button11->raise();
    Button12->raise();
  }
  activateWindow();
}

// A test game's Escape leaves the editor's grid alone.
void TForm3::CloseEditorGrid() {
  if (game_ == GameKind::Test && flows_) return;
  if (windows_) windows_->CloseEditorGrid();
}

// The game window closed: a test game goes back to the editor (once the
// game's frame that closed it is over), any other game ends the program.
void TForm3::CloseLauncher() {
  if (game_ == GameKind::Test && flows_) {
    if (leavingTest_) return;
    leavingTest_ = true;
    QTimer::singleShot(0, this, [this] {
      if (game_ == GameKind::Test) flows_->TestPlayEnded();
    });
    return;
  }
  close();
}

void TForm3::FormClose() {
  if (windows_) windows_->CloseEditorGrid();
  emit closed();
}

void TForm3::closeEvent(QCloseEvent* event) {
  if (flows_ && !flows_->MayCloseLauncher()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

// --- the designer's loop -----------------------------------------------------

void TForm3::SetFlows(LauncherFlows& flows) {
  flows_ = &flows;
  if (!Button7->isHidden()) Button9->show();
}

void TForm3::Button9Click() {
  if (flows_) flows_->EditLevelFile();
}

void TForm3::Button10Click() {
  if (flows_) flows_->EditLevelFile();
}

void TForm3::Button11Click() {
  if (flows_) flows_->PlayAgain();
}

void TForm3::Button12Click() {
  if (flows_) flows_->BackToStory();
}

// The end screen of a test game goes at the first key or click anywhere in
// the program; a key still held from the game repeats, and is no new press.
bool TForm3::eventFilter(QObject* watched, QEvent* event) {
  if (awaitingKeyOrClick_ && flows_) {
    const bool key = event->type() == QEvent::KeyPress && !repeatOfHeldKey(*static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::KeyRelease) {
      const auto& released = *static_cast<QKeyEvent*>(event);
      keyReleasedAt_[released.key()] = released.timestamp();
    }
    if (key || event->type() == QEvent::MouseButtonPress) {
      awaitKeyOrClick(false);
      QTimer::singleShot(0, this, [this] { flows_->TestPlayEnded(); });
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// X reports a held key's repeats as a release and a press at the same
// moment. Qt marks the press as a repeat only when it finds both waiting in
// the queue together, which a busy machine does not promise: the walk into
// the finish would otherwise take the end screen away before it is seen.
bool TForm3::repeatOfHeldKey(const QKeyEvent& event) {
  if (event.isAutoRepeat()) return true;
  const auto released = keyReleasedAt_.find(event.key());
  return released != keyReleasedAt_.end() && event.timestamp() - released->second <= 1;
}

void TForm3::awaitKeyOrClick(bool on) {
  if (on == awaitingKeyOrClick_) return;
  awaitingKeyOrClick_ = on;
  keyReleasedAt_.clear();
  if (on)
    qApp->installEventFilter(this);
  else
    qApp->removeEventFilter(this);
}

void TForm3::hideGameScreens() {
  awaitKeyOrClick(false);
  for (QWidget* w :
       std::initializer_list<QWidget*>{Image1, healthbalk, ammobalk, Score, Einde, Button11, Button12, Terug})
    w->hide();
  restoreScoreLook();
}

// The end screen enlarged and moved the score and may have turned it red.
void TForm3::restoreScoreLook() {
  Score->setFont(scoreFont_);
  Score->setPalette(scorePalette_);
  Score->setGeometry(scoreGeometry_);
  Score->setText("Score");
  fitScoreWidth();
  healthbalk->resize(233, healthbalk->height());
  ammobalk->resize(0, ammobalk->height());
}

void TForm3::ShowEditorStrip(bool sizeKnown) {
  hideGameScreens();
  for (QWidget* w :
       std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, Image2, Button7, Button8, Button9})
    w->hide();
  SetClientHeight(kStripHeight);
  game_ = GameKind::None;
  const std::initializer_list<QWidget*> tools{Button1,  Button2,  Button3,  Button4,     Button5,
                                              Button6,  Muur,     Muurdel,  objectkeuze, stijgrichting,
                                              traptype, verhogen, verlagen, Wissen};
  for (QWidget* w : tools) w->setVisible(sizeKnown);
  // The size stays open to change (an undoable step) once it is known.
  ComboBox1->show();
  if (flows_) Button10->show();
}

void TForm3::ReturnToEditorStrip() {
  hideGameScreens();
  for (QWidget* w : stripBeforeTest_) w->show();
  stripBeforeTest_.clear();
  SetClientHeight(kStripHeight);
  game_ = GameKind::None;
  leavingTest_ = false;
  // The pointer shows as it did in the editor, however the game ended.
  setCursorCount(cursor_, cursorBeforeTest_);
  PlayMusic("geluid/kyrie.wma");
}

void TForm3::ShowStoryScreen() {
  hideGameScreens();
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{Image2, Label1, Label2, Label3, Label4, Button7, Button8})
    w->show();
  if (flows_) Button9->show();
  SetClientHeight(kLauncherClientHeight);
  game_ = GameKind::None;
  // As at the program's start: the next game hides the pointer.
  setCursorCount(cursor_, 0);
  PlayMusic("geluid/kyrie.wma");
}

void TForm3::ShowHeadsUpForAnotherGame() {
  hideGameScreens();
  SetClientHeight(kStripHeight);
  showHeadsUpDisplay();
  game_ = GameKind::Loaded;
  PlayMusic("geluid/tennis.mp3");
}

void TForm3::ShowStatus(const std::string& text) {
  Melding->setText(QString::fromStdString(text));
  Melding->show();
  Melding->raise();
  statusTimer_->start(4000);
}

}  // namespace vex

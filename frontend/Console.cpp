#include "frontend/Console.h"

#include <filesystem>
#include <iostream>

#include <QCloseEvent>
#include <QFont>

#include "frontend/StoredPictures.h"
#include "level/LevelFileIo.h"
#include "level/LevelSizes.h"

namespace vex {

namespace {

// The dialogs open in the working directory; the sample levels that came
// with the game are offered beside it.
FileDialogSettings levelDialog(const char* title, const DataFiles& files) {
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::current_path(ec);
  FileDialogSettings settings{title, ec ? std::string() : here.string(), "Level", "*.lvl", "lvl", {}};
  if (const auto samples = files.findFolder("levels")) {
    const std::filesystem::path absolute = std::filesystem::absolute(*samples, ec);
    settings.places.push_back((ec ? *samples : absolute.lexically_normal()).string());
  }
  return settings;
}

}  // namespace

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
  Button7->hide();
  Button8->hide();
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
}

void TForm3::Button1Click() {
  applySizeText(level_, ComboBox1->currentText().toStdString());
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
  const auto path = dialogs_.SaveFile(levelDialog("Level Opslaan", files_));
  if (!path) {
    dialogs_.ShowMessage("Save file was cancelled");
    return;
  }
  if (const auto error = saveLevelFile(*path, level_)) dialogs_.ShowMessage(*error);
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
  Score->resize(Score->width(), 35);
  QFont font = Score->font();
  font.setPointSize(30);
  Score->setFont(font);
  Score->move(390, Score->y());
  fitScoreWidth();
  SetClientHeight(kEndScreenHeight);
  Einde->show();
}

void TForm3::CloseEditorGrid() {
  if (windows_) windows_->CloseEditorGrid();
}

void TForm3::CloseLauncher() {
  close();
}

void TForm3::FormClose() {
  if (windows_) windows_->CloseEditorGrid();
  emit closed();
}

void TForm3::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

}  // namespace vex

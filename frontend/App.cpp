#include "frontend/App.h"

#include <iostream>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

namespace vex {

App::App(const std::filesystem::path& programPath, Dialogs* dialogs, MusicPlayer* music)
    : files_(DataFiles::forProgram(programPath)),
      ownMusic_(files_),
      dialogs_(dialogs ? *dialogs : ownDialogs_),
      music_(music ? *music : ownMusic_) {
  form3_ = std::make_unique<TForm3>(level_, cursor_, dialogs_, music_, files_);
  ownDialogs_.SetOwner(form3_.get());
  form1_ = std::make_unique<TForm1>(level_, *form3_, cursor_, idle_, files_);
  form2_ = std::make_unique<Tform2>(level_, form3_->toolPanel(), cursor_, dialogs_, files_);
  toolPanel_ = std::make_unique<ToolPanel>(form3_->toolPanel(), *form2_);
  checkMarks_ = std::make_unique<LevelCheckMarks>(form3_->toolPanel(), *form2_, level_, files_);
  form3_->SetWindows(*this);
  connect(form3_.get(), &TForm3::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  form1_->installEventFilter(this);
}

App::~App() {
  idle_.SetHandler({});
  // The windows hold references to each other's parts: the game window and
  // the grid go first, the launcher they talk to last.
  checkMarks_.reset();
  toolPanel_.reset();
  form2_.reset();
  form1_.reset();
  form3_.reset();
}

void App::start(const std::optional<std::string>& levelToPlay) {
  form3_->show();
  if (levelToPlay)
    QTimer::singleShot(0, form3_.get(), [this, path = *levelToPlay] { form3_->LoadAndPlay(path); });
}

// Closing the game window in any way closes the launcher, which ends the program.
bool App::eventFilter(QObject* watched, QEvent* event) {
  if (watched == form1_.get() && event->type() == QEvent::Close)
    QTimer::singleShot(0, form3_.get(), [this] { form3_->close(); });
  return QObject::eventFilter(watched, event);
}

void App::ShowGameWindow() {
  form1_->show();
}

void App::startspel() {
  form1_->startspel();
  std::string error;
  if (demoOptions_.record) {
    attachedDemo_ = attachRecorder(form1_->session(), *demoOptions_.record, error);
  } else if (demoOptions_.play) {
    if (const auto demo = loadDemoFile(*demoOptions_.play, error)) {
      if (demo->error)
        std::cerr << "vexhold: " << *demoOptions_.play << ": " << *demo->error << "; replay stops there\n";
      const auto state =
          demoOptions_.state ? std::optional<std::filesystem::path>(*demoOptions_.state) : std::nullopt;
      attachedDemo_ = attachReplay(form1_->session(), *demo, state, error);
    }
  }
  if (!error.empty()) std::cerr << "vexhold: " << error << '\n';
}

void App::ShowEditorGrid() {
  form2_->show();
}

void App::HideEditorGrid() {
  form2_->hide();
}

void App::CloseEditorGrid() {
  form2_->close();
}

}  // namespace vex

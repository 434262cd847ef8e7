/*
 * Wraps Qt's modal message box, question box and file dialog behind the Dialogs interface, each
 * parented to owner_ so it centres on and blocks that window. OpenFile and SaveFile share
 * runFileDialog and differ only in its accept mode. Ask maps the clicked button back to its index
 * among the question's captions. Each call runs its own event loop through exec and returns once
 * the user closes the dialog.
 */
#include "platform/qt/QtDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace vex {

void QtDialogs::ShowMessage(const std::string& text) {
  QMessageBox box(owner_);
  box.setWindowTitle(QCoreApplication::applicationName());
  box.setText(QString::fromStdString(text));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

std::optional<std::string> QtDialogs::runFileDialog(const FileDialogSettings& settings, bool save) {
  // The filter takes Qt's "name (pattern)" form: a filter name "Levels" with the pattern "*.lvl"
  // gives "Levels (*.lvl)".
  const QString filter = QString::fromStdString(settings.filterName) + " (" +
                         QString::fromStdString(settings.filterPattern) + ")";
  QFileDialog dialog(owner_, QString::fromStdString(settings.title),
                     QString::fromStdString(settings.initialDirectory), filter);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // The chosen file need not exist, and an existing one is replaced without asking.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setDefaultSuffix(QString::fromStdString(settings.defaultSuffix));
  if (!settings.places.empty()) {
    // The given places are added after the sidebar's existing entries rather than replacing them.
    QList<QUrl> places = dialog.sidebarUrls();
    for (const std::string& place : settings.places)
      places.append(QUrl::fromLocalFile(QString::fromStdString(place)));
    dialog.setSidebarUrls(places);
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.front().toStdString();
}

std::size_t QtDialogs::Ask(const Question& question) {
  QMessageBox box(owner_);
  box.setWindowTitle(QString::fromStdString(question.title));
  box.setText(QString::fromStdString(question.text));
  box.setIcon(QMessageBox::Question);
  std::vector<QAbstractButton*> buttons;
  for (const std::string& caption : question.buttons)
    buttons.push_back(box.addButton(QString::fromStdString(caption), QMessageBox::AcceptRole));
  // The first caption becomes the default button, the one Enter presses.
  if (!buttons.empty()) box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
  // An out-of-range closed index sets no escape button; when no listed button was clicked, the
  // loop below finds no match and closed is returned as it stands.
  if (question.closed < buttons.size()) box.setEscapeButton(buttons[question.closed]);
  box.exec();
  // Every button has AcceptRole, so exec's result cannot tell them apart; the clicked button is
  // matched by pointer instead.
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return i;
  return question.closed;
}

std::optional<std::string> QtDialogs::OpenFile(const FileDialogSettings& settings) {
  return runFileDialog(settings, false);
}

std::optional<std::string> QtDialogs::SaveFile(const FileDialogSettings& settings) {
  return runFileDialog(settings, true);
}

}  // namespace vex

#include <filesystem>
#include <iostream>
#include <vector>

#include <QApplication>

#include "frontend/App.h"
#include "frontend/CommandLine.h"
#include "frontend/Commands.h"
#include "frontend/PlayingHelp.h"
#include "game/DemoCommands.h"

namespace vex {

namespace {

std::vector<std::string> argumentsOf(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

// The program's own file: started through PATH argv[0] is a bare name, and
// the art beside the program would be missed.
std::filesystem::path ownProgramFile(const char* argv0) {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path(argv0) : self;
}

int runWithoutWindows(const CommandLine& line, const char* program) {
  switch (line.action) {
    case Action::Replay:
      return runHeadlessReplay(
          *line.playDemo, *line.levelToPlay,
          line.statePath ? std::optional<std::filesystem::path>(*line.statePath) : std::nullopt,
          DataFiles::forProgram(ownProgramFile(program)), std::cout, std::cerr);
    case Action::Check:
      return runCheck(line.files.at(0), std::cout, std::cerr, DataFiles::forProgram(ownProgramFile(program)));
    case Action::Resave:
      return runResave(line.files.at(0), line.files.at(1), std::cerr);
    case Action::Help:
      std::cout << helpText("vexhold") << playingHelpText();
      return 0;
    case Action::Version:
      std::cout << "vexhold " << VEXHOLD_VERSION << '\n';
      return 0;
    case Action::Play:
      break;
  }
  return 0;
}

int usageError(const std::string& error) {
  std::cerr << "vexhold: " << error << "\nTry 'vexhold --help'.\n";
  return 2;
}

}  // namespace

int runProgram(int argc, char** argv) {
  ParsedCommandLine parsed = parseCommandLine(argumentsOf(argc, argv));
  // A word with one dash we do not know may be one of Qt's own (-platform,
  // -style): the application takes those out before the line is read again.
  const bool maybeQtOption = !parsed.error.empty() && parsed.offendingWord.size() > 1 &&
                             parsed.offendingWord[0] == '-' && parsed.offendingWord[1] != '-';
  if (!parsed.error.empty() && !maybeQtOption) return usageError(parsed.error);
  if (parsed.error.empty() && runsWithoutWindows(parsed.line.action))
    return runWithoutWindows(parsed.line, argc > 0 ? argv[0] : "vexhold");

  QApplication application(argc, argv);
  QApplication::setApplicationName("vexhold");
  QApplication::setApplicationVersion(VEXHOLD_VERSION);
  parsed = parseCommandLine(argumentsOf(argc, argv));
  if (!parsed.error.empty()) return usageError(parsed.error);
  if (runsWithoutWindows(parsed.line.action))
    return runWithoutWindows(parsed.line, argc > 0 ? argv[0] : "vexhold");

  // The program's own file, not argv[0]: started through PATH (as the desktop
  // starts it) argv[0] is a bare name, and the art beside it would be missed.
  App app(QCoreApplication::applicationFilePath().toStdString());
  app.SetDemoOptions({parsed.line.recordDemo, parsed.line.playDemo, parsed.line.statePath});
  if (parsed.line.edit)
    app.startEditing(parsed.line.levelToPlay);
  else
    app.start(parsed.line.levelToPlay);
  return QApplication::exec();
}

}  // namespace vex

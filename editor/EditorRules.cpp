#include "editor/EditorRules.h"

#include <cstdio>

namespace vex {

EditorRules::EditorRules(LevelData& level, EditorState& state, EditorView& view, PictureSource& pictures,
                         Dialogs& dialogs)
    : level_(level), state_(state), view_(view), pictures_(pictures), dialogs_(dialogs) {}

void EditorRules::showPicture(std::string& target, const std::string& path) {
  if (const auto error = pictures_.check(path)) {
    // Once per picture: a missing file would otherwise interrupt every
    // click on a cell of that kind. Editing goes on with a stand-in.
    if (reportedPictures_.insert(path).second) {
      std::fprintf(stderr, "vexhold: %s\n", error->c_str());
      dialogs_.ShowMessage(*error);
    }
  }
  target = path;
}

void EditorRules::untickToolBoxes() {
  view_.panel.Muur = false;
  view_.panel.Muurdel = false;
  view_.panel.verhogen = false;
  view_.panel.verlagen = false;
  view_.panel.Wissen = false;
}

void EditorRules::commit() {
  history_.commit(model());
}

}  // namespace vex

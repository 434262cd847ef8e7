#pragma once
// The editor grid window "Menu". (Placeholder until the editor lands.)

#include <QWidget>

#include "common/DataFiles.h"
#include "editor/ToolPanelWidgets.h"
#include "level/LevelData.h"
#include "platform/CursorControl.h"
#include "platform/Dialogs.h"

namespace vex {

class Tform2 : public QWidget {
  Q_OBJECT
 public:
  Tform2(LevelData& level, const ToolPanelWidgets& panel, CursorControl& cursor, Dialogs& dialogs,
         const DataFiles& files, QWidget* parent = nullptr);

 private:
  LevelData& level_;
  ToolPanelWidgets panel_;
  CursorControl& cursor_;
  Dialogs& dialogs_;
  const DataFiles& files_;
};

}  // namespace vex

#pragma once
// The editor grid window "Menu". (Placeholder until the editor lands.)

#include <QWidget>

#include "level/LevelData.h"

namespace vex {

class Tform2 : public QWidget {
  Q_OBJECT
 public:
  explicit Tform2(LevelData& level, QWidget* parent = nullptr);

 private:
  LevelData& level_;
};

}  // namespace vex

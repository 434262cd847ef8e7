#pragma once
// A cell picture of the grid window that knows its cell number, so one
// event filter serves all 400 cells.

#include <QLabel>

namespace vex {

class CellPicture : public QLabel {
 public:
  CellPicture(int cellNumber, QWidget* parent) : QLabel(parent), cellNumber_(cellNumber) {}
  int cellNumber() const { return cellNumber_; }

 private:
  int cellNumber_;
};

}  // namespace vex

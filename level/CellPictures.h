#pragma once
// The editor picture of each cell code: the editor shows it, the art
// generator makes it.

#include <string>

namespace vex {

// "menu/0.bmp" for an empty white cell, "menu/2 muur/2og.bmp" for code 48.
// Codes the editor cannot produce get the picture of their floor level's
// plain cell.
std::string cellPicturePath(int code);

}  // namespace vex

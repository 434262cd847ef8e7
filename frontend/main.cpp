/*
 * Hands argc and argv to vex::runProgram and returns its exit code.
 */
#include "frontend/App.h"

int main(int argc, char** argv) {
  return vex::runProgram(argc, argv);
}

/*
 * Hands each fuzz input to readPcx through the shared picture-reader check.
 */
#include "fuzz/PictureFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return vex::pictures::fuzzPictureReader(vex::pictures::readPcx, data, size);
}

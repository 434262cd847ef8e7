// The only test file that includes jpeglib.h. Test pictures are small and
// valid, so libjpeg's default error handling (ending the program) would only
// show a broken test.

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "TestEncoders.h"

namespace vex::pictures::testing {

// Each RGBA pixel gives its first `components` bytes as samples. Gray stores red only, RGB stores
// red, green and blue, and the three CMYK variants store all four bytes, with the alpha byte as K.
// libjpeg's default error handler stays in place, so a libjpeg error ends the program.
Bytes encodeJpeg(const Image& image, int quality, JpegColours colours) {
  const bool gray = colours == JpegColours::Gray;
  const bool cmyk =
      colours == JpegColours::Cmyk || colours == JpegColours::CmykPlain || colours == JpegColours::Ycck;
  const int components = gray ? 1 : cmyk ? 4 : 3;
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = components;
  info.in_color_space = gray ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&info);
  // jpeg_set_defaults picks the stored colour space from in_color_space (CMYK for CMYK input), so
  // YCCK has to be set after it.
  if (colours == JpegColours::Ycck) jpeg_set_colorspace(&info, JCS_YCCK);
  // CmykPlain differs from Cmyk only here: without the Adobe marker a reader takes 0 as no ink.
  if (colours == JpegColours::CmykPlain) info.write_Adobe_marker = FALSE;
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  // One scanline of width * components samples, refilled for each line.
  std::vector<JSAMPLE> row(static_cast<std::size_t>(image.width * components));
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < image.width; ++x) {
      const auto pixel = pixelAt(image, x, static_cast<int>(info.next_scanline));
      for (int c = 0; c < components; ++c) {
        row[static_cast<std::size_t>(x * components + c)] = pixel[static_cast<std::size_t>(c)];
      }
    }
    JSAMPROW rows[1] = {row.data()};
    // jpeg_write_scanlines advances next_scanline, which ends the loop once every line has been
    // written.
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  // jpeg_mem_dest gave a malloc'd buffer and its size. The bytes are copied out first, then the
  // compressor is destroyed and the buffer freed with std::free.
  Bytes bytes(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

}  // namespace vex::pictures::testing

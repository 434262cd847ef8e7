// JPEG through libjpeg: grey, YCbCr and RGB, and CMYK and YCCK (which
// libjpeg hands over as CMYK), baseline or progressive. libjpeg reports
// fatal errors by calling a function that must not return; ours jumps back
// to the reader, which then gives a message instead of ending the program.
// The only file that includes jpeglib.h.

#include <csetjmp>
#include <cstdio>
#include <cstring>

// jpeglib.h needs size_t and FILE declared first.
#include <jerror.h>
#include <jpeglib.h>

#include "pictures/PictureCommon.h"

namespace vex::pictures {

namespace {

// Progressive files may carry any number of scans, each a pass over the
// whole picture; a made-up file with thousands of them would take minutes.
constexpr int kMaxScans = 256;

struct JpegErrors {
  jpeg_error_mgr manager{};  // first, so libjpeg's pointer is ours too
  std::jmp_buf jumpBack{};
  char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void jumpWithMessage(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  errors->manager.format_message(info, errors->message);
  std::longjmp(errors->jumpBack, 1);
}

// Warnings go nowhere, except that data ending early (at the end of the
// bytes or at a marker before all rows came) is an error: libjpeg would
// otherwise fill the rest of the picture with grey.
void onMessage(j_common_ptr info, int level) {
  const int code = info->err->msg_code;
  if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) jumpWithMessage(info);
}

void onProgress(j_common_ptr info) {
  const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMaxScans) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    std::snprintf(errors->message, sizeof errors->message, "too many scans");
    std::longjmp(errors->jumpBack, 1);
  }
}

// One CMYK pixel as RGB. Files with Adobe's marker (Photoshop's, and every
// YCCK file) store the inks inverted, 255 for none; others store 0 for none.
void cmykToRgb(const JSAMPLE* cmyk, bool inverted, std::uint8_t* rgb) {
  const auto left = [&](int i) { return inverted ? unsigned{cmyk[i]} : 255u - cmyk[i]; };
  const unsigned black = left(3);
  for (int i = 0; i < 3; ++i) rgb[i] = static_cast<std::uint8_t>((left(i) * black + 127) / 255);
}

// Everything between the jump point and the jump is plain C data: no
// destructor is skipped when libjpeg gives up. `image` lives in the caller.
bool decode(std::span<const std::uint8_t> bytes, jpeg_decompress_struct& info, JpegErrors& errors,
            Image& image, std::string& error) {
  jpeg_progress_mgr progress{};
  progress.progress_monitor = onProgress;
  if (setjmp(errors.jumpBack) != 0) {
    error = std::string("JPEG file cannot be read: ") + errors.message;
    return false;
  }
  jpeg_create_decompress(&info);
  info.progress = &progress;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  const bool inverted = info.saw_Adobe_marker != 0;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_calc_output_dimensions(&info);
  if (auto sidesError = checkSides("JPEG", info.output_width, info.output_height)) {
    error = std::move(*sidesError);
    return false;
  }
  image.width = static_cast<int>(info.output_width);
  image.height = static_cast<int>(info.output_height);
  image.rgba.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4, 255);
  jpeg_start_decompress(&info);
  const std::size_t components = cmyk ? 4 : 3;
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * components;
  auto* row = static_cast<JSAMPLE*>(
      (*info.mem->alloc_large)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, rowBytes));
  while (info.output_scanline < info.output_height) {
    const std::size_t y = info.output_scanline;
    JSAMPROW rows[1] = {row};
    if (jpeg_read_scanlines(&info, rows, 1) != 1) {
      std::snprintf(errors.message, sizeof errors.message, "no more rows");
      std::longjmp(errors.jumpBack, 1);
    }
    std::uint8_t* out = image.rgba.data() + y * static_cast<std::size_t>(image.width) * 4;
    for (std::size_t x = 0; x < static_cast<std::size_t>(image.width); ++x) {
      if (cmyk) {
        cmykToRgb(row + 4 * x, inverted, out + 4 * x);
      } else {
        out[4 * x] = row[3 * x];
        out[4 * x + 1] = row[3 * x + 1];
        out[4 * x + 2] = row[3 * x + 2];
      }
    }
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

PictureResult readJpeg(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return failure("JPEG file is empty");
  jpeg_decompress_struct info{};
  JpegErrors errors;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jumpWithMessage;
  errors.manager.emit_message = onMessage;
  Image image;
  std::string error;
  const bool decoded = decode(bytes, info, errors, image, error);
  jpeg_destroy_decompress(&info);
  if (!decoded) return failure(std::move(error));
  return success(std::move(image));
}

}  // namespace vex::pictures

#include "tools/artgen/models/PcxFile.h"

namespace vex::artgen {

namespace {

void put16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

// One scan line: runs of up to 63 equal bytes, and any byte with its two top
// bits set always goes out as a run so the reader cannot take it for a count.
void encodeLine(std::vector<std::uint8_t>& out, const std::uint8_t* line, int bytesPerLine) {
  int x = 0;
  while (x < bytesPerLine) {
    const std::uint8_t v = line[x];
    int run = 1;
    while (x + run < bytesPerLine && run < 63 && line[x + run] == v) ++run;
    if (run > 1 || (v & 0xc0) == 0xc0) out.push_back(static_cast<std::uint8_t>(0xc0 | run));
    out.push_back(v);
    x += run;
  }
}

}  // namespace

std::vector<std::uint8_t> encodePcx(const QImage& picture) {
  const QImage indexed = picture.convertToFormat(QImage::Format_RGB32)
                             .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  const int w = indexed.width(), h = indexed.height();
  const int bytesPerLine = (w + 1) & ~1;  // even, as readers expect
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(128 + w * h + 769));
  out.push_back(10);  // manufacturer
  out.push_back(5);   // version: palette at the end
  out.push_back(1);   // run-length encoding
  out.push_back(8);   // bits per pixel
  put16(out, 0);
  put16(out, 0);
  put16(out, w - 1);
  put16(out, h - 1);
  put16(out, 72);
  put16(out, 72);
  out.insert(out.end(), 48, 0);  // 16-colour palette, unused
  out.push_back(0);              // reserved
  out.push_back(1);              // one plane
  put16(out, bytesPerLine);
  put16(out, 1);  // colour palette
  put16(out, w);
  put16(out, h);
  out.insert(out.end(), 54, 0);

  std::vector<std::uint8_t> line(static_cast<std::size_t>(bytesPerLine), 0);
  for (int y = 0; y < h; ++y) {
    const uchar* row = indexed.constScanLine(y);
    std::copy(row, row + w, line.begin());
    encodeLine(out, line.data(), bytesPerLine);
  }

  out.push_back(12);  // palette marker
  const QList<QRgb> colours = indexed.colorTable();
  for (int i = 0; i < 256; ++i) {
    const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
    out.push_back(static_cast<std::uint8_t>(qRed(c)));
    out.push_back(static_cast<std::uint8_t>(qGreen(c)));
    out.push_back(static_cast<std::uint8_t>(qBlue(c)));
  }
  return out;
}

}  // namespace vex::artgen

/*
 * Lays out a file as a 68-byte header (ident, version and fifteen little-endian fields), then
 * 64-byte skin names, three fixed texture coordinates, 12-byte triangles and frames of 40 + 4
 * bytes per vertex. Md2File and Md2Frame describe the content, boxFrame supplies simple frames,
 * and writeMd2 derives every count and offset from them. putInt, putFloat and kFieldAt let a test
 * patch single fields or bytes afterwards.
 */
#pragma once
// Writes small MD2 files for the tests: frames of a few vertices, a triangle, skins.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vex::tv::testing {

struct Md2Frame {
  std::string name;
  float scale[3] = {1, 1, 1};
  float translate[3] = {0, 0, 0};
  std::vector<std::array<std::uint8_t, 3>> vertices;  // file (x, y, z) before scale
};

struct Md2File {
  // The 8 x 8 default matches the 8-unit texture coordinates, which then load as 0 and 1.
  int skinWidth = 8, skinHeight = 8;
  std::vector<std::string> skins;
  std::vector<Md2Frame> frames;
  int triangleCount = 1;                                // triangles 0,1,2 over the first vertices
  std::vector<std::array<std::uint16_t, 3>> triangles;  // instead, when given
};

// Writes the low byte first whatever the host's byte order, as the format's fields are
// little-endian.
inline void putInt(std::vector<std::uint8_t>& out, std::size_t at, std::int32_t v) {
  for (int i = 0; i < 4; ++i)
    out[at + i] = static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff);
}

// memcpy copies the float's bit pattern, which is then stored like an integer.
inline void putFloat(std::vector<std::uint8_t>& out, std::size_t at, float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, 4);
  putInt(out, at, static_cast<std::int32_t>(bits));
}

// Header fields by index after "IDP2" and the version: 0 skinwidth .. 14 ofs_end.
inline constexpr std::size_t kFieldAt(int field) {
  // Field 0 is at byte 8 and field 14 at byte 64, so the header ends at 68.
  return 8 + 4 * static_cast<std::size_t>(field);
}

inline std::vector<std::uint8_t> writeMd2(const Md2File& m) {
  // Every frame is laid out with the first frame's vertex count.
  const int vertices = m.frames.empty() ? 0 : static_cast<int>(m.frames[0].vertices.size());
  const int triangleCount = m.triangles.empty() ? m.triangleCount : static_cast<int>(m.triangles.size());
  // The 40 bytes are three scale floats, three offset floats and a 16-byte name. Each vertex takes
  // 4 bytes: three coordinates and a fourth byte left zero.
  const int frameSize = 40 + 4 * vertices;
  const int numSt = 3;
  const std::size_t ofsSkins = 68;
  const std::size_t ofsSt = ofsSkins + 64 * m.skins.size();
  const std::size_t ofsTris = ofsSt + 4 * numSt;
  const std::size_t ofsFrames = ofsTris + 12 * static_cast<std::size_t>(triangleCount);
  const std::size_t ofsEnd = ofsFrames + static_cast<std::size_t>(frameSize) * m.frames.size();
  std::vector<std::uint8_t> out(ofsEnd, 0);
  std::memcpy(out.data(), "IDP2", 4);
  // Version 8, the one the loader accepts.
  putInt(out, 4, 8);
  // In the format's order: field 7, the GL command count, is 0, and both the GL command offset and
  // the end offset point at the end of the file.
  const std::int32_t fields[15] = {m.skinWidth,
                                   m.skinHeight,
                                   frameSize,
                                   static_cast<std::int32_t>(m.skins.size()),
                                   vertices,
                                   numSt,
                                   triangleCount,
                                   0,
                                   static_cast<std::int32_t>(m.frames.size()),
                                   static_cast<std::int32_t>(ofsSkins),
                                   static_cast<std::int32_t>(ofsSt),
                                   static_cast<std::int32_t>(ofsTris),
                                   static_cast<std::int32_t>(ofsFrames),
                                   static_cast<std::int32_t>(ofsEnd),
                                   static_cast<std::int32_t>(ofsEnd)};
  for (int i = 0; i < 15; ++i) putInt(out, kFieldAt(i), fields[i]);
  for (std::size_t s = 0; s < m.skins.size(); ++s)
    std::memcpy(&out[ofsSkins + 64 * s], m.skins[s].data(), std::min<std::size_t>(63, m.skins[s].size()));
  // Only the low byte of each 16-bit coordinate is written, which holds these values under 256.
  const std::int16_t st[3][2] = {{0, 0}, {8, 0}, {0, 8}};
  for (int i = 0; i < numSt; ++i) {
    out[ofsSt + 4 * i] = static_cast<std::uint8_t>(st[i][0]);
    out[ofsSt + 4 * i + 2] = static_cast<std::uint8_t>(st[i][1]);
  }
  for (int t = 0; t < triangleCount; ++t)
    for (int k = 0; k < 3; ++k) {
      const std::size_t at = ofsTris + 12 * static_cast<std::size_t>(t) + 2 * static_cast<std::size_t>(k);
      if (m.triangles.empty()) {
        // The default triangle uses vertices 0, 1 and 2, taken modulo the count so it stays in
        // range. With no vertices, all three indices are 0.
        out[at] = static_cast<std::uint8_t>(k % std::max(vertices, 1));
      } else {
        const std::uint16_t v = m.triangles[static_cast<std::size_t>(t)][static_cast<std::size_t>(k)];
        out[at] = static_cast<std::uint8_t>(v & 0xff);
        out[at + 1] = static_cast<std::uint8_t>(v >> 8);
      }
      // The texture-coordinate indices follow the three 16-bit vertex indices, 6 bytes into the
      // triangle.
      out[at + 6] = static_cast<std::uint8_t>(k);
    }
  for (std::size_t f = 0; f < m.frames.size(); ++f) {
    const std::size_t at = ofsFrames + f * static_cast<std::size_t>(frameSize);
    for (int i = 0; i < 3; ++i) {
      putFloat(out, at + 4 * i, m.frames[f].scale[i]);
      putFloat(out, at + 12 + 4 * i, m.frames[f].translate[i]);
    }
    // Names are cut to 15 bytes, so the 16-byte field keeps a zero terminator.
    std::memcpy(&out[at + 24], m.frames[f].name.data(), std::min<std::size_t>(15, m.frames[f].name.size()));
    for (std::size_t v = 0; v < m.frames[f].vertices.size(); ++v)
      for (int i = 0; i < 3; ++i) out[at + 40 + 4 * v + i] = m.frames[f].vertices[v][i];
  }
  return out;
}

// Frames whose three vertices span a box from 0 to `size` on every axis.
inline Md2Frame boxFrame(std::string name, std::uint8_t size) {
  Md2Frame f;
  f.name = std::move(name);
  // Together the three vertices reach from 0 to size on each axis.
  f.vertices = {{0, 0, 0}, {size, 0, size}, {0, size, 0}};
  return f;
}

}  // namespace vex::tv::testing

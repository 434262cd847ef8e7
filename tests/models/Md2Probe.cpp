/*
 * Parses an MD2 model from a byte span into Md2Data, or returns a short reason at the first check
 * that fails. readMd2 first checks the 68-byte header, the counts, the frame size and the extent
 * of every block. Only then does it decode skins, skin points, triangles and frames in file order.
 * animationsOf groups consecutive frames by name, boundsOf measures one frame or a range of
 * frames, and readFile loads the bytes the parser takes.
 */
#include "tests/models/Md2Probe.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>

namespace vex::modeltest {

namespace {

// Reads a T at byte offset at by copying, so unaligned offsets work and byte order is the host's;
// the caller must already know that at + sizeof(T) lies within b.
template <typename T>
T get(std::span<const std::uint8_t> b, std::size_t at) {
  T v;
  std::memcpy(&v, b.data() + at, sizeof v);
  return v;
}

// Takes a fixed-width field and cuts it at the first NUL; a field with no NUL keeps all size
// bytes.
std::string text(std::span<const std::uint8_t> b, std::size_t at, std::size_t size) {
  std::string s(reinterpret_cast<const char*>(b.data() + at), size);
  return s.substr(0, s.find('\0'));
}

}  // namespace

Md2Read readMd2(std::span<const std::uint8_t> b) {
  if (b.size() < 68) return {std::nullopt, "shorter than the header"};
  if (text(b, 0, 4) != "IDP2") return {std::nullopt, "not IDP2"};
  std::array<std::int32_t, 17> h{};
  // The header is 17 consecutive int32 fields, 17 * 4 = 68 bytes, which is why 68 is the minimum
  // size.
  for (std::size_t i = 0; i < 17; ++i) h[i] = get<std::int32_t>(b, i * 4);
  const auto [ident, version, sw, sh, frameSize, nSkins, nXyz, nSt, nTris, nGl, nFrames, oSkins, oSt, oTris,
              oFrames, oGl, oEnd] = h;
  (void)ident;
  if (version != 8) return {std::nullopt, "version is not 8"};
  if (nXyz <= 0 || nXyz > 4096 || nTris <= 0 || nTris > 8192 || nFrames <= 0 || nFrames > 1024 ||
      nSkins < 0 || nSkins > 32 || nSt <= 0 || nSt > 8192 || nGl < 0)
    return {std::nullopt, "counts out of range"};
  // Each frame holds 12 bytes of scale, 12 of translation and a 16-byte name, then 4 bytes per
  // vertex: 100 vertices need 40 + 400 = 440.
  if (frameSize != 40 + 4 * nXyz) return {std::nullopt, "frame size does not match the vertex count"};
  // A block may not start inside the header or run past the end; the int64 arithmetic keeps offset
  // plus length from overflowing for any int32 header values.
  const auto fits = [&](std::int64_t ofs, std::int64_t len) {
    return ofs >= 68 && len >= 0 && ofs + len <= static_cast<std::int64_t>(b.size());
  };
  // The end offset must equal the file size exactly, so trailing bytes are rejected too.
  if (!fits(oSkins, 64LL * nSkins) || !fits(oSt, 4LL * nSt) || !fits(oTris, 12LL * nTris) ||
      !fits(oFrames, static_cast<std::int64_t>(frameSize) * nFrames) || !fits(oGl, 4LL * nGl) ||
      oEnd != static_cast<std::int64_t>(b.size()))
    return {std::nullopt, "a block lies outside the file"};
  Md2Data m;
  m.skinWidth = sw;
  m.skinHeight = sh;
  for (int i = 0; i < nSkins; ++i) m.skins.push_back(text(b, static_cast<std::size_t>(oSkins + 64 * i), 64));
  for (int i = 0; i < nSt; ++i)
    m.skinPoints.push_back({get<std::int16_t>(b, static_cast<std::size_t>(oSt + 4 * i)),
                            get<std::int16_t>(b, static_cast<std::size_t>(oSt + 4 * i + 2))});
  for (int i = 0; i < nTris; ++i) {
    Md2Data::Triangle t{};
    for (int k = 0; k < 3; ++k) {
      // A triangle record is 12 bytes: three uint16 vertex indices, then three uint16 skin-point
      // indices at +6; one index past its table rejects the whole file.
      t.vertex[k] = get<std::uint16_t>(b, static_cast<std::size_t>(oTris + 12 * i + 2 * k));
      t.skinPoint[k] = get<std::uint16_t>(b, static_cast<std::size_t>(oTris + 12 * i + 6 + 2 * k));
      if (t.vertex[k] >= nXyz || t.skinPoint[k] >= nSt) return {std::nullopt, "triangle index out of range"};
    }
    m.triangles.push_back(t);
  }
  for (int f = 0; f < nFrames; ++f) {
    const std::size_t at = static_cast<std::size_t>(oFrames) + static_cast<std::size_t>(frameSize) * f;
    float scale[3], move[3];
    for (std::size_t k = 0; k < 3; ++k) {
      scale[k] = get<float>(b, at + 4 * k);
      move[k] = get<float>(b, at + 12 + 4 * k);
    }
    Md2Data::Frame frame;
    frame.name = text(b, at + 24, 16);
    for (int v = 0; v < nXyz; ++v) {
      const std::size_t p = at + 40 + 4 * static_cast<std::size_t>(v);
      // Each packed coordinate is a byte in 0..255, scaled and moved per axis; the fourth byte is
      // a normal index kept as it is.
      const float fx = b[p] * scale[0] + move[0], fy = b[p + 1] * scale[1] + move[1],
                  fz = b[p + 2] * scale[2] + move[2];
      // Model y comes from file z, matching the y-up world that the preview code draws in.
      frame.vertices.push_back({fx, fz, fy});
      frame.normals.push_back(b[p + 3]);
    }
    m.frames.push_back(std::move(frame));
  }
  return {std::move(m), {}};
}

std::vector<Animation> animationsOf(const Md2Data& model) {
  std::vector<Animation> out;
  for (int i = 0; i < static_cast<int>(model.frames.size()); ++i) {
    std::string name = model.frames[i].name;
    while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.pop_back();
    // Only consecutive frames merge: the same name appearing again after a different one starts a
    // new entry.
    if (!out.empty() && out.back().name == name)
      out.back().last = i;
    else
      out.push_back({name, i, i});
  }
  return out;
}

Box boundsOf(const Md2Data::Frame& frame) {
  // Starts from the first vertex, so the frame needs at least one; readMd2 ensures nXyz > 0.
  Box box{frame.vertices.front(), frame.vertices.front()};
  for (const P3& p : frame.vertices) {
    box.low = {std::min(box.low.x, p.x), std::min(box.low.y, p.y), std::min(box.low.z, p.z)};
    box.high = {std::max(box.high.x, p.x), std::max(box.high.y, p.y), std::max(box.high.z, p.z)};
  }
  return box;
}

Box boundsOf(const Md2Data& model, int firstFrame, int lastFrame) {
  // Unions the per-frame boxes from firstFrame to lastFrame inclusive; the indices are not
  // checked, and when lastFrame < firstFrame only the first frame counts.
  Box box = boundsOf(model.frames[firstFrame]);
  for (int f = firstFrame + 1; f <= lastFrame; ++f) {
    const Box b = boundsOf(model.frames[f]);
    box.low = {std::min(box.low.x, b.low.x), std::min(box.low.y, b.low.y), std::min(box.low.z, b.low.z)};
    box.high = {std::max(box.high.x, b.high.x), std::max(box.high.y, b.high.y),
                std::max(box.high.z, b.high.z)};
  }
  return box;
}

std::vector<std::uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector, which readMd2 reports as shorter than the
  // header.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace vex::modeltest

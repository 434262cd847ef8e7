/*
 * Reads an MD2 model from a byte span into an Md2Model, returning either the model or an error
 * text with a null model. loadMd2 checks the magic and version, copies the fifteen header integers
 * into a Header, and has checkHeader test every count against md2caps and every section against
 * the file size. The readers index the span without checking bounds, so that check must come
 * first. Skins, texture coordinates, triangles and frames are then read in turn, and
 * groupAnimations splits the frames into runs by name.
 */
#include "game/engine/Md2Model.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vex::tv {

namespace {

// Magic (4) + version (4) + fifteen 4-byte fields = 68 bytes.
constexpr std::size_t kHeaderSize = 68;
constexpr std::size_t kSkinNameSize = 64;
constexpr std::size_t kFrameNameSize = 16;
// Per frame: scale (12) + translate (12) + name (16) = 40 bytes, followed by the packed vertices.
constexpr std::size_t kFrameHeaderSize = 40;

// Little-endian: the bytes 01 00 00 00 give 1. The caller must make sure at + 3 lies inside the
// span.
std::int32_t readInt(std::span<const std::uint8_t> b, std::size_t at) {
  const std::uint32_t v = std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 |
                          std::uint32_t(b[at + 2]) << 16 | std::uint32_t(b[at + 3]) << 24;
  return static_cast<std::int32_t>(v);
}

std::int16_t readShort(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int16_t>(std::uint16_t(b[at]) | std::uint16_t(b[at + 1]) << 8);
}

// Copying the bits into a float with memcpy keeps the bit pattern exactly as stored.
float readFloat(std::span<const std::uint8_t> b, std::size_t at) {
  const std::uint32_t bits = static_cast<std::uint32_t>(readInt(b, at));
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// Stops at the first zero byte. A name that fills all `size` bytes has no terminator and is kept
// whole.
std::string readName(std::span<const std::uint8_t> b, std::size_t at, std::size_t size) {
  std::string name;
  for (std::size_t i = 0; i < size && b[at + i] != 0; ++i) name.push_back(static_cast<char>(b[at + i]));
  return name;
}

// The fields follow the file's order after the version; loadMd2 copies fifteen int32 values
// straight over this struct.
struct Header {
  std::int32_t skinWidth, skinHeight, frameSize, numSkins, numVertices, numTexCoords, numTriangles,
      numGlCommands, numFrames, ofsSkins, ofsTexCoords, ofsTriangles, ofsFrames, ofsGlCommands, ofsEnd;
};

// A section of `count` records of `size` bytes at `offset` must lie wholly in the file.
bool sectionFits(std::int64_t offset, std::int64_t count, std::int64_t size, std::size_t fileSize) {
  // An empty section reads nothing, so its offset may be anything. Otherwise, for example, 10
  // triangles of 12 bytes at offset 100 need a file of at least 220 bytes. The caps keep count *
  // size far below the int64 range.
  if (count == 0) return true;
  return offset >= static_cast<std::int64_t>(kHeaderSize) &&
         offset + count * size <= static_cast<std::int64_t>(fileSize);
}

std::string checkHeader(const Header& h, std::size_t fileSize) {
  using namespace md2caps;
  // The skin's sides only scale the texture coordinates; a model without
  // any (a plain shape, or one coloured otherwise) may leave them zero.
  if (h.numTexCoords > 0 &&
      (h.skinWidth < 1 || h.skinWidth > kMaxSkinSide || h.skinHeight < 1 || h.skinHeight > kMaxSkinSide))
    return "skin size out of range";
  if (h.numFrames < 1 || h.numFrames > kMaxFrames) return "frame count out of range";
  if (h.numVertices < 1 || h.numVertices > kMaxVertices) return "vertex count out of range";
  if (h.numTriangles < 0 || h.numTriangles > kMaxTriangles) return "triangle count out of range";
  if (h.numTexCoords < 0 || h.numTexCoords > kMaxTexCoords) return "texture coordinate count out of range";
  if (h.numSkins < 0 || h.numSkins > kMaxSkins) return "skin count out of range";
  // For example, 1024 frames of 2000 triangles is 2,048,000, which is over the cap and rejected.
  if (static_cast<long long>(h.numFrames) * h.numTriangles > kMaxFrameTriangles) return "model too large";
  if (h.numTriangles > 0 && h.numTexCoords < 1) return "triangles without texture coordinates";
  // Each vertex takes 4 bytes, so a frame must hold at least all numVertices of them. The upper
  // bound keeps the frame sections within the caps.
  if (h.frameSize < static_cast<std::int64_t>(kFrameHeaderSize) + 4 * std::int64_t(h.numVertices) ||
      h.frameSize > static_cast<std::int64_t>(kFrameHeaderSize) + 4 * std::int64_t(kMaxVertices))
    return "frame size does not match the vertex count";
  if (!sectionFits(h.ofsSkins, h.numSkins, kSkinNameSize, fileSize)) return "skin names lie outside the file";
  if (!sectionFits(h.ofsTexCoords, h.numTexCoords, 4, fileSize))
    return "texture coordinates lie outside the file";
  if (!sectionFits(h.ofsTriangles, h.numTriangles, 12, fileSize)) return "triangles lie outside the file";
  if (!sectionFits(h.ofsFrames, h.numFrames, h.frameSize, fileSize)) return "frames lie outside the file";
  return {};
}

std::string readFrames(std::span<const std::uint8_t> b, const Header& h, Md2Model& model) {
  model.frames.resize(static_cast<std::size_t>(h.numFrames));
  for (std::int32_t f = 0; f < h.numFrames; ++f) {
    const std::size_t at = static_cast<std::size_t>(h.ofsFrames) + static_cast<std::size_t>(f) * h.frameSize;
    float scale[3], translate[3];
    for (int i = 0; i < 3; ++i) {
      scale[i] = readFloat(b, at + 4 * i);
      translate[i] = readFloat(b, at + 12 + 4 * i);
      if (!std::isfinite(scale[i]) || !std::isfinite(translate[i]) || std::fabs(scale[i]) > 1e6f ||
          std::fabs(translate[i]) > 1e6f)
        return "frame " + std::to_string(f) + " has an unusable scale or offset";
    }
    Md2Model::Frame& frame = model.frames[static_cast<std::size_t>(f)];
    frame.name = readName(b, at + 24, kFrameNameSize);
    frame.vertices.resize(static_cast<std::size_t>(h.numVertices));
    for (std::int32_t v = 0; v < h.numVertices; ++v) {
      const std::size_t p = at + kFrameHeaderSize + 4 * static_cast<std::size_t>(v);
      // Each coordinate is a byte from 0 to 255, scaled and then translated. For example, 128 with
      // scale 0.5 and translate -32 gives 32. The fourth byte of each vertex is never read.
      const float x = b[p] * scale[0] + translate[0];
      const float y = b[p + 1] * scale[1] + translate[1];
      const float z = b[p + 2] * scale[2] + translate[2];
      // File z becomes model y, so the model stands y up.
      frame.vertices[static_cast<std::size_t>(v)] = Vec3{x, z, y};
    }
    // front() is safe here because checkHeader demands at least one vertex.
    frame.lo = frame.hi = frame.vertices.front();
    for (const Vec3& v : frame.vertices) {
      frame.lo = {std::min(frame.lo.x, v.x), std::min(frame.lo.y, v.y), std::min(frame.lo.z, v.z)};
      frame.hi = {std::max(frame.hi.x, v.x), std::max(frame.hi.y, v.y), std::max(frame.hi.z, v.z)};
    }
  }
  return {};
}

// Only neighbouring frames are merged. For stand01, stand02, run01, stand03 the runs are stand
// 0..1, run 2..2 and stand 3..3.
void groupAnimations(Md2Model& model) {
  for (int f = 0; f < static_cast<int>(model.frames.size()); ++f) {
    const std::string base = animationBaseName(model.frames[static_cast<std::size_t>(f)].name);
    if (model.animations.empty() || model.animations.back().name != base)
      model.animations.push_back({base, f, f});
    else
      model.animations.back().last = f;
  }
}

}  // namespace

std::string animationBaseName(std::string_view frameName) {
  std::size_t end = frameName.size();
  while (end > 0 && frameName[end - 1] >= '0' && frameName[end - 1] <= '9') --end;
  // A name made only of digits, or an empty one, is returned unchanged.
  if (end == 0) return std::string(frameName);
  return std::string(frameName.substr(0, end));
}

Md2Result loadMd2(std::span<const std::uint8_t> b) {
  if (b.size() < kHeaderSize) return {nullptr, "too short for an MD2 header"};
  if (std::memcmp(b.data(), "IDP2", 4) != 0) return {nullptr, "not an MD2 file"};
  if (readInt(b, 4) != 8) return {nullptr, "unsupported MD2 version " + std::to_string(readInt(b, 4))};
  std::int32_t fields[15];
  for (int i = 0; i < 15; ++i) fields[i] = readInt(b, 8 + 4 * static_cast<std::size_t>(i));
  Header h;
  std::memcpy(&h, fields, sizeof h);
  if (std::string error = checkHeader(h, b.size()); !error.empty()) return {nullptr, error};

  auto model = std::make_shared<Md2Model>();
  // The skin sides are only range-checked when there are texture coordinates, so elsewhere they
  // are clamped into 0..kMaxSkinSide.
  model->skinWidth = std::clamp(h.skinWidth, 0, md2caps::kMaxSkinSide);
  model->skinHeight = std::clamp(h.skinHeight, 0, md2caps::kMaxSkinSide);
  for (std::int32_t s = 0; s < h.numSkins; ++s)
    model->skins.push_back(
        readName(b, static_cast<std::size_t>(h.ofsSkins) + kSkinNameSize * s, kSkinNameSize));

  model->texCoords.resize(static_cast<std::size_t>(h.numTexCoords));
  for (std::int32_t i = 0; i < h.numTexCoords; ++i) {
    const std::size_t at = static_cast<std::size_t>(h.ofsTexCoords) + 4 * static_cast<std::size_t>(i);
    // The division is only reached when numTexCoords > 0, and checkHeader then guarantees both
    // sides are at least 1.
    model->texCoords[static_cast<std::size_t>(i)] = {float(readShort(b, at)) / float(h.skinWidth),
                                                     float(readShort(b, at + 2)) / float(h.skinHeight)};
  }

  model->triangles.resize(static_cast<std::size_t>(h.numTriangles));
  for (std::int32_t t = 0; t < h.numTriangles; ++t) {
    const std::size_t at = static_cast<std::size_t>(h.ofsTriangles) + 12 * static_cast<std::size_t>(t);
    Md2Model::Triangle& tri = model->triangles[static_cast<std::size_t>(t)];
    for (std::size_t k = 0; k < 3; ++k) {
      // Indices are read as unsigned 16-bit values, so they run from 0 to 65535 and can never be
      // negative.
      const int vertex = static_cast<std::uint16_t>(readShort(b, at + 2 * k));
      const int texCoord = static_cast<std::uint16_t>(readShort(b, at + 6 + 2 * k));
      if (vertex >= h.numVertices || texCoord >= h.numTexCoords)
        return {nullptr, "triangle " + std::to_string(t) + " refers to a missing vertex"};
      tri.vertex[k] = static_cast<std::uint16_t>(vertex);
      tri.texCoord[k] = static_cast<std::uint16_t>(texCoord);
    }
  }

  // Frames come last. An error here discards everything read before it.
  if (std::string error = readFrames(b, h, *model); !error.empty()) return {nullptr, error};
  groupAnimations(*model);
  return {std::move(model), {}};
}

}  // namespace vex::tv

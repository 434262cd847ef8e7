/*
 * Turns a part-built mesh into an MD2 model and encodes it as little-endian bytes. md2FromMesh
 * fills in the skin points and triangles, and callers then append frames. encodeMd2 checks those
 * frames, works out the header offsets, and writes the skins, skin points and triangles, then each
 * frame through writeFrame. Each frame is swapped into file axes and quantised to 8 bits per axis
 * against its own bounding box. Each vertex also gets a normal index picked from the table that
 * makeNormalTable builds once.
 */
#include "tools/artgen/models/Md2File.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>
#include <utility>

namespace vex::artgen {

namespace {

// Starts from the 12 corners of an icosahedron, then splits every face into four twice, each new
// corner being the normalised midpoint of an edge. The counts are 12 corners and 30 edges giving
// 42 corners after one round, then 80 faces and 120 edges giving 162 after the second.
std::vector<V3> makeNormalTable() {
  const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
  std::vector<V3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                       {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  for (V3& p : v) p = normalised(p);
  std::vector<std::array<int, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                           {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                           {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                           {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
  for (int level = 0; level < 2; ++level) {
    // Reset for each level, so an edge shared by two faces gets a single midpoint. minmax orders
    // the key so (a, b) and (b, a) find the same entry.
    std::map<std::pair<int, int>, int> middle;
    const auto mid = [&](int a, int b) {
      const auto key = std::minmax(a, b);
      const auto found = middle.find(key);
      if (found != middle.end()) return found->second;
      v.push_back(normalised(v[a] + v[b]));
      const int index = static_cast<int>(v.size()) - 1;
      middle.emplace(key, index);
      return index;
    };
    std::vector<std::array<int, 3>> finer;
    for (const auto& f : faces) {
      const int ab = mid(f[0], f[1]), bc = mid(f[1], f[2]), ca = mid(f[2], f[0]);
      // Each face becomes three corner triangles and one centre triangle, all keeping the parent's
      // corner order.
      finer.push_back({f[0], ab, ca});
      finer.push_back({f[1], bc, ab});
      finer.push_back({f[2], ca, bc});
      finer.push_back({ab, bc, ca});
    }
    faces = std::move(finer);
  }
  return v;
}

// Appends values to bytes in host order. text writes exactly size bytes, padding with zeros or
// cutting the string, so a 15-character name in a 16-byte field keeps a trailing zero.
class ByteWriter {
 public:
  void i32(std::int32_t v) { raw(&v, 4); }
  void i16(std::int16_t v) { raw(&v, 2); }
  void u16(std::uint16_t v) { raw(&v, 2); }
  void f32(float v) { raw(&v, 4); }
  void u8(std::uint8_t v) { bytes.push_back(v); }
  void text(const std::string& s, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
      bytes.push_back(i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0);
  }
  std::vector<std::uint8_t> bytes;

 private:
  // MD2 is little-endian, like every machine this runs on.
  void raw(const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    bytes.insert(bytes.end(), b, b + n);
  }
};

// Swaps y and z, since model space is y up and file space is z up. Positions and summed normals
// both pass through here, so they stay in the same axes.
V3 toFile(V3 p) {
  return {p.x, p.z, p.y};
}

// Picks the table entry with the largest dot product, which for unit vectors is the smallest
// angle. bestDot starts at -2, below any dot of two unit vectors, so an index is always chosen,
// and ties keep the earlier entry. All 162 indices fit a uint8.
std::uint8_t nearestNormal(V3 fileNormal) {
  const auto& table = md2NormalTable();
  std::size_t best = 0;
  float bestDot = -2;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const float d = dot(table[i], fileNormal);
    if (d > bestDot) {
      bestDot = d;
      best = i;
    }
  }
  return static_cast<std::uint8_t>(best);
}

// Adds each face's unnormalised cross product to its three corners, so bigger faces weigh more in
// the result. A vertex used by no triangle keeps a zero sum.
std::vector<std::uint8_t> vertexNormals(const Md2Model& model, const std::vector<V3>& vertices) {
  std::vector<V3> sum(vertices.size());
  for (const auto& tri : model.triangles) {
    const V3 a = vertices[tri.vertex[0]], b = vertices[tri.vertex[1]], c = vertices[tri.vertex[2]];
    const V3 n = cross(b - a, c - a);  // area-weighted, pointing out of the model
    for (auto v : tri.vertex) sum[v] = sum[v] + n;
  }
  std::vector<std::uint8_t> out(vertices.size());
  for (std::size_t i = 0; i < sum.size(); ++i) out[i] = nearestNormal(normalised(toFile(sum[i])));
  return out;
}

void writeFrame(ByteWriter& w, const Md2Model& model, const Md2Frame& frame) {
  // Uses front(), so the frame must have vertices; encodeMd2 checks this before any frame is
  // written.
  V3 low = toFile(frame.vertices.front()), high = low;
  for (const V3& mp : frame.vertices) {
    const V3 p = toFile(mp);
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
  }
  // Each axis spans its bounding box in 255 steps, and a flat axis gets 1/255 so pack never
  // divides by zero. For example, x from -2 to 3 gives a scale of 5/255, so x = 1 packs to round(3
  // / (5/255)) = 153.
  const auto step = [](float lo, float hi) { return hi > lo ? (hi - lo) / 255.0f : 1.0f / 255.0f; };
  const V3 scale{step(low.x, high.x), step(low.y, high.y), step(low.z, high.z)};
  // The header is scale, translate, then a 16-byte name, followed by 4 bytes per vertex. frameSize
  // in encodeMd2 (40 + 4n) depends on this exact layout.
  w.f32(scale.x);
  w.f32(scale.y);
  w.f32(scale.z);
  w.f32(low.x);
  w.f32(low.y);
  w.f32(low.z);
  w.text(frame.name, 16);
  // Normals come from this frame's own positions, so they follow the pose.
  const auto normals = vertexNormals(model, frame.vertices);
  const auto pack = [](float v, float lo, float s) {
    // The clamp keeps float rounding at the box edges inside 0..255.
    return static_cast<std::uint8_t>(std::clamp(std::lround((v - lo) / s), 0L, 255L));
  };
  for (std::size_t i = 0; i < frame.vertices.size(); ++i) {
    const V3 p = toFile(frame.vertices[i]);
    w.u8(pack(p.x, low.x, scale.x));
    w.u8(pack(p.y, low.y, scale.y));
    w.u8(pack(p.z, low.z, scale.z));
    w.u8(normals[i]);
  }
}

}  // namespace

// Built on the first call and shared afterwards; a function-local static is initialised once, even
// across threads.
const std::vector<V3>& md2NormalTable() {
  static const std::vector<V3> table = makeNormalTable();
  return table;
}

// Vertex indices are cast to uint16, so they must stay below 65536. Skin coordinates are rounded
// to whole pixels and deduplicated through known, so corners at (10.4, 3.6) and (9.6, 4.4) share
// the point (10, 4).
Md2Model md2FromMesh(const Mesh& mesh, std::string skinName) {
  Md2Model model;
  model.skinWidth = mesh.skinWidth;
  model.skinHeight = mesh.skinHeight;
  model.skins.push_back(std::move(skinName));
  std::map<std::array<std::int16_t, 2>, std::uint16_t> known;
  const auto skinPoint = [&](SkinPoint p) {
    const std::array<std::int16_t, 2> st{static_cast<std::int16_t>(std::lround(p.s)),
                                         static_cast<std::int16_t>(std::lround(p.t))};
    const auto found = known.find(st);
    if (found != known.end()) return found->second;
    model.skinPoints.push_back(st);
    const auto index = static_cast<std::uint16_t>(model.skinPoints.size() - 1);
    known.emplace(st, index);
    return index;
  };
  for (const auto& tri : mesh.triangles) {
    Md2Model::Triangle t{};
    for (int k = 0; k < 3; ++k) {
      t.vertex[k] = static_cast<std::uint16_t>(tri[k].vertex);
      t.skinPoint[k] = skinPoint(tri[k].skin);
    }
    model.triangles.push_back(t);
  }
  return model;
}

std::vector<std::uint8_t> encodeMd2(const Md2Model& model) {
  // All checks run before anything is written, so a bad model throws instead of giving a partial
  // file. Each frame must match the first frame's vertex count, and names must fit their fields
  // with room for a trailing zero.
  if (model.frames.empty() || model.frames.front().vertices.empty())
    throw std::invalid_argument("an MD2 model needs at least one frame with vertices");
  const std::size_t vertexCount = model.frames.front().vertices.size();
  for (const auto& f : model.frames) {
    if (f.vertices.size() != vertexCount)
      throw std::invalid_argument("frame " + f.name + " has another vertex count");
    if (f.name.size() > 15) throw std::invalid_argument("frame name too long: " + f.name);
  }
  for (const auto& s : model.skins)
    if (s.size() > 63) throw std::invalid_argument("skin name too long: " + s);

  const auto count = [](std::size_t n) { return static_cast<std::int32_t>(n); };
  // Offsets follow the write order below: a 68-byte header (the ident plus 16 int32 values), 64
  // bytes per skin, 4 per skin point, 12 per triangle, then the frames. For example, 1 skin, 10
  // skin points, 8 triangles and 2 frames of 6 vertices give frameSize 64, ofsSt 132, ofsTris 172,
  // ofsFrames 268 and ofsGl 396.
  const std::int32_t frameSize = count(40 + 4 * vertexCount);
  const std::int32_t ofsSkins = 68;
  const std::int32_t ofsSt = ofsSkins + count(64 * model.skins.size());
  const std::int32_t ofsTris = ofsSt + count(4 * model.skinPoints.size());
  const std::int32_t ofsFrames = ofsTris + count(12 * model.triangles.size());
  const std::int32_t ofsGl = ofsFrames + frameSize * count(model.frames.size());

  ByteWriter w;
  w.text("IDP2", 4);
  // After the ident come the version, skin size, frame size, then the counts of skins, vertices,
  // skin points, triangles, GL commands (0) and frames, then the offsets. The last two offsets are
  // equal because no GL commands follow the frames.
  for (std::int32_t v : {8, model.skinWidth, model.skinHeight, frameSize, count(model.skins.size()),
                         count(vertexCount), count(model.skinPoints.size()), count(model.triangles.size()), 0,
                         count(model.frames.size()), ofsSkins, ofsSt, ofsTris, ofsFrames, ofsGl, ofsGl})
    w.i32(v);
  for (const auto& s : model.skins) w.text(s, 64);
  for (const auto& st : model.skinPoints) {
    w.i16(st[0]);
    w.i16(st[1]);
  }
  for (const auto& t : model.triangles) {
    for (auto v : t.vertex) w.u16(v);
    for (auto v : t.skinPoint) w.u16(v);
  }
  for (const auto& f : model.frames) writeFrame(w, model, f);
  return std::move(w.bytes);
}

}  // namespace vex::artgen

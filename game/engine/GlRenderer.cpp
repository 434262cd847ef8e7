#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "common/VecMath.h"
#include "game/engine/ClosedSurface.h"
#include "game/engine/FaceClipping.h"
#include "game/engine/GlFunctions.h"
#include "game/engine/GlProgram.h"
#include "game/engine/GlShaders.h"
#include "game/engine/NearestFirst.h"
#include "game/engine/PictureDecoding.h"
#include "game/engine/Renderer.h"
#include "game/engine/SceneState.h"
#include "game/engine/SkyPieces.h"
#include "game/engine/SkyWindow.h"
#include "game/engine/TTVEngine.h"
#include "game/engine/ViewCulling.h"
#include "game/engine/ViewMath.h"
#include "game/engine/WorldGeometry.h"
#include "pictures/Mipmaps.h"

namespace vex::tv {

namespace {

using Clock = std::chrono::steady_clock;

// Adds the milliseconds since `start` to `sum` when it goes out of scope.
class Stopwatch {
 public:
  explicit Stopwatch(double& sum) : sum_(sum), start_(Clock::now()) {}
  ~Stopwatch() { sum_ += std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }
  Stopwatch(const Stopwatch&) = delete;
  Stopwatch& operator=(const Stopwatch&) = delete;

 private:
  double& sum_;
  Clock::time_point start_;
};

// The weapon before the eye has the nearest sliver of the depth range to
// itself and the rest of the frame the remainder: nothing of the level can cut
// into it, it needs no depth clear of its own, and drawn first it spares the
// rasteriser every level pixel it covers.
constexpr double kViewModelDepth = 1.0 / 256;

const void* byteOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

// Whether the flat quad lies wholly beyond one side of the view.
bool offScreen(const Mat4& viewProjection, const std::array<Vec3, 4>& corner) {
  std::array<std::array<float, 4>, 4> clip{};
  for (std::size_t i = 0; i < 4; ++i) clip[i] = transform(viewProjection, corner[i]);
  for (std::size_t axis = 0; axis < 2; ++axis)
    for (const float side : {-1.0f, 1.0f}) {
      bool beyond = true;
      for (const auto& c : clip) beyond = beyond && side * c[axis] > c[3];
      if (beyond) return true;
    }
  bool behind = true;
  for (const auto& c : clip) behind = behind && c[3] <= 0;
  return behind;
}

class GlRenderer final : public Renderer {
 public:
  GlRenderer(GlSurface& surface, GlFunctions gl) : surface_(surface), gl_(gl) {}
  ~GlRenderer() override;
  bool init(std::string& error);

  void beginFrame(bool clearDepthOnly) override;
  void drawSky(const SceneState& scene, const SkyDrawing& sky) override;
  void drawActor(const SceneState& scene, const ActorDrawing& actor) override;
  void queueMesh(const SceneState& scene, const MeshData& mesh) override;
  void endFrame() override;
  void forgetScene(const SceneState& scene) override;
  int drawCallsLastFrame() const override { return lastDrawCalls_; }
  RenderTimes renderTimesLastFrame() const override { return lastTimes_; }
  void setNaiveDrawing(bool naive) override { naive_ = naive; }

 private:
  struct GlTexture {
    GLuint id = 0;  // 0: the placeholder
    std::uint32_t version = 0;
  };
  struct ActorMesh {
    GLuint vao = 0, frames = 0, uvs = 0;
    GLuint order = 0;  // element buffer: the weapon's triangles nearest first
    NearestFirst nearestFirst;
    std::vector<std::uint32_t> ordered, uploadedOrder;  // this frame's and the buffer's
    int verticesPerFrame = 0;
    OutsideTurn outside = OutsideTurn::Unknown;  // known: its back faces may be left out
  };
  struct SceneCache {
    std::uint64_t version = 0;
    GLuint vao = 0, vbo = 0, placeBuffer = 0, placeTexture = 0, clipBuffer = 0, clipTexture = 0;
    WorldGeometry geometry;  // without its vertices once they are uploaded
    // The versions of the textures the geometry took for repeating: floors
    // joined across them would show otherwise if one came back clamped.
    std::map<int, std::uint32_t> repeatingTextures;
    std::vector<DrawList> lists;
    std::vector<float> uploadedPlaces;
    std::vector<std::uint8_t> queued;
    ViewCulling culling;
    FaceClipping clipping;
    std::vector<ClipPlane> clipPlanes;  // per face, kept from frame to frame
    bool anyQueued = false;
    std::map<int, GlTexture> textures;
    std::map<const Md2Model*, ActorMesh> actors;
    bool culledThisFrame = false;  // `culling` holds this frame's occluders
  };

  Mat4 viewProjection(const SceneState& scene, bool atInfinity) const;
  GLuint texture(const SceneState& scene, SceneCache& cache, int index);
  GLuint upload(const pictures::Image& image, TextureWrap wrap);
  ActorMesh& actorMesh(SceneCache& cache, const Md2Model& model);
  void uploadWorld(const SceneState& scene, SceneCache& cache);
  void uploadPlaces(const SceneState& scene, SceneCache& cache);
  void uploadClipPlanes(SceneCache& cache, bool changed);
  void drawWorld(const SceneState& scene, SceneCache& cache);
  void release(SceneCache& cache);
  void drawPendingSky();
  // `skyViewProjection` turns the sky's directions round the eye to the screen.
  void chooseSkySquares(const SceneState& scene, const SceneCache& cache, const Mat4& skyViewProjection);
  void uploadSkyCuts();
  void clearIfPending();
  void drawActorNow(const SceneState& scene, const ActorDrawing& actor);
  bool drawNearestFirst(ActorMesh& mesh, const ActorDrawing& actor, const Mat4& toClip);
  void drawPendingViewModel();
  void draw(GLint first, GLsizei count) {
    gl_.DrawArrays(GL_TRIANGLES, first, count);
    ++drawCalls_;
  }

  GlSurface& surface_;
  GlFunctions gl_;
  Program world_, actor_, sky_;
  GLuint placeholder_ = 0, skySampler_ = 0, skyVao_ = 0, skyVbo_ = 0, skyCutBuffer_ = 0, skyCutTexture_ = 0;
  SkyPieces skyPieces_;
  std::vector<SkyPieceCut> skySquareCuts_;  // per square, for the eye and box below
  std::optional<Vec3> skyCutsEye_;
  std::optional<WalledIn> skyCutsBox_;
  std::vector<SkyPieces::Sight> skySights_;                                // per smallest square
  std::array<std::vector<SkyPieces::Drawn>, SkyPieces::kFaces> skyDrawn_;  // this frame, per face
  std::vector<ClipPlane> skyCuts_, uploadedSkyCuts_;                       // two per square of both copies
  std::vector<GLint> skyFirst_;
  std::vector<GLsizei> skyCount_;
  struct PendingSky {
    const SceneState* scene;
    SkyDrawing sky;
  };
  std::map<const SceneState*, SceneCache> scenes_;
  std::optional<PendingSky> pendingSky_;
  struct PendingViewModel {
    const SceneState* scene;
    ActorDrawing actor;
  };
  std::optional<PendingViewModel> pendingViewModel_;
  bool inFrame_ = false, naive_ = false;
  GLbitfield pendingClear_ = 0;  // buffers to clear before the frame's first drawing
  int drawCalls_ = 0, lastDrawCalls_ = 0;
  RenderTimes times_, lastTimes_;
};

bool GlRenderer::init(std::string& error) {
  const auto* version = reinterpret_cast<const char*>(gl_.GetString(GL_VERSION));
  int major = 0, minor = 0;
  if (!version || std::sscanf(version, "%d.%d", &major, &minor) != 2 || major * 10 + minor < 33) {
    error = std::string("OpenGL 3.3 is needed, the context offers ") + (version ? version : "nothing");
    return false;
  }
  if (!compileProgram(gl_, world_, shaders::kWorldVertex, shaders::kTexturedFragment, error) ||
      !compileProgram(gl_, actor_, shaders::kActorVertex, shaders::kTexturedFragment, error) ||
      !compileProgram(gl_, sky_, shaders::kSkyVertex, shaders::kTexturedFragment, error))
    return false;

  placeholder_ = upload(missingTexturePicture(), TextureWrap::Repeat);

  // The sky always clamps, whatever its pictures were loaded with: a
  // repeating edge would bleed the opposite side into the seams.
  gl_.GenSamplers(1, &skySampler_);
  gl_.SamplerParameteri(skySampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.SamplerParameteri(skySampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl_.SamplerParameteri(skySampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl_.SamplerParameteri(skySampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

  // Every square twice over: the second copy draws the other part of one
  // whose seen part is two (see SkyWindow.h), with planes of its own.
  const std::vector<float> sky = skyPieces_.vertices(2);
  gl_.GenVertexArrays(1, &skyVao_);
  gl_.BindVertexArray(skyVao_);
  gl_.GenBuffers(1, &skyVbo_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, skyVbo_);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sky.size() * sizeof(float)), sky.data(),
                 GL_STATIC_DRAW);
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), byteOffset(0));
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float), byteOffset(3 * sizeof(float)));
  gl_.BindVertexArray(0);
  gl_.GenBuffers(1, &skyCutBuffer_);
  gl_.GenTextures(1, &skyCutTexture_);
  if (const GLenum e = gl_.GetError(); e != GL_NO_ERROR) {
    error = "OpenGL error " + std::to_string(e) + " while setting up";
    return false;
  }
  return true;
}

GlRenderer::~GlRenderer() {
  surface_.makeCurrent();
  for (auto& [scene, cache] : scenes_) release(cache);
  for (const Program* p : {&world_, &actor_, &sky_})
    if (p->id) gl_.DeleteProgram(p->id);
  if (placeholder_) gl_.DeleteTextures(1, &placeholder_);
  if (skySampler_) gl_.DeleteSamplers(1, &skySampler_);
  if (skyVbo_) gl_.DeleteBuffers(1, &skyVbo_);
  if (skyVao_) gl_.DeleteVertexArrays(1, &skyVao_);
  if (skyCutBuffer_) gl_.DeleteBuffers(1, &skyCutBuffer_);
  if (skyCutTexture_) gl_.DeleteTextures(1, &skyCutTexture_);
}

void GlRenderer::release(SceneCache& cache) {
  for (auto& [index, t] : cache.textures)
    if (t.id) gl_.DeleteTextures(1, &t.id);
  for (auto& [model, a] : cache.actors) {
    gl_.DeleteBuffers(1, &a.frames);
    gl_.DeleteBuffers(1, &a.uvs);
    if (a.order) gl_.DeleteBuffers(1, &a.order);
    gl_.DeleteVertexArrays(1, &a.vao);
  }
  if (cache.vbo) gl_.DeleteBuffers(1, &cache.vbo);
  if (cache.vao) gl_.DeleteVertexArrays(1, &cache.vao);
  if (cache.placeBuffer) gl_.DeleteBuffers(1, &cache.placeBuffer);
  if (cache.placeTexture) gl_.DeleteTextures(1, &cache.placeTexture);
  if (cache.clipBuffer) gl_.DeleteBuffers(1, &cache.clipBuffer);
  if (cache.clipTexture) gl_.DeleteTextures(1, &cache.clipTexture);
  cache = SceneCache{};
}

void GlRenderer::forgetScene(const SceneState& scene) {
  const auto found = scenes_.find(&scene);
  if (pendingSky_ && pendingSky_->scene == &scene) pendingSky_.reset();
  if (pendingViewModel_ && pendingViewModel_->scene == &scene) pendingViewModel_.reset();
  if (found == scenes_.end()) return;
  if (surface_.makeCurrent()) release(found->second);
  scenes_.erase(found);
}

void GlRenderer::beginFrame(bool clearDepthOnly) {
  times_ = RenderTimes{};
  Stopwatch watch(times_.submission);
  inFrame_ = surface_.makeCurrent();
  drawCalls_ = 0;
  pendingSky_.reset();
  pendingViewModel_.reset();
  for (auto& [scene, cache] : scenes_) {
    std::fill(cache.queued.begin(), cache.queued.end(), 0);
    cache.anyQueued = false;
    cache.culledThisFrame = false;
  }
  if (!inFrame_) return;
  gl_.Viewport(0, 0, surface_.width(), surface_.height());
  pendingClear_ = clearDepthOnly ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthFunc(GL_LEQUAL);
  gl_.DepthRange(kViewModelDepth, 1);
  gl_.Disable(GL_CULL_FACE);  // faces show from both sides
}

// The clear waits for the frame's first drawing: by then the game has asked
// for its sky, which fills every pixel nothing else covers, so only the depth
// needs clearing and the rasteriser is spared a pass over the colours.
void GlRenderer::clearIfPending() {
  if (!pendingClear_) return;
  if (pendingSky_) pendingClear_ &= ~static_cast<GLbitfield>(GL_COLOR_BUFFER_BIT);
  gl_.ClearColor(0.08f, 0.08f, 0.1f, 1);
  gl_.DepthMask(GL_TRUE);
  gl_.Clear(pendingClear_);
  pendingClear_ = 0;
}

Mat4 GlRenderer::viewProjection(const SceneState& scene, bool atInfinity) const {
  const float aspect = surface_.height() > 0 ? float(surface_.width()) / float(surface_.height()) : 1.0f;
  return tv::viewProjection(scene.camera, aspect, atInfinity);
}

GLuint GlRenderer::upload(const pictures::Image& image, TextureWrap wrap) {
  GLuint id = 0;
  gl_.GenTextures(1, &id);
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, id);
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The smaller levels are made here, not by glGenerateMipmap: Mesa's
  // software rasteriser draws those levels into the texture and from then on
  // may count the texture as a picture being drawn into. Binding it then made
  // the frame's drawing so far be rasterised and waited for, so a frame was
  // rasterised in parts with the game's thread idle in between.
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
  GLint level = 0;
  pictures::Image smaller;
  for (const pictures::Image* from = &image; from->width > 1 || from->height > 1; from = &smaller) {
    smaller = pictures::halved(*from);
    gl_.TexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, smaller.width, smaller.height, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, smaller.rgba.data());
  }
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
  const GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
  // Bilinear within the nearest mipmap level: beside trilinear filtering it
  // looks the same at the level's distances and reads half the texels, which
  // on a software rasteriser is a large part of every shaded pixel.
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return id;
}

GLuint GlRenderer::texture(const SceneState& scene, SceneCache& cache, int index) {
  const TextureEntry* entry = scene.textures.at(index);
  if (!entry) return placeholder_;
  GlTexture& t = cache.textures[index];
  if (t.version == entry->version) return t.id ? t.id : placeholder_;
  if (t.id) gl_.DeleteTextures(1, &t.id);
  t = GlTexture{0, entry->version};
  const pictures::Image* image = scene.textures.picture(index, scene.engine.Files());
  GLint maxSide = 0;
  gl_.GetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
  if (image && image->width > 0 && image->height > 0 && image->width <= maxSide && image->height <= maxSide &&
      image->rgba.size() == static_cast<std::size_t>(image->width) * image->height * 4) {
    t.id = upload(*image, entry->wrap);
  } else if (image) {
    std::cerr << "vexhold: texture \"" << entry->name << "\" cannot be used (" << image->width << " x "
              << image->height << "), drawn as a placeholder\n";
  }
  return t.id ? t.id : placeholder_;
}

// The sky waits for the end of the frame and fills only what nothing else
// covered: at the far plane behind every depth, it costs no shading under walls.
void GlRenderer::drawSky(const SceneState& scene, const SkyDrawing& sky) {
  if (!inFrame_) return;
  pendingSky_ = PendingSky{&scene, sky};
}

// Each smallest square of the sky is left out when the walls round the level
// or the nearer faces hide it, and otherwise cut where the walls' tops cross
// it; squares drawn alike are drawn as the larger square they make up. The
// whole sky (the yardstick's drawing) keeps every smallest square, whole.
void GlRenderer::chooseSkySquares(const SceneState& scene, const SceneCache& cache,
                                  const Mat4& skyViewProjection) {
  const bool culled = cache.culledThisFrame;
  // The cuts follow from the eye and the box alone: worked out again only
  // when one of them changed, as the walls' planes are.
  const std::optional<WalledIn> box = culled ? pendingSky_->sky.walledIn : std::nullopt;
  if (skySquareCuts_.empty() || box != skyCutsBox_ || (box && scene.camera.eye != skyCutsEye_)) {
    skySquareCuts_.assign(SkyPieces::kSquares, SkyPieceCut{});
    if (box) {
      const SkyWindow window(*box, scene.camera.eye);
      for (std::size_t square = 0; square < SkyPieces::kSquares; ++square)
        skySquareCuts_[square] = window.cut(skyPieces_.corners(square));
    }
    skyCutsBox_ = box;
    skyCutsEye_ = scene.camera.eye;
  }
  skySights_.assign(SkyPieces::kSmallest, SkyPieces::Sight::MayShow);
  const Vec3 eye = scene.camera.eye;
  for (std::size_t piece = 0; culled && piece < SkyPieces::kSmallest; ++piece) {
    const std::size_t square = SkyPieces::smallest(piece);
    // Any point along a direction lands on the same spot of the screen.
    const SkyCorners& directions = skyPieces_.corners(square);
    const Vec3 corner[4] = {eye + directions[0] * 100.0f, eye + directions[1] * 100.0f,
                            eye + directions[2] * 100.0f, eye + directions[3] * 100.0f};
    if (skySquareCuts_[square].hidden || offScreen(skyViewProjection, directions))
      skySights_[piece] = SkyPieces::Sight::Unseen;
    else if (!cache.culling.occlusion().mayShowBeyondAll(corner))
      skySights_[piece] = SkyPieces::Sight::Hidden;
  }
  skyCuts_.assign(4 * SkyPieces::kSquares, ClipPlane{});
  for (int face = 0; face < SkyPieces::kFaces; ++face) {
    auto& drawn = skyDrawn_[static_cast<std::size_t>(face)];
    drawn.clear();
    SkyPieces::choose(face, skySquareCuts_, skySights_, culled, drawn);
    for (const SkyPieces::Drawn& d : drawn) {
      const std::size_t copy = d.square + SkyPieces::kSquares;
      skyCuts_[2 * d.square] = d.cut.planes[0];
      skyCuts_[2 * d.square + 1] = d.cut.planes[1];
      skyCuts_[2 * copy] = d.cut.againPlanes[0];
      skyCuts_[2 * copy + 1] = d.cut.againPlanes[1];
    }
  }
}

void GlRenderer::uploadSkyCuts() {
  gl_.ActiveTexture(GL_TEXTURE2);
  gl_.BindTexture(GL_TEXTURE_BUFFER, skyCutTexture_);
  if (skyCuts_ != uploadedSkyCuts_) {
    gl_.BindBuffer(GL_TEXTURE_BUFFER, skyCutBuffer_);
    gl_.BufferData(GL_TEXTURE_BUFFER, static_cast<GLsizeiptr>(skyCuts_.size() * sizeof(ClipPlane)),
                   skyCuts_.data(), GL_STREAM_DRAW);
    gl_.TexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, skyCutBuffer_);
    gl_.BindBuffer(GL_TEXTURE_BUFFER, 0);
    uploadedSkyCuts_ = skyCuts_;
  }
  gl_.ActiveTexture(GL_TEXTURE0);
}

void GlRenderer::drawPendingSky() {
  if (!pendingSky_) return;
  const SceneState& scene = *pendingSky_->scene;
  SceneCache& cache = scenes_[&scene];
  gl_.UseProgram(sky_.id);
  const Mat4 vp = viewProjection(scene, true);
  gl_.UniformMatrix4fv(sky_.viewProj, 1, GL_FALSE, vp.m.data());
  chooseSkySquares(scene, cache, vp);
  uploadSkyCuts();
  gl_.Enable(GL_CLIP_DISTANCE0);
  gl_.Enable(GL_CLIP_DISTANCE1);
  gl_.DepthMask(GL_FALSE);
  gl_.BindVertexArray(skyVao_);
  gl_.ActiveTexture(GL_TEXTURE0);
  for (std::size_t face = 0; face < skyDrawn_.size(); ++face) {
    skyFirst_.clear();
    skyCount_.clear();
    const auto add = [&](std::size_t square) {
      const auto first = static_cast<GLint>(square * 6);
      if (!skyFirst_.empty() && skyFirst_.back() + skyCount_.back() == first) {
        skyCount_.back() += 6;
      } else {
        skyFirst_.push_back(first);
        skyCount_.push_back(6);
      }
    };
    for (const SkyPieces::Drawn& d : skyDrawn_[face]) add(d.square);
    for (const SkyPieces::Drawn& d : skyDrawn_[face])
      if (d.cut.again) add(d.square + SkyPieces::kSquares);
    if (skyFirst_.empty()) continue;
    gl_.BindTexture(GL_TEXTURE_2D, texture(scene, cache, pendingSky_->sky.faces[face]));
    gl_.BindSampler(0, skySampler_);
    gl_.MultiDrawArrays(GL_TRIANGLES, skyFirst_.data(), skyCount_.data(),
                        static_cast<GLsizei>(skyFirst_.size()));
    ++drawCalls_;
  }
  gl_.BindSampler(0, 0);
  gl_.Disable(GL_CLIP_DISTANCE0);
  gl_.Disable(GL_CLIP_DISTANCE1);
  gl_.DepthMask(GL_TRUE);
  pendingSky_.reset();
}

GlRenderer::ActorMesh& GlRenderer::actorMesh(SceneCache& cache, const Md2Model& model) {
  ActorMesh& mesh = cache.actors[&model];
  if (mesh.vao) return mesh;
  const int perFrame = static_cast<int>(model.triangles.size()) * 3;
  std::vector<float> frames;
  frames.reserve(static_cast<std::size_t>(perFrame) * 6 * model.frames.size());
  for (const Md2Model::Frame& frame : model.frames)
    for (const Md2Model::Triangle& tri : model.triangles) {
      const Vec3 a = frame.vertices[tri.vertex[0]], b = frame.vertices[tri.vertex[1]],
                 c = frame.vertices[tri.vertex[2]];
      const Vec3 n = normalisedOrZero(cross(b - a, c - a));
      for (const Vec3& p : {a, b, c}) frames.insert(frames.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
  std::vector<float> uvs;
  uvs.reserve(static_cast<std::size_t>(perFrame) * 2);
  for (const Md2Model::Triangle& tri : model.triangles)
    for (int k = 0; k < 3; ++k) {
      const auto& st = model.texCoords[tri.texCoord[static_cast<std::size_t>(k)]];
      uvs.insert(uvs.end(), {st[0], st[1]});
    }
  mesh.verticesPerFrame = perFrame;
  mesh.outside = outsideTurn(model);
  gl_.GenVertexArrays(1, &mesh.vao);
  gl_.BindVertexArray(mesh.vao);
  gl_.GenBuffers(1, &mesh.uvs);
  gl_.BindBuffer(GL_ARRAY_BUFFER, mesh.uvs);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uvs.size() * sizeof(float)), uvs.data(),
                 GL_STATIC_DRAW);
  gl_.EnableVertexAttribArray(3);
  gl_.VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), byteOffset(0));
  gl_.GenBuffers(1, &mesh.frames);
  gl_.BindBuffer(GL_ARRAY_BUFFER, mesh.frames);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frames.size() * sizeof(float)), frames.data(),
                 GL_STATIC_DRAW);
  for (GLuint attribute : {0u, 1u, 2u}) gl_.EnableVertexAttribArray(attribute);
  gl_.BindVertexArray(0);
  return mesh;
}

void GlRenderer::drawActor(const SceneState& scene, const ActorDrawing& actor) {
  if (!inFrame_ || !actor.model || actor.model->triangles.empty()) return;
  if (actor.viewModel) {
    pendingViewModel_ = PendingViewModel{&scene, actor};
    return;
  }
  Stopwatch watch(times_.submission);
  clearIfPending();
  drawActorNow(scene, actor);
}

// The weapon before the eye comes before the level and the sky, in a slice of
// depth nearer than all of them: a wall one unit away cannot cut into it, and
// the level's pixels behind it fail the depth test before they are shaded. It
// keeps the depth test against itself, so its own faces still hide each other.
void GlRenderer::drawPendingViewModel() {
  if (!pendingViewModel_) return;
  gl_.DepthRange(0, kViewModelDepth);
  drawActorNow(*pendingViewModel_->scene, pendingViewModel_->actor);
  gl_.DepthRange(kViewModelDepth, 1);
  pendingViewModel_.reset();
}

void GlRenderer::drawActorNow(const SceneState& scene, const ActorDrawing& actor) {
  SceneCache& cache = scenes_[&scene];
  ActorMesh& mesh = actorMesh(cache, *actor.model);
  gl_.UseProgram(actor_.id);
  const Mat4 vp = viewProjection(scene, false);
  const Mat4 model = actorModel(actor.position, actor.rotation.y, actor.scale);
  gl_.UniformMatrix4fv(actor_.viewProj, 1, GL_FALSE, vp.m.data());
  gl_.UniformMatrix4fv(actor_.model, 1, GL_FALSE, model.m.data());
  gl_.Uniform1f(actor_.blend, actor.blend.weight);
  const Vec3 light = normalisedOrZero({0.6f, 0.75f, 0.25f});
  gl_.Uniform3f(actor_.light, light.x, light.y, light.z);
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, texture(scene, cache, actor.texture));

  gl_.BindVertexArray(mesh.vao);
  gl_.BindBuffer(GL_ARRAY_BUFFER, mesh.frames);
  const std::size_t stride = 6 * sizeof(float);
  const std::size_t frameBytes = static_cast<std::size_t>(mesh.verticesPerFrame) * stride;
  const std::size_t from = static_cast<std::size_t>(actor.blend.from) * frameBytes;
  const std::size_t to = static_cast<std::size_t>(actor.blend.to) * frameBytes;
  gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, GLsizei(stride), byteOffset(from));
  gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, GLsizei(stride), byteOffset(from + 3 * sizeof(float)));
  gl_.VertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, GLsizei(stride), byteOffset(to));
  // The world is left-handed, so a face turning its right-handed normal to the
  // eye shows clockwise; a mirroring scale turns that round.
  const bool cull = mesh.outside != OutsideTurn::Unknown && !naive_;
  if (cull) {
    const bool mirrored = actor.scale.x * actor.scale.y * actor.scale.z < 0;
    const bool clockwise = (mesh.outside == OutsideTurn::Positive) != mirrored;
    gl_.Enable(GL_CULL_FACE);
    gl_.FrontFace(clockwise ? GL_CW : GL_CCW);
  }
  if (!actor.viewModel || naive_ || !drawNearestFirst(mesh, actor, vp * model))
    draw(0, mesh.verticesPerFrame);
  if (cull) gl_.Disable(GL_CULL_FACE);
  gl_.BindVertexArray(0);
}

// The weapon, large before the eye, nearest triangles first: those hidden
// behind its own nearer parts fail the depth test before they are shaded.
// False when it could not be ordered (its key frames out of range).
bool GlRenderer::drawNearestFirst(ActorMesh& mesh, const ActorDrawing& actor, const Mat4& toClip) {
  mesh.nearestFirst.order(*actor.model, actor.blend.from, actor.blend.to, actor.blend.weight, toClip,
                          mesh.ordered);
  if (mesh.ordered.size() != static_cast<std::size_t>(mesh.verticesPerFrame)) return false;
  if (!mesh.order) gl_.GenBuffers(1, &mesh.order);
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.order);  // held by the bound vertex array
  if (mesh.ordered != mesh.uploadedOrder) {
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(mesh.ordered.size() * sizeof(std::uint32_t)), mesh.ordered.data(),
                   GL_STREAM_DRAW);
    mesh.uploadedOrder = mesh.ordered;
  }
  gl_.DrawElements(GL_TRIANGLES, mesh.verticesPerFrame, GL_UNSIGNED_INT, nullptr);
  ++drawCalls_;
  return true;
}

void GlRenderer::queueMesh(const SceneState& scene, const MeshData& mesh) {
  if (!inFrame_) return;
  SceneCache& cache = scenes_[&scene];
  if (cache.queued.size() < scene.meshes.size()) cache.queued.resize(scene.meshes.size(), 0);
  if (mesh.index >= 0 && static_cast<std::size_t>(mesh.index) < cache.queued.size())
    cache.queued[static_cast<std::size_t>(mesh.index)] = 1;
  cache.anyQueued = true;
}

void GlRenderer::uploadWorld(const SceneState& scene, SceneCache& cache) {
  cache.repeatingTextures.clear();
  cache.geometry = buildWorldGeometry(scene.meshPointers(), [&](int index) {
    const TextureEntry* entry = scene.textures.at(index);
    if (!entry || entry->wrap != TextureWrap::Repeat) return false;
    cache.repeatingTextures[index] = entry->version;
    return true;
  });
  const WorldGeometry& geometry = cache.geometry;
  cache.uploadedPlaces.clear();
  if (!cache.vao) {
    gl_.GenVertexArrays(1, &cache.vao);
    gl_.GenBuffers(1, &cache.vbo);
    gl_.GenBuffers(1, &cache.placeBuffer);
    gl_.GenTextures(1, &cache.placeTexture);
    gl_.GenBuffers(1, &cache.clipBuffer);
    gl_.GenTextures(1, &cache.clipTexture);
  }
  gl_.BindVertexArray(cache.vao);
  gl_.BindBuffer(GL_ARRAY_BUFFER, cache.vbo);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(WorldVertex)),
                 geometry.vertices.data(), GL_STATIC_DRAW);
  const GLsizei stride = sizeof(WorldVertex);
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(WorldVertex, x)));
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(WorldVertex, u)));
  gl_.EnableVertexAttribArray(2);
  gl_.VertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(WorldVertex, shade)));
  gl_.EnableVertexAttribArray(3);
  gl_.VertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(WorldVertex, mesh)));
  gl_.EnableVertexAttribArray(4);
  gl_.VertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(WorldVertex, face)));
  gl_.BindVertexArray(0);
  cache.geometry.vertices = {};
  cache.version = scene.geometryVersion;
}

// Each mesh's place and whether it is drawn this frame, uploaded only when
// something changed: a sinking door costs a few bytes, not a new level.
void GlRenderer::uploadPlaces(const SceneState& scene, SceneCache& cache) {
  std::vector<float> places(std::max<std::size_t>(scene.meshes.size(), 1) * 4, 0.0f);
  for (std::size_t i = 0; i < scene.meshes.size(); ++i) {
    const Vec3 p = scene.meshes[i]->position;
    const bool shown = !naive_ && i < cache.queued.size() && cache.queued[i];
    places[4 * i] = p.x;
    places[4 * i + 1] = p.y;
    places[4 * i + 2] = p.z;
    places[4 * i + 3] = shown || naive_ ? 1.0f : 0.0f;
  }
  gl_.ActiveTexture(GL_TEXTURE1);
  gl_.BindTexture(GL_TEXTURE_BUFFER, cache.placeTexture);
  if (places != cache.uploadedPlaces) {
    gl_.BindBuffer(GL_TEXTURE_BUFFER, cache.placeBuffer);
    gl_.BufferData(GL_TEXTURE_BUFFER, static_cast<GLsizeiptr>(places.size() * sizeof(float)), places.data(),
                   GL_DYNAMIC_DRAW);
    gl_.TexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, cache.placeBuffer);
    gl_.BindBuffer(GL_TEXTURE_BUFFER, 0);
    cache.uploadedPlaces = std::move(places);
  }
  gl_.ActiveTexture(GL_TEXTURE0);
}

// The planes change with every step of the eye: a few kilobytes.
void GlRenderer::uploadClipPlanes(SceneCache& cache, bool changed) {
  gl_.ActiveTexture(GL_TEXTURE2);
  gl_.BindTexture(GL_TEXTURE_BUFFER, cache.clipTexture);
  if (changed) {
    const ClipPlane keepAll;
    const ClipPlane* data = cache.clipPlanes.empty() ? &keepAll : cache.clipPlanes.data();
    const std::size_t count = std::max<std::size_t>(cache.clipPlanes.size(), 1);
    gl_.BindBuffer(GL_TEXTURE_BUFFER, cache.clipBuffer);
    gl_.BufferData(GL_TEXTURE_BUFFER, static_cast<GLsizeiptr>(count * sizeof(ClipPlane)), data,
                   GL_STREAM_DRAW);
    gl_.TexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, cache.clipBuffer);
    gl_.BindBuffer(GL_TEXTURE_BUFFER, 0);
  }
  gl_.ActiveTexture(GL_TEXTURE0);
}

void GlRenderer::drawWorld(const SceneState& scene, SceneCache& cache) {
  bool texturesAsTaken = true;
  for (const auto& [index, version] : cache.repeatingTextures) {
    const TextureEntry* entry = scene.textures.at(index);
    texturesAsTaken = texturesAsTaken && entry && entry->version == version;
  }
  if (cache.version != scene.geometryVersion || !texturesAsTaken) uploadWorld(scene, cache);
  if (cache.geometry.batches.empty()) return;
  gl_.UseProgram(world_.id);
  const Mat4 vp = viewProjection(scene, false);
  gl_.UniformMatrix4fv(world_.viewProj, 1, GL_FALSE, vp.m.data());
  uploadPlaces(scene, cache);
  gl_.BindVertexArray(cache.vao);
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.Uniform1i(world_.cutHidden, naive_ ? 0 : 1);
  if (naive_) {
    // The benchmark's yardstick: every mesh on its own.
    for (const MeshRange& range : cache.geometry.ranges) {
      const auto m = static_cast<std::size_t>(range.mesh);
      if (m >= cache.queued.size() || !cache.queued[m]) continue;
      gl_.BindTexture(GL_TEXTURE_2D, texture(scene, cache, range.texture));
      draw(range.first, range.count);
    }
  } else {
    bool clipsChanged = false;
    {
      Stopwatch watch(times_.culling);
      cache.culling.select(scene, cache.geometry, cache.queued, vp, cache.lists);
      clipsChanged =
          cache.clipping.compute(cache.geometry.faces, cache.version, cache.culling.positions(), cache.queued,
                                 cache.culling.drawn(), scene.camera.eye, cache.clipPlanes);
      cache.culledThisFrame = true;
    }
    uploadClipPlanes(cache, clipsChanged);
    gl_.Enable(GL_CLIP_DISTANCE0);
    for (const DrawList& list : cache.lists) {
      gl_.BindTexture(GL_TEXTURE_2D, texture(scene, cache, list.texture));
      gl_.MultiDrawArrays(GL_TRIANGLES, list.first.data(), list.count.data(),
                          static_cast<GLsizei>(list.first.size()));
      ++drawCalls_;
    }
    gl_.Disable(GL_CLIP_DISTANCE0);
  }
  gl_.BindVertexArray(0);
}

void GlRenderer::endFrame() {
  if (!inFrame_) return;
  {
    Stopwatch watch(times_.submission);
    clearIfPending();
    drawPendingViewModel();
    for (auto& [scene, cache] : scenes_)
      if (cache.anyQueued) drawWorld(*scene, cache);
    drawPendingSky();
  }
  {
    Stopwatch watch(times_.swap);
    surface_.swapBuffers();
  }
  times_.submission -= times_.culling;  // the culling ran inside the level's submission
  lastTimes_ = times_;
  lastDrawCalls_ = drawCalls_;
  inFrame_ = false;
}

}  // namespace

std::unique_ptr<Renderer> createGlRenderer(GlSurface& surface, std::string& error) {
  if (!surface.makeCurrent()) {
    error = "the window's OpenGL context cannot be made current";
    return nullptr;
  }
  GlFunctions gl;
  if (!gl.load(surface, error)) return nullptr;
  auto renderer = std::make_unique<GlRenderer>(surface, gl);
  if (!renderer->init(error)) return nullptr;
  return renderer;
}

}  // namespace vex::tv

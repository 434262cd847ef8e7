#pragma once
// What the engine asks of a renderer. The OpenGL one is the only code that
// touches GL; headless engines have none. A renderer reads a scene's state and
// never changes it: scene -> draw lists (ViewCulling.h) -> GL.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "game/engine/AnimationPlayer.h"
#include "game/engine/EngineTypes.h"
#include "game/engine/SkyWindow.h"

namespace vex::tv {

struct MeshData;
struct SceneState;

struct ActorDrawing {
  const Md2Model* model = nullptr;
  KeyBlend blend;
  Vec3 position, rotation, scale{1, 1, 1};  // rotation in radians; only y turns the model
  int texture = -1;
  // The weapon held before the eye: nearer than anything else however close,
  // so level geometry in front of the eye never cuts into it.
  bool viewModel = false;
};

// Where the renderer's part of the last frame went, in milliseconds of wall
// time on the game's thread. With a software rasteriser most of the drawing
// happens inside the swap, when the queued work is rasterised.
struct RenderTimes {
  double culling = 0;     // choosing and ordering what to draw
  double submission = 0;  // clearing, uploads and the GL calls for sky, actors and level
  double swap = 0;        // showing the frame, waiting for the drawing to finish
};

// Sky faces in the order front (+z), back (-z), left (-x), right (+x), top (+y), bottom (-y).
using SkyFaces = std::array<int, 6>;

struct SkyDrawing {
  SkyFaces faces{};
  // When the level's ground and walls close this box but for its top, the
  // sky can show only through the opening: the rest is not drawn.
  std::optional<WalledIn> walledIn;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void beginFrame(bool clearDepthOnly) = 0;
  // Actors are drawn at once, in the order called (a view model waits for the
  // end of the frame and goes before the level); meshes are gathered and
  // drawn together, batched by texture, when the frame ends, and the sky
  // after them behind everything (the picture is the same as drawing it first).
  virtual void drawSky(const SceneState& scene, const SkyDrawing& sky) = 0;
  virtual void drawActor(const SceneState& scene, const ActorDrawing& actor) = 0;
  virtual void queueMesh(const SceneState& scene, const MeshData& mesh) = 0;
  virtual void endFrame() = 0;  // draws what was queued and shows the frame
  virtual void forgetScene(const SceneState& scene) = 0;
  virtual int drawCallsLastFrame() const = 0;
  virtual RenderTimes renderTimesLastFrame() const = 0;
  // The yardstick of the benchmark: every mesh in a call of its own, nothing
  // left out, actors from both sides.
  virtual void setNaiveDrawing(bool naive) = 0;
};

// A renderer for the surface, or null with `error` set when no GL 3.3 core
// context can be used.
std::unique_ptr<Renderer> createGlRenderer(GlSurface& surface, std::string& error);

}  // namespace vex::tv

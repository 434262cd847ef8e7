#include "game/engine/TTVActor2.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "common/VecMath.h"
#include "game/engine/AnimationPlayer.h"
#include "game/engine/Md2Model.h"
#include "game/engine/Renderer.h"
#include "game/engine/SceneState.h"
#include "game/engine/SegmentTests.h"
#include "game/engine/TTVEngine.h"
#include "game/engine/TTVScene.h"

namespace vex::tv {

namespace {

constexpr std::size_t kMaxModelBytes = 16u << 20;

// The skin path in the file as written, else the skin's file name beside the
// model: models are often moved away from where their skins were first named.
std::string findSkin(const DataFiles& files, std::string_view modelFile, const std::string& skin) {
  if (skin.empty()) return {};
  if (files.find(skin)) return skin;
  const std::string model = DataFiles::normalise(modelFile);
  const std::string skinPath = DataFiles::normalise(skin);
  const auto modelSlash = model.rfind('/');
  const auto skinSlash = skinPath.rfind('/');
  const std::string besideModel =
      (modelSlash == std::string::npos ? std::string() : model.substr(0, modelSlash + 1)) +
      (skinSlash == std::string::npos ? skinPath : skinPath.substr(skinSlash + 1));
  if (files.find(besideModel)) return besideModel;
  return {};
}

}  // namespace

struct TTVActor2::Impl {
  explicit Impl(TTVScene& s) : scene(s) {}
  double clock() const { return scene.engine().GameClock(); }

  TTVScene& scene;
  std::shared_ptr<const Md2Model> model;
  Vec3 position, rotation, scale{1, 1, 1};
  int texture = -1;
  bool viewModel = false;
  AnimationPlayer animation;
  Vec3 allFramesLo, allFramesHi;  // the box holding the model's every key frame

  void boundAllFrames() {
    allFramesLo = allFramesHi = Vec3{};
    if (!model || model->frames.empty()) return;
    allFramesLo = model->frames.front().lo;
    allFramesHi = model->frames.front().hi;
    for (const Md2Model::Frame& f : model->frames) {
      allFramesLo = {std::min(allFramesLo.x, f.lo.x), std::min(allFramesLo.y, f.lo.y),
                     std::min(allFramesLo.z, f.lo.z)};
      allFramesHi = {std::max(allFramesHi.x, f.hi.x), std::max(allFramesHi.y, f.hi.y),
                     std::max(allFramesHi.z, f.hi.z)};
    }
  }
};

TTVActor2::TTVActor2(TTVScene& scene) : impl_(std::make_unique<Impl>(scene)) {}
TTVActor2::~TTVActor2() = default;

void TTVActor2::LoadModel(std::string_view file, std::string_view, bool, bool) {
  const DataFiles& files = impl_->scene.engine().Files();
  SceneState& scene = impl_->scene.state();
  const std::string key = lowerCase(DataFiles::normalise(file));
  auto cached = scene.models.find(key);
  if (cached == scene.models.end()) {
    if (scene.failedModels.count(key)) return;
    std::string error = "cannot be read";
    if (const auto bytes = files.read(file, kMaxModelBytes)) {
      Md2Result result = loadMd2(*bytes);
      if (result.model) {
        cached = scene.models.emplace(key, std::move(result.model)).first;
      } else {
        error = result.error;
      }
    }
    if (cached == scene.models.end()) {
      std::cerr << "vexhold: model \"" << file << "\": " << error << "; the actor keeps its old model\n";
      scene.failedModels.insert(key);
      return;
    }
  }
  impl_->model = cached->second;
  impl_->boundAllFrames();
  // A new model brings its own skin, or none: a skin the game set for the old one does not carry over.
  impl_->texture = -1;
  if (!impl_->model->skins.empty()) {
    const std::string skin = findSkin(files, file, impl_->model->skins.front());
    if (!skin.empty()) {
      impl_->texture = scene.textures.indexOf(skin);
      if (impl_->texture < 0) impl_->texture = impl_->scene.LoadTexture(skin, -1, -1, skin);
    }
  }
}

void TTVActor2::SetActorTexture(int texture, int) {
  impl_->texture = texture;
}

void TTVActor2::SetActorScale(float x, float y, float z) {
  impl_->scale = {x, y, z};
}

void TTVActor2::SetActorPosition(float x, float y, float z) {
  impl_->position = {x, y, z};
}

void TTVActor2::SetActorRotation(float x, float y, float z) {
  impl_->rotation = {x, y, z};
}

void TTVActor2::GetActorPosition(float& x, float& y, float& z) const {
  x = impl_->position.x;
  y = impl_->position.y;
  z = impl_->position.z;
}

void TTVActor2::SetAnimation(int number) {
  impl_->animation.select(number, impl_->clock());
}

int TTVActor2::GetAnimation() const {
  return impl_->animation.number();
}

void TTVActor2::StartAnimation(float speed) {
  impl_->animation.start(speed, impl_->clock());
}

void TTVActor2::HaltAnimation() {
  impl_->animation.halt(impl_->clock());
}

float TTVActor2::GetAnimationFrame() const {
  return impl_->animation.frame(impl_->model.get(), impl_->clock());
}

namespace {

// The box [lo, hi] scaled in model space; a negative scale mirrors it.
std::pair<Vec3, Vec3> scaledBox(Vec3 lo, Vec3 hi, Vec3 s) {
  const Vec3 a{lo.x * s.x, lo.y * s.y, lo.z * s.z}, b{hi.x * s.x, hi.y * s.y, hi.z * s.z};
  return {{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
          {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}};
}

// False when the segment surely misses the box [lo, hi] of an actor standing
// at `at`, however it is turned about y: the upright box holding every turn
// of it is tested, which needs no sine or cosine.
bool withinReach(Vec3 from, Vec3 to, Vec3 at, Vec3 lo, Vec3 hi) {
  // A little wider than exact, so rounding in the turn cannot lose a touch.
  const float reach =
      std::sqrt(std::max(lo.x * lo.x, hi.x * hi.x) + std::max(lo.z * lo.z, hi.z * hi.z)) * 1.001f + 0.01f;
  return !(std::max(from.y, to.y) < at.y + lo.y || std::min(from.y, to.y) > at.y + hi.y ||
           std::max(from.x, to.x) < at.x - reach || std::min(from.x, to.x) > at.x + reach ||
           std::max(from.z, to.z) < at.z - reach || std::min(from.z, to.z) > at.z + reach);
}

}  // namespace

bool TTVActor2::ActorHitTest(Vec3 from, Vec3 to, HitInfo& info, int) {
  info = HitInfo{};
  if (!impl_->model || !isFinite(from) || !isFinite(to)) return false;
  const Vec3 s = impl_->scale;
  // Most probes pass far from the actor: the box of every key frame at once
  // turns them away before the animation is looked at.
  const auto [allLo, allHi] = scaledBox(impl_->allFramesLo, impl_->allFramesHi, s);
  if (!withinReach(from, to, impl_->position, allLo, allHi)) return false;
  const auto [lo, hi] = CurrentBounds();
  const auto [boxLo, boxHi] = scaledBox(lo, hi, s);
  if (!withinReach(from, to, impl_->position, boxLo, boxHi)) return false;
  // Bring the segment into the actor's frame instead of turning the box.
  const float turn = impl_->rotation.y;
  const Vec3 localFrom = unrotateY(from - impl_->position, turn);
  const Vec3 localTo = unrotateY(to - impl_->position, turn);
  const auto t = segmentBox(localFrom, localTo, boxLo, boxHi);
  if (!t) return false;
  info.hit = true;
  info.point = from + (to - from) * *t;
  info.distance = length(to - from) * *t;
  return true;
}

void TTVActor2::SetViewModel(bool viewModel) {
  impl_->viewModel = viewModel;
}

void TTVActor2::RenderActor() {
  if (!impl_->model) return;
  Renderer* renderer = impl_->scene.engine().renderer();
  if (!renderer) return;
  ActorDrawing drawing;
  drawing.model = impl_->model.get();
  drawing.blend = impl_->animation.blend(impl_->model.get(), impl_->clock());
  drawing.position = impl_->position;
  drawing.rotation = impl_->rotation;
  drawing.scale = impl_->scale;
  drawing.texture = impl_->texture;
  drawing.viewModel = impl_->viewModel;
  renderer->drawActor(impl_->scene.state(), drawing);
}

bool TTVActor2::HasModel() const {
  return impl_->model != nullptr;
}

int TTVActor2::AnimationCount() const {
  return impl_->model ? static_cast<int>(impl_->model->animations.size()) : 0;
}

std::pair<int, int> TTVActor2::AnimationRange(int number) const {
  if (!impl_->model || number < 0 || number >= AnimationCount()) return {-1, -1};
  const auto& a = impl_->model->animations[static_cast<std::size_t>(number)];
  return {a.first, a.last};
}

std::pair<Vec3, Vec3> TTVActor2::CurrentBounds() const {
  if (!impl_->model) return {};
  const KeyBlend b = impl_->animation.blend(impl_->model.get(), impl_->clock());
  const auto& frame = impl_->model->frames[static_cast<std::size_t>(b.from)];
  return {frame.lo, frame.hi};
}

int TTVActor2::Texture() const {
  return impl_->texture;
}

}  // namespace vex::tv

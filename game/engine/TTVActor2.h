#pragma once
// An animated MD2 model. File vertex (x, y, z) is model-space (x, z, y), y up.
// Frames group into animations by name without trailing digits, numbered from
// 0 in file order. Key frames are frame indices in the file.

#include <memory>
#include <string_view>

#include "game/engine/EngineTypes.h"

namespace vex::tv {

class TTVScene;

class TTVActor2 {
 public:
  explicit TTVActor2(TTVScene& scene);
  ~TTVActor2();

  // May replace the model; keeps position, rotation and scale; takes the
  // first skin named in the file as texture when that file exists.
  void LoadModel(std::string_view file, std::string_view name, bool, bool);
  void SetActorTexture(int texture, int group);
  void SetActorScale(float x, float y, float z);
  void SetActorPosition(float x, float y, float z);
  // Radians. About y: x' = x cos t + z sin t, z' = -x sin t + z cos t.
  void SetActorRotation(float x, float y, float z);
  void GetActorPosition(float& x, float& y, float& z) const;
  void SetActorFlag(bool) {}
  // The actor is held before the eye (the weapon): drawn over everything else.
  void SetViewModel(bool viewModel);
  void SetAnimation(int number);
  int GetAnimation() const;
  // Plays the current animation from its first frame, looping, at `speed` key frames a second.
  void StartAnimation(float speed);
  void HaltAnimation();
  float GetAnimationFrame() const;
  bool ActorHitTest(Vec3 from, Vec3 to, HitInfo& info, int);
  void RenderActor();

  // --- for tests ---
  bool HasModel() const;
  int AnimationCount() const;
  // First and last key frame of an animation; {-1, -1} when there is none.
  std::pair<int, int> AnimationRange(int number) const;
  // Bounding box of the current key frame in model space (before placing).
  std::pair<Vec3, Vec3> CurrentBounds() const;
  int Texture() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace vex::tv

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/SceneSystem.h"
#include "engine/tween/Tween.h"

namespace engine {

class Scene;

// Runs the tweens of a scene after the routine phase. Tweens on one object run side by side, keep running
// while the object is inactive and end silently with it.
class TweenSystem : public SceneSystem {
 public:
  static constexpr float DEFAULT_TIME = 1.0f;

  TweenSystem();
  ~TweenSystem() override;
  static TweenSystem& Of(Scene& scene);

  // Value tweens: onStep gets the value each frame, the last call exactly `to`. `owner` may be null
  // for a tween that belongs to no object.
  TweenHandle Value(GameObject* owner, float from, float to, std::function<void(float)> onStep,
                    float time = DEFAULT_TIME);
  TweenHandle Value(GameObject* owner, Vec2 from, Vec2 to, std::function<void(Vec2)> onStep,
                    float time = DEFAULT_TIME);
  TweenHandle Value(GameObject* owner, Vec3 from, Vec3 to, std::function<void(Vec3)> onStep,
                    float time = DEFAULT_TIME);
  TweenHandle Value(GameObject* owner, Color from, Color to, std::function<void(Color)> onStep,
                    float time = DEFAULT_TIME);

  // Object tweens start from the object's value when their delay is over.
  TweenHandle ScaleTo(GameObject& object, Vec3 to, float time = DEFAULT_TIME);
  // An interface element moves its anchored position, anything else its local position.
  TweenHandle MoveTo(GameObject& object, Vec3 to, float time = DEFAULT_TIME);
  TweenHandle RotateTo(GameObject& object, Vec3 eulerDegrees, float time = DEFAULT_TIME);
  // Drives the object's first alpha target (canvas group, graphic or sprite); nothing without one.
  TweenHandle FadeTo(GameObject& object, float alpha, float time = DEFAULT_TIME);
  // Random turns of up to `amount` degrees per axis that die down over the run, ending where it began.
  TweenHandle ShakeRotation(GameObject& object, Vec3 amount, float time = DEFAULT_TIME);

  SequenceHandle Sequence(GameObject* owner = nullptr);

  // Ends every tween and sequence on the object, without completions.
  void StopAll(GameObject& object);
  std::size_t CountOn(const GameObject& object) const;
  std::size_t Count() const;

  void AfterRoutines() override;
  void OnObjectDestroying(GameObject& object) override;

 private:
  friend class TweenHandle;
  friend class SequenceHandle;
  struct SequenceItem {
    std::unique_ptr<detail::TweenState> tween;
    std::function<void()> callback;
  };
  struct SequenceState {
    std::uint64_t id = 0;
    ObjectRef owner;
    bool hasOwner = false;
    std::vector<SequenceItem> items;
    std::size_t index = 0;
    bool playing = true;
    bool dead = false;
    std::function<void()> complete;
  };

  static TweenSystem* Find(std::uint64_t serial);
  detail::TweenState* FindTween(std::uint64_t id) const;
  SequenceState* FindSequence(std::uint64_t id) const;
  TweenHandle Add(std::unique_ptr<detail::TweenState> tween);
  std::unique_ptr<detail::TweenState> MakeTween(GameObject* owner, int dims, const float* from,
                                                const float* to, float time);
  // True when the sequence has ended.
  bool AdvanceSequence(SequenceState& sequence);
  void Sweep();

  std::uint64_t serial_;
  std::uint64_t nextId_ = 1;
  std::vector<std::unique_ptr<detail::TweenState>> tweens_;
  std::vector<std::unique_ptr<SequenceState>> sequences_;
};

}  // namespace engine

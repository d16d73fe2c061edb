#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Handle.h"
#include "engine/tween/Easing.h"

namespace engine {

enum class LoopType { Restart, PingPong };

constexpr int INFINITE_LOOPS = -1;

namespace detail {
// One running tween. Values are up to four floats (float, Vec2, Vec3, Color).
struct TweenState {
  std::uint64_t id = 0;
  ObjectRef owner;
  bool hasOwner = false;
  int dims = 1;
  float from[4] = {};
  float to[4] = {};
  float time = 1.0f;
  float delay = 0.0f;
  EaseType ease = EaseType::OutExpo;
  bool realTime = false;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::function<void(const float*)> step;
  std::function<void()> complete;
  // Object tweens read their start value when the delay is over.
  std::function<void(float* from)> begin;
  // Shakes compute their value themselves; t is the fraction of the run.
  std::function<void(float t, float* out)> sample;

  float delayLeft = 0.0f;
  float elapsed = 0.0f;
  int runsDone = 0;
  bool began = false;
  bool dead = false;

  void Reset();
  // One frame of `dt` seconds; true when the tween has ended (completion called unless `silent`).
  bool Advance(float dt);
  float FrameDelta() const;
  bool OwnerGone() const { return hasOwner && !owner; }

 private:
  void Emit(const float* value);
};
}  // namespace detail

class TweenSystem;

// A weak handle to a tween, also its builder: settings made in the frame it was created apply from its
// first step. A handle to a tween that ended does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;

  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetEase(EaseType ease);
  TweenHandle& SetEase(int easeNumber);
  TweenHandle& SetRealTime(bool ignoreTimeScale);
  TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);  // INFINITE_LOOPS never ends
  TweenHandle& OnComplete(std::function<void()> callback);

  // Ends the tween without its completion.
  void Stop();
  bool IsPlaying() const;
  bool IsValid() const { return id_ != 0; }
  std::uint64_t Id() const { return id_; }

 private:
  friend class TweenSystem;
  friend class SequenceHandle;
  TweenHandle(std::uint64_t system, std::uint64_t id) : system_(system), id_(id) {}
  detail::TweenState* State() const;

  std::uint64_t system_ = 0;
  std::uint64_t id_ = 0;
};

// A chain of tweens and callbacks played one after another.
class SequenceHandle {
 public:
  SequenceHandle() = default;

  // Takes a tween that has not started yet out of free play into the chain.
  SequenceHandle& Append(TweenHandle tween);
  SequenceHandle& AppendCallback(std::function<void()> callback);
  SequenceHandle& AppendInterval(float seconds);
  SequenceHandle& OnComplete(std::function<void()> callback);

  // Ends the sequence without its completion.
  void Kill();
  // Back to the start values of what has run, paused.
  void Rewind();
  void Play();
  bool IsPlaying() const;
  bool IsValid() const { return id_ != 0; }

 private:
  friend class TweenSystem;
  SequenceHandle(std::uint64_t system, std::uint64_t id) : system_(system), id_(id) {}

  std::uint64_t system_ = 0;
  std::uint64_t id_ = 0;
};

}  // namespace engine

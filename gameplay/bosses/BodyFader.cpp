/*
 * Runs a timed fade one Tick at a time: FadeOut or FadeIn sets the start values and a flag, and
 * Tick writes the current opacity to the sprites before working out the next one. The end value is
 * therefore on the sprites before the flag drops and the callback runs.
 */
#include "gameplay/bosses/BodyFader.h"

#include <algorithm>

#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void BodyFader::OnFirstFrame() {
  for (engine::GameObject* child : Object().Children())
    if (auto* sprite = child->GetComponent<engine::SpriteMesh>()) _sprites.emplace_back(sprite);
}

void BodyFader::FadeOut(float time, Callback completionCallback) {
  Start(time, std::move(completionCallback), 1.0f);
  _fadeOut = true;
}

void BodyFader::FadeIn(float time, Callback completionCallback) {
  Start(time, std::move(completionCallback), 0.0f);
  _fadeIn = true;
}

void BodyFader::Start(float time, Callback completionCallback, float opacity) {
  _completionCallback = std::move(completionCallback);
  _targetTime = time;
  // The starting opacity is the end value of the opposite fade, so a fade still running the other
  // way is dropped at the next Tick.
  _alphaFadeValue = opacity;
  _currTime = 0.0f;
}

float BodyFader::Progress() const {
  if (!(_targetTime > 0.0f)) return 1.0f;
  return _currTime / _targetTime;
}

void BodyFader::Tick() {
  if (!_fadeOut && !_fadeIn) return;
  WriteAlpha();
  if (_fadeOut && _alphaFadeValue == 0.0f) _fadeOut = false;
  if (_fadeIn && _alphaFadeValue == 1.0f) _fadeIn = false;
  if (_fadeOut) {
    // After 0.25 s of a 0.5 s fade this gives 1 - 0.5 = 0.5; the clamp lets the exact test against
    // 0 succeed.
    _alphaFadeValue = std::max(0.0f, 1.0f - Progress());
    if (!_fadeIn) {
      _currTime += engine::Time::DeltaTime();
      return;
    }
  }
  if (!_fadeOut && !_fadeIn) {
    // Moved out first: the callback may start the next fade.
    Callback done = std::move(_completionCallback);
    // A moved-from std::function has an unspecified value, so it is emptied by hand.
    _completionCallback = nullptr;
    if (done) done();
    return;
  }
  _alphaFadeValue = std::min(1.0f, Progress());
  _currTime += engine::Time::DeltaTime();
}

void BodyFader::WriteAlpha() {
  for (const auto& ref : _sprites)
    if (engine::SpriteMesh* sprite = ref.Get()) sprite->color.a = _alphaFadeValue;
}

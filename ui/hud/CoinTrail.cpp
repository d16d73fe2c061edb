/*
 * Flies an object in a straight line from where it was made to the coin counter, then stops its
 * particles and destroys it after a short fade. The target is worked out once at creation, so a
 * counter that moves later is not followed. Each tick takes one step, and stopMovment_ ends the
 * stepping once the trail arrives or has nowhere to go.
 */
#include "ui/hud/CoinTrail.h"

#include <cmath>

#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace {

// Output pixels (where interface elements are drawn) to canvas pixels (what cameras take).
engine::Vec2 OutputToCanvas(engine::Vec2 output) {
  // Takes off the area's offset, then scales. With an offset of 100 and an area twice as wide as
  // the canvas, an output x of 300 becomes 100.
  int x, y, w, h;
  engine::UiScreen::Area(x, y, w, h);
  return {(output.x - static_cast<float>(x)) * engine::Graphics::CANVAS_WIDTH / static_cast<float>(w),
          (output.y - static_cast<float>(y)) * engine::Graphics::CANVAS_HEIGHT / static_cast<float>(h)};
}

engine::Vec3 MoveTowards(engine::Vec3 from, engine::Vec3 to, float maxDelta) {
  const engine::Vec3 d = to - from;
  const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (distance <= maxDelta || distance == 0.0f) return to;
  return from + d * (maxDelta / distance);
}

}  // namespace

void CoinTrail::OnCreate() {
  counterTransform_ = GetScene().FindObjectOfType<CoinsCounter>();
  trailParticles_ = Object().GetComponentInChildren<engine::ParticleSystem>(true);
  // Nothing to fly to (no counter on screen, no camera): it fades where it was made.
  if (!FindDestination()) {
    DestroyTrail();
    return;
  }
  SetRandomValues();
}

bool CoinTrail::FindDestination() {
  CoinsCounter* counter = counterTransform_.Get();
  engine::Camera* camera = engine::Camera::Main();
  engine::RectTransform* rect = counter ? counter->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect || !camera) return false;
  const engine::Vec2 screen = OutputToCanvas(rect->LocalToScreen().Apply({0.0f, 0.0f}));
  // At the trail's own depth, so it meets the point rather than passing under it.
  const float depth = GetTransform().Position().z - camera->GetTransform().Position().z;
  destination_ = camera->ScreenToWorld({screen.x, screen.y, depth});
  return true;
}

void CoinTrail::SetRandomValues() {
  // Added to the current value, so the default of 0.3 ends up between 0.1 and 0.5, and a second
  // call would shift it further.
  maxDistanceDelta += engine::Random::Range(-SPEED_JITTER, SPEED_JITTER);
  GetTransform().Rotate(engine::Random::Range(-TURN_JITTER, TURN_JITTER));
}

void CoinTrail::Tick() {
  if (stopMovment_) return;
  engine::Transform& t = GetTransform();
  t.SetPosition(MoveTowards(t.Position(), destination_, maxDistanceDelta));
  if (t.Position() == destination_) {
    DestroyTrail();
    stopMovment_ = true;
  }
}

void CoinTrail::DestroyTrail() {
  stopMovment_ = true;
  if (engine::ParticleSystem* particles = trailParticles_.Get()) particles->Stop();
  // The delay keeps the object alive for FADE_TIME after its particles are stopped.
  GetScene().Destroy(&Object(), FADE_TIME);
}

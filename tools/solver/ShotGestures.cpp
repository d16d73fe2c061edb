#include "ShotGestures.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "gameplay/player/CharacterForce.h"
#include "gameplay/player/DirectionInput.h"
#include "gameplay/player/Joystick.h"
#include "gameplay/player/ProjectileShooter.h"
#include "gameplay/player/ThrowingInput.h"

namespace solver {

namespace {

Vec2 TapAlong(const DirectionInput& input, const View& view, float degrees) {
  const Vec2 origin = input.AimPosition().XY();
  const Vec2 dir{std::cos(degrees * PI / 180.0f), std::sin(degrees * PI / 180.0f)};
  float reach = 3.0f;
  while (reach > 0.3f && !view.Contains(origin + dir * reach, 0.2f)) reach -= 0.1f;
  return Round(view.ToCanvas(origin + dir * reach));
}

// Two taps: the first grabs along its direction, the second throws once the body hangs at the hold point.
std::vector<Event> ForceGesture(engine::Scene& scene, const Shot& shot, const View& view, int at) {
  const DirectionInput* input = scene.FindObjectOfType<DirectionInput>();
  if (!input) return {};
  const Vec2 grab = TapAlong(*input, view, shot.angle);
  const Vec2 toss = TapAlong(*input, view, shot.throwAngle);
  const int later = at + 2 + FORCE_HOLD_FRAMES;
  return {{at, "down", grab}, {at + 1, "up", grab}, {later, "down", toss}, {later + 1, "up", toss}};
}

// The pad's centre and half width in canvas pixels, where the pointer is given.
bool PadOnCanvas(const Joystick& stick, Vec2& centre, float& radius) {
  const auto* pad = stick.Object().GetComponent<engine::RectTransform>();
  int x = 0, y = 0, w = 0, h = 0;
  engine::UiScreen::Area(x, y, w, h);
  if (!pad || w <= 0 || h <= 0) return false;
  Vec2 corners[4];
  pad->ScreenCorners(corners);
  const Vec2 scale{static_cast<float>(engine::Graphics::CANVAS_WIDTH) / w,
                   static_cast<float>(engine::Graphics::CANVAS_HEIGHT) / h};
  auto toCanvas = [&](Vec2 p) { return Vec2{(p.x - x) * scale.x, (p.y - y) * scale.y}; };
  centre = (toCanvas(corners[0]) + toCanvas(corners[2])) * 0.5f;
  radius = std::abs(toCanvas(corners[1]).x - toCanvas(corners[0]).x) * 0.5f;
  return radius > 0.0f;
}

// A press on the stick's pad sets the missile off; each leg holds the knob toward its direction; the
// release leaves the missile flying on straight.
std::vector<Event> MissileGesture(engine::Scene& scene, const Shot& shot, int at) {
  const Joystick* stick = scene.FindObjectOfType<Joystick>();
  Vec2 centre;
  float radius = 0.0f;
  if (!stick || shot.legs.empty() || !PadOnCanvas(*stick, centre, radius)) return {};
  std::vector<Event> events{{at, "down", Round(centre)}};
  int frame = at + 1;
  for (const Shot::Leg& leg : shot.legs) {
    const float r = leg.angle * PI / 180.0f;
    events.push_back(
        {frame, "move", Round(centre + Vec2{std::cos(r), -std::sin(r)} * (radius * STICK_REACH))});
    frame += std::max(1, leg.frames);
  }
  events.push_back({frame, "up", events.back().at});
  return events;
}

// A press in the middle of the view, then one move that turns the starting aim into the wanted one.
std::vector<Event> ThrowGesture(const ThrowingInput& input, const View& view, Vec2 dir, float strength,
                                int at) {
  const Vec2 press = view.centre + Vec2{0.0f, -0.5f};
  const float side = press.x - input.GetTransform().Position().x >= 0.0f ? 1.0f : -1.0f;
  const Vec2 start = Vec2(side * 0.01f, 0.01f).Normalized() * input.inputSize.x;
  const float length = std::max(strength * input.inputSize.y, input.inputSize.x * 0.05f);
  const Vec2 finger = press + (dir * length - start) * (1.0f / input.inputModifier);
  return {{at, "down", Round(view.ToCanvas(press))},
          {at + 1, "move", Round(view.ToCanvas(finger))},
          {at + 3, "up", Round(view.ToCanvas(finger))}};
}

// A tap along the direction from the gun, as far out as the view allows.
std::vector<Event> GunGesture(const DirectionInput& input, const View& view, Vec2 dir, int at) {
  const Vec2 origin = input.AimPosition().XY();
  float reach = 3.0f;
  while (reach > 0.3f && !view.Contains(origin + dir * reach, 0.2f)) reach -= 0.1f;
  const Vec2 finger = Round(view.ToCanvas(origin + dir * reach));
  return {{at, "down", finger}, {at + 1, "up", finger}};
}

}  // namespace

std::vector<Event> ShotGesture(engine::Scene& scene, const View& view, const Shot& shot, int at) {
  const float radians = shot.angle * 3.14159265f / 180.0f;
  const Vec2 dir{std::cos(radians), std::sin(radians)};
  if (scene.FindObjectOfType<ForceMode::CharacterForce>()) return ForceGesture(scene, shot, view, at);
  if (scene.FindObjectOfType<ProjectileShooter>()) return MissileGesture(scene, shot, at);
  if (ThrowingInput* input = scene.FindObjectOfType<ThrowingInput>())
    return ThrowGesture(*input, view, dir, shot.strength, at);
  if (DirectionInput* input = scene.FindObjectOfType<DirectionInput>())
    return GunGesture(*input, view, dir, at);
  return {};
}

Vec2 OutputToCanvas(Vec2 output) {
  int x, y, w, h;
  engine::UiScreen::Area(x, y, w, h);
  return {(output.x - static_cast<float>(x)) * CANVAS_W / static_cast<float>(w),
          (output.y - static_cast<float>(y)) * CANVAS_H / static_cast<float>(h)};
}

bool MissileFlying(engine::Scene& scene) {
  for (const TargetedMissile* missile : scene.FindObjectsOfType<TargetedMissile>())
    if (missile->setOff) return true;
  return false;
}

}  // namespace solver

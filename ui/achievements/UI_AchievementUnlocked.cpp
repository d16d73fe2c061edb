/*
 * Shows a banner for each unlocked achievement, one at a time. The manager's unlock event puts the
 * definition in a queue; StartAchievementAnimation takes the front one, fills the image and name,
 * and starts the Showing routine. Showing plays its steps in sequence by joining one child routine
 * after another, then calls StartAchievementAnimation again, so the queue empties itself. The
 * showing flag is what keeps two banners from running together.
 */
#include "ui/achievements/UI_AchievementUnlocked.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/achievements/AchievementsUiSupport.h"

namespace {

// Zero width at full height, so the texts open and close sideways.
constexpr engine::Vec3 SQUASHED{0.0f, 1.0f, 1.0f};
constexpr engine::Vec3 WHOLE{1.0f, 1.0f, 1.0f};
constexpr engine::Vec3 NONE{0.0f, 0.0f, 0.0f};

// Linear blend, not clamped: an e above 1 goes past the target, which the elastic scaling needs.
engine::Vec3 Between(engine::Vec3 from, engine::Vec3 to, float e) {
  return {from.x + (to.x - from.x) * e, from.y + (to.y - from.y) * e, from.z + (to.z - from.z) * e};
}

void SetScale(const engine::ObjectRef& object, engine::Vec3 scale) {
  if (engine::GameObject* o = object.Get()) o->GetTransform().SetLocalScale(scale);
}

}  // namespace

Observable::Callback<AchievementSaveData&, AchievementDefinition&> UI_AchievementUnlocked::Listener() {
  return Observable::Callback<AchievementSaveData&, AchievementDefinition&>::Of(
      this, &UI_AchievementUnlocked::AchievementUnlocked);
}

void UI_AchievementUnlocked::OnCreate() {
  if (AchievementsManager* manager = AchievementsManager::Instance())
    manager->OnAchivementUnlock.Add(Listener());
  // Showing scales the trophy through this handle, so without an image the trophy steps do
  // nothing.
  if (engine::Image* image = achievementImage.Get()) achievImageRect = &image->Rect();
}

void UI_AchievementUnlocked::OnDestroyed() {
  if (AchievementsManager* manager = AchievementsManager::Existing())
    manager->OnAchivementUnlock.Remove(Listener());
}

void UI_AchievementUnlocked::AchievementUnlocked(AchievementSaveData&, AchievementDefinition& definition) {
  achievementsQueue.push(definition);
  // Does nothing while a banner is up; the entry then waits until Showing ends.
  StartAchievementAnimation();
}

void UI_AchievementUnlocked::StartAchievementAnimation() {
  if (showing || achievementsQueue.empty()) return;
  // Copied out before pop, which destroys the queue's front element.
  const AchievementDefinition next = achievementsQueue.front();
  achievementsQueue.pop();
  achievementsui::ShowSprite(achievementImage.Get(), next.trophyImage);
  if (engine::Text* name = achievementNameText.Get()) {
    const LanguageController* language = LanguageController::Instance();
    name->text = language ? language->GetStringWithNewLines(next.TitleSectionName()) : std::string();
  }
  TestAnim();
}

void UI_AchievementUnlocked::TestAnim() {
  if (showing) return;
  // Set before the routine starts, so an unlock that arrives from now on only queues.
  showing = true;
  animRoutine = StartRoutine(Showing());
}

// A missing part gives an empty reference, which SetScale ignores, so the sequence still runs
// without it.
engine::ObjectRef UI_AchievementUnlocked::Owner(const engine::Component* part) const {
  return part ? part->Object().Handle() : engine::ObjectRef();
}

engine::Routine UI_AchievementUnlocked::Showing() {
  engine::RectTransform* banner = achievementPanel.Get();
  // The hidden place is wherever the banner rests now. The slide out ends exactly there, so the
  // next banner reads the same start.
  const engine::Vec2 start = banner ? banner->anchoredPosition : engine::Vec2{};
  const engine::Vec2 target{start.x, 0.0f};
  const engine::ObjectRef caption = Owner(unlockedText.Get());
  const engine::ObjectRef name = Owner(achievementNameText.Get());
  const engine::ObjectRef trophy = Owner(achievImageRect.Get());
  // Reset for every banner, because the last one left the name and trophy at full size.
  SetScale(caption, SQUASHED);
  SetScale(name, SQUASHED);
  SetScale(trophy, NONE);
  engine::RoutineHandle step =
      StartRoutine(RectTransformPositionAnimation(achievementPanel, start, target, slideInTime, 0.0f));
  co_await engine::Join(step);
  step = StartRoutine(TransformScaleElastic(trophy, NONE, WHOLE, imageDropDownTime));
  co_await engine::Join(step);
  step = StartRoutine(TransformScaleAnimation(caption, SQUASHED, WHOLE, textFadeTime, 0.0f));
  co_await engine::Join(step);
  co_await engine::WaitSeconds(unlockedTextWait);
  step = StartRoutine(TransformScaleAnimation(caption, WHOLE, SQUASHED, textFadeTime, 0.0f));
  co_await engine::Join(step);
  step = StartRoutine(TransformScaleAnimation(name, SQUASHED, WHOLE, textFadeTime, 0.0f));
  co_await engine::Join(step);
  co_await engine::WaitSeconds(nameTextWait);
  step = StartRoutine(RectTransformPositionAnimation(achievementPanel, target, start, slideOutTime, 0.0f));
  co_await engine::Join(step);
  // Both fields are cleared before the next start: with showing still true that call would return
  // at once, and clearing animRoutine later would wipe the new banner's handle.
  showing = false;
  animRoutine = {};
  StartAchievementAnimation();
}

engine::Routine UI_AchievementUnlocked::RectTransformPositionAnimation(
    engine::Ref<engine::RectTransform> rect, engine::Vec2 from, engine::Vec2 to, float time, float delay) {
  if (delay > 0.0f) co_await engine::WaitSeconds(delay);
  for (float t = 0.0f; t <= time; t += engine::Time::DeltaTime()) {
    const float e = std::clamp(QuinticEaseOut(t / time), 0.0f, 1.0f);
    if (engine::RectTransform* moved = rect.Get()) moved->anchoredPosition = from + (to - from) * e;
    co_await engine::NextFrame();
  }
  // The loop seldom lands on the full time. With 0.2 s frames and a time of 0.5 it draws at 0, 0.2
  // and 0.4 and stops, so the exact end is set here.
  if (engine::RectTransform* moved = rect.Get()) moved->anchoredPosition = to;
}

engine::Routine UI_AchievementUnlocked::TransformScaleAnimation(engine::ObjectRef object, engine::Vec3 from,
                                                                engine::Vec3 to, float time, float delay) {
  if (delay > 0.0f) co_await engine::WaitSeconds(delay);
  for (float t = 0.0f; t <= time; t += engine::Time::DeltaTime()) {
    SetScale(object, Between(from, to, std::clamp(QuinticEaseOut(t / time), 0.0f, 1.0f)));
    co_await engine::NextFrame();
  }
  SetScale(object, to);
}

engine::Routine UI_AchievementUnlocked::TransformScaleElastic(engine::ObjectRef object, engine::Vec3 from,
                                                              engine::Vec3 to, float time) {
  for (float t = 0.0f; t <= time; t += engine::Time::DeltaTime()) {
    // Left unclamped, so the trophy swells past full size before it settles.
    SetScale(object, Between(from, to, ElasticEaseOut(t / time)));
    co_await engine::NextFrame();
  }
  SetScale(object, to);
}

// Fast at first, then slow: 0 gives 0, 0.5 gives about 0.97 and 1 gives 1.
float UI_AchievementUnlocked::QuinticEaseOut(float p) {
  const float f = p - 1.0f;
  return f * f * f * f * f + 1.0f;
}

// A sine that dies away around 1: 0 gives 0, 0.1 already gives about 1.23, and 1 gives 1 up to
// rounding.
float UI_AchievementUnlocked::ElasticEaseOut(float p) {
  return std::sin(-13.0f * std::numbers::pi_v<float> / 2.0f * (p + 1.0f)) * std::pow(2.0f, -10.0f * p) + 1.0f;
}

float UI_AchievementUnlocked::BackEaseOut(float p) {
  const float f = 1.0f - p;
  return f * std::sin(f * std::numbers::pi_v<float>) - f * f * f + 1.0f;
}

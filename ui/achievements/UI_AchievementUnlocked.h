/*
 * Declares the banner component, with its timings, its queue and the easing curves. The public
 * timings are read as each step starts, so a change during a banner affects only the steps still
 * to come.
 */
#pragma once

#include <queue>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/achievements/AchievementDefinition.h"
#include "meta/achievements/AchievementsManager.h"

// The unlock banner: slides in with the trophy and the achievement's name, then out again; unlocks
// announced meanwhile wait their turn.
class UI_AchievementUnlocked : public engine::Component {
 public:
  engine::Ref<engine::Image> achievementImage;
  engine::Ref<engine::RectTransform> achievementPanel;
  engine::Ref<engine::Text> unlockedText;
  engine::Ref<engine::Text> achievementNameText;
  // This and the other times are in seconds. They add up, since each step waits for the one before
  // it.
  float slideInTime = 1.0f;
  float imageDropDownTime = 0.3f;
  float unlockedTextWait = 0.3f;
  float nameTextWait = 1.5f;
  float textFadeTime = 0.5f;
  float slideOutTime = 0.5f;
  engine::Ref<engine::RectTransform> achievImageRect;
  // Holds copies, so a waiting entry does not depend on the definition passed with the event.
  std::queue<AchievementDefinition> achievementsQueue;
  engine::RoutineHandle animRoutine{};
  // True from the start of a banner until its slide out is done.
  bool showing = false;

  void OnCreate() override;
  void OnDestroyed() override;

  void AchievementUnlocked(AchievementSaveData& record, AchievementDefinition& definition);
  void StartAchievementAnimation();
  void TestAnim();

  static float QuinticEaseOut(float p);
  static float ElasticEaseOut(float p);
  static float BackEaseOut(float p);

 private:
  engine::Routine Showing();
  engine::Routine RectTransformPositionAnimation(engine::Ref<engine::RectTransform> rect, engine::Vec2 from,
                                                 engine::Vec2 to, float time, float delay);
  engine::Routine TransformScaleAnimation(engine::ObjectRef object, engine::Vec3 from, engine::Vec3 to,
                                          float time, float delay);
  // Has no delay, unlike the other two, and may overshoot its target on the way.
  engine::Routine TransformScaleElastic(engine::ObjectRef object, engine::Vec3 from, engine::Vec3 to,
                                        float time);
  engine::ObjectRef Owner(const engine::Component* part) const;
  // Builds the same callback for subscribing and unsubscribing.
  Observable::Callback<AchievementSaveData&, AchievementDefinition&> Listener();
};

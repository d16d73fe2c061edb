/*
 * Plays a claimed row's exit with tweens bound to the row's own object. SlideOffPanel moves the
 * content right and folds the panel's height, and the end of the fold destroys the row.
 * SendTrophyToCabinet separately flies the trophy between two screen points and destroys it on
 * arrival. The tween callbacks hold a Ref to the row and look it up at each step, so the flight
 * needs the row alive: when both start together, the fold should not end before it. The defaults
 * give 0.6 s against 0.5 s.
 */
#include "ui/achievements/UI_AchievmentElementAnimation.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiScreen.h"

namespace {

// Corners 0 and 2 are diagonal opposites, so their midpoint is the centre wherever the pivot sits:
// (0,0) and (100,40) give (50,20).
engine::Vec2 ScreenCentre(const engine::RectTransform& rect) {
  engine::Vec2 corners[4];
  rect.ScreenCorners(corners);
  return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
}

// Moves a rectangle so that its centre lands on a screen point, whatever its parents do meanwhile.
void PlaceAtScreen(engine::RectTransform& rect, engine::Vec2 screen) {
  engine::Vec2 wanted;
  engine::Vec2 now;
  engine::RectTransform* parent = rect.ParentRect();
  // Both points go into the parent's local space, so their difference is in the units of
  // anchoredPosition. If either conversion fails, the rectangle stays where it is.
  if (!parent || !parent->ScreenToLocal(screen, wanted) || !parent->ScreenToLocal(ScreenCentre(rect), now))
    return;
  // Shifting by the difference keeps anchors and pivot out of the sum: wanted (120,30) and now
  // (100,50) move it by (20,-20).
  rect.anchoredPosition = rect.anchoredPosition + (wanted - now);
}

}  // namespace

void UI_AchievmentElementAnimation::OnCreate() {
  scaler = Object().GetComponentInParent<engine::CanvasScaler>();
}

void UI_AchievmentElementAnimation::OnFirstFrame() {
  // SlideOffPanel folds from this height, so it must be read first; until then the fold would
  // start at 0.
  if (engine::RectTransform* panel = PanelRT.Get()) elementHeight = panel->sizeDelta.y;
}

float UI_AchievmentElementAnimation::GetMaxAnimationTime() const {
  // With the default values the three ends are 0.4, 0.6 and 0.5, so the result is 0.6 seconds.
  return std::max({SlidingTime + SlidingDelay, ScalingTime + ScalingDelay, FlyingTime + FlyingDelay});
}

void UI_AchievmentElementAnimation::SlideOffPanel() {
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  const engine::Ref<UI_AchievmentElementAnimation> self = this;
  if (engine::RectTransform* content = ScalableContentRT.Get()) {
    const engine::CanvasScaler* canvasScaler = scaler.Get();
    const float scale = canvasScaler ? canvasScaler->ScaleFactor() : 1.0f;
    // Screen pixels become canvas units: 1080 pixels at scale 1.5 are 720 units. A missing scaler
    // or a scale of zero or less counts as 1.
    const float away = static_cast<float>(engine::UiScreen::Width()) / (scale > 0.0f ? scale : 1.0f);
    tweens
        .Value(
            &Object(), content->anchoredPosition.x, away,
            [self](float x) {
              if (auto* animation = self.Get()) animation->SlidingTween(x);
            },
            SlidingTime)
        .SetDelay(SlidingDelay)
        .SetEase(engine::EaseType::InBack);
  }
  // Kept outside the content check, so the row is still folded and destroyed when there is no
  // content to slide.
  tweens
      .Value(
          &Object(), elementHeight, FOLDED_HEIGHT,
          [self](float height) {
            if (auto* animation = self.Get()) animation->ScalingTween(height);
          },
          ScalingTime)
      .SetDelay(ScalingDelay)
      .SetEase(engine::EaseType::InSine)
      .OnComplete([self] {
        if (auto* animation = self.Get()) animation->DestroyPanel();
      });
}

void UI_AchievmentElementAnimation::SendTrophyToCabinet() {
  engine::RectTransform* trophy = TrophyRT.Get();
  engine::GameObject* slot = GetScene().FindWithTag(CURRENT_TROPHY_TAG);
  engine::RectTransform* target = slot ? slot->GetComponent<engine::RectTransform>() : nullptr;
  // Without a trophy or a tagged slot there is no flight, and the trophy stays in the row.
  if (!trophy || !target) return;
  // Both ends are fixed here in screen space, so moving the tag to another slot later does not
  // redirect a flight under way.
  trophyStart_ = ScreenCentre(*trophy);
  trophyTarget_ = ScreenCentre(*target);
  const engine::Ref<UI_AchievmentElementAnimation> self = this;
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), 0.0f, 1.0f,
          [self](float t) {
            if (auto* animation = self.Get()) animation->TrophyTween(t);
          },
          FlyingTime)
      .SetDelay(FlyingDelay)
      .SetEase(engine::EaseType::InBack)
      .OnComplete([self] {
        if (auto* animation = self.Get()) animation->DestroyTrophy();
      });
}

void UI_AchievmentElementAnimation::SlidingTween(float x) {
  if (engine::RectTransform* content = ScalableContentRT.Get()) content->anchoredPosition.x = x;
}

void UI_AchievmentElementAnimation::ScalingTween(float height) {
  if (engine::RectTransform* panel = PanelRT.Get()) panel->sizeDelta.y = height;
}

// Progress 0.25 from (100,0) to (500,200) gives (200,50). InBack dips below 0 at first, which
// makes the trophy back away before it sets off.
void UI_AchievmentElementAnimation::TrophyTween(float progress) {
  if (engine::RectTransform* trophy = TrophyRT.Get())
    PlaceAtScreen(*trophy, trophyStart_ + (trophyTarget_ - trophyStart_) * progress);
}

void UI_AchievmentElementAnimation::DestroyPanel() {
  GetScene().Destroy(&Object());
}

void UI_AchievmentElementAnimation::DestroyTrophy() {
  if (engine::RectTransform* trophy = TrophyRT.Get()) GetScene().Destroy(&trophy->Object());
}

#pragma once

namespace engine {

// The ease numbers stored in templates.
enum class EaseType : int {
  InQuad = 0,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  Linear,
  Spring,
  InBounce,
  OutBounce,
  InOutBounce,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  Punch,
};

constexpr int EASE_TYPE_COUNT = 33;

// The classic easing curves on a fraction t of 0..1; back, elastic, spring and punch leave 0..1 on the way.
namespace Easing {
constexpr float BACK_OVERSHOOT = 1.70158f;

float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float InQuart(float t);
float OutQuart(float t);
float InOutQuart(float t);
float InQuint(float t);
float OutQuint(float t);
float InOutQuint(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InExpo(float t);
float OutExpo(float t);
float InOutExpo(float t);
float InCirc(float t);
float OutCirc(float t);
float InOutCirc(float t);
float Linear(float t);
float Spring(float t);
float InBounce(float t);
float OutBounce(float t);
float InOutBounce(float t);
float InBack(float t);
float OutBack(float t);
float InOutBack(float t);
float InElastic(float t);
float OutElastic(float t);
float InOutElastic(float t);
// A shake that starts and ends at 0, peaking near 1 early on.
float Punch(float t);

float Evaluate(EaseType ease, float t);
// Template numbers outside the table fall back to out-expo, the default ease.
EaseType FromNumber(int number);
}  // namespace Easing

}  // namespace engine

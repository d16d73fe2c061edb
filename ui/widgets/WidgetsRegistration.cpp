/*
 * Ties stored names to the widgets' members, so that the registry can fill their fields and call
 * their operations by name. The tween is entered as a record because it is a plain struct held
 * inside other components, not a component itself.
 */
#include "ui/widgets/WidgetsRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/widgets/EnableOnAwake.h"
#include "ui/widgets/EventRelays.h"
#include "ui/widgets/ScrollRawImage.h"
#include "ui/widgets/SimpleTween.h"
#include "ui/widgets/UI_RotatingElement.h"
#include "ui/widgets/UI_SquishingTransform.h"

void RegisterWidgetsComponents(engine::ComponentRegistry& r) {
  // isBusy and currentRoutine are state of a run, so they are not listed. easeFunction is a plain
  // int, and a number outside the enum eases linearly.
  r.Record<SimpleTween>("SimpleTween")
      .Field("time", &SimpleTween::time)
      .Field("from", &SimpleTween::from)
      .Field("to", &SimpleTween::to)
      .Field("delay", &SimpleTween::delay)
      .Field("easeFunction", &SimpleTween::easeFunction)
      .Field("update", &SimpleTween::update)
      .Field("completed", &SimpleTween::completed);
  // startingScale is not listed: the first frame takes it from the target.
  r.Register<UI_SquishingTransform>("UI_SquishingTransform")
      .Field("targetTransform", &UI_SquishingTransform::targetTransform)
      .Field("squishStrength", &UI_SquishingTransform::squishStrength)
      .Field("squishingTime", &UI_SquishingTransform::squishingTime)
      .Field("squishingStartDelay", &UI_SquishingTransform::squishingStartDelay)
      .Field("squishingIntersectionDelay", &UI_SquishingTransform::squishingIntersectionDelay)
      .Field("squishEase", &UI_SquishingTransform::squishEase)
      .Operation("SquishSkinButton", &UI_SquishingTransform::SquishSkinButton)
      .Operation("SquishingTween", &UI_SquishingTransform::SquishingTween);
  // The direction is normalized every tick, so its length has no effect on the speed.
  r.Register<UI_RotatingElement>("UI_RotatingElement")
      .Field("rotationDirection", &UI_RotatingElement::rotationDirection)
      .Field("rotationSpeed", &UI_RotatingElement::rotationSpeed);
  r.Register<ScrollRawImage>("ScrollRawImage")
      .Field("targetImage", &ScrollRawImage::targetImage)
      .Field("scrollSpeed", &ScrollRawImage::scrollSpeed)
      .Field("scrollDirection", &ScrollRawImage::scrollDirection);
  r.Register<AnimationEvents>("AnimationEvents")
      .Field("firstEvent", &AnimationEvents::firstEvent)
      .Field("secondEvent", &AnimationEvents::secondEvent)
      .Operation("InvokeEvent", &AnimationEvents::InvokeEvent)
      .Operation("InvokeSecondEvent", &AnimationEvents::InvokeSecondEvent);
  // Events is read through the list codec in EventRelays.h, which keeps the stored order.
  // CallEvent takes a place in that order, so reordering the entries changes which event an id
  // raises.
  r.Register<EventCaller>("EventCaller")
      .Field("Events", &EventCaller::Events)
      .Operation("CallEvent", &EventCaller::CallEvent);
  r.Register<Vector2Event>("Vector2Event")
      .Field("value", &Vector2Event::value)
      .Field("vector2Event", &Vector2Event::vector2Event)
      .Operation("Invoke", &Vector2Event::Invoke);
  // It has no fields, as its only work is done in OnCreate.
  r.Register<EnableOnAwake>("EnableOnAwake");
}

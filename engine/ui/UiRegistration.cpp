/*
 * Tells the component registry which interface types exist and which of their fields and
 * operations can be reached by name. A single call to RegisterUiComponents does it all: first the
 * plain value records, then the components, each as one chain of calls on the builder that Record
 * or Register returns. The helper templates take such a builder, add the fields that related types
 * share and hand it back, so the chain can go on with the type's own. The quoted names are
 * independent of the C++ identifiers: renaming a member leaves its registered name alone, while
 * editing a string changes the name that data must use.
 */
#include "engine/ui/UiRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CountdownWidget.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Adds the two fields that Image, RawImage and Text share. They are looked up through T, so a type
// without color or raycastTarget fails to compile.
template <class T>
TypeBuilder<T> WithGraphic(TypeBuilder<T> b) {
  return b.Field("color", &T::color).Field("raycastTarget", &T::raycastTarget);
}

// Adds the fields common to the three layout groups; the linear ones get them by way of
// WithLinearLayout, the grid directly.
template <class T>
TypeBuilder<T> WithLayout(TypeBuilder<T> b) {
  return b.Field("padding", &T::padding).Field("childAlignment", &T::childAlignment);
}

// Adds spacing and the child sizing flags of the horizontal and vertical groups on top of
// WithLayout. The grid does not use it and registers its own spacing beside cellSize.
template <class T>
TypeBuilder<T> WithLinearLayout(TypeBuilder<T> b) {
  return WithLayout(b)
      .Field("spacing", &T::spacing)
      .Field("childControlWidth", &T::childControlWidth)
      .Field("childControlHeight", &T::childControlHeight)
      .Field("childForceExpandWidth", &T::childForceExpandWidth)
      .Field("childForceExpandHeight", &T::childForceExpandHeight);
}

}  // namespace

void RegisterUiComponents(ComponentRegistry& r) {
  r.Record<RectOffset>("RectOffset")
      .Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);
  // All four members are floats, so a name paired with the wrong member would still compile; check
  // each string against its pointer when editing.
  r.Record<UiRect>("UiRect")
      .Field("x", &UiRect::x)
      .Field("y", &UiRect::y)
      .Field("width", &UiRect::width)
      .Field("height", &UiRect::height);

  r.Register<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Operation("Stretch", &RectTransform::Stretch);
  r.Register<Canvas>("Canvas")
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("overrideSorting", &Canvas::overrideSorting);
  r.Register<CanvasScaler>("CanvasScaler")
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  r.Register<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);

  WithGraphic(r.Register<Image>("Image"))
      .Field("sprite", &Image::sprite)
      // "type" names the component in a template.
      .Field("imageType", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillClockwise", &Image::fillClockwise)
      .Operation("SetNativeSize", &Image::SetNativeSize);
  // The texture of a raw image comes from code (a render texture); data sets only how it is shown.
  WithGraphic(r.Register<RawImage>("RawImage")).Field("uvRect", &RawImage::uvRect);
  // WithGraphic supplies the colour, which TextStyle leaves to the graphic, and the names from
  // fontSize to maxSize match the members of TextStyle. The text itself can be reached as a field
  // or through SetText.
  WithGraphic(r.Register<Text>("Text"))
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("bold", &Text::bold)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap)
      .Field("richText", &Text::richText)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("bestFit", &Text::bestFit)
      .Field("minSize", &Text::minSize)
      .Field("maxSize", &Text::maxSize)
      .Field("spriteAsset", &Text::spriteAsset)
      .Operation("SetText", &Text::SetText);

  r.Register<Button>("Button")
      .Field("interactable", &Button::interactable)
      .Field("transition", &Button::transition)
      .Field("targetGraphic", &Button::targetGraphic)
      .Field("normalColor", &Button::normalColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor)
      .Field("colorMultiplier", &Button::colorMultiplier)
      .Field("onClick", &Button::onClick);
  // The current value has no field here: by name it is set through SetValue or SetNormalizedValue,
  // while the range and wholeNumbers are fields.
  r.Register<Slider>("Slider")
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("interactable", &Slider::interactable)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Operation("SetValue", &Slider::SetValue)
      .Operation("SetNormalizedValue", &Slider::SetNormalizedValue);
  // As with the slider, the scroll position is no field; the two normalized position operations
  // are the registered way to set it, one for each axis.
  r.Register<ScrollRect>("ScrollRect")
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("onValueChanged", &ScrollRect::onValueChanged)
      .Operation("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition)
      .Operation("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
      .Operation("StopMovement", &ScrollRect::StopMovement);
  // The page to begin on is a field, whereas a later change of page goes through SetPage or
  // LerpToPage.
  r.Register<ScrollSnap>("ScrollSnap")
      .Field("content", &ScrollSnap::content)
      .Field("startingPage", &ScrollSnap::startingPage)
      .Field("fastSwipeThresholdTime", &ScrollSnap::fastSwipeThresholdTime)
      .Field("fastSwipeThresholdDistance", &ScrollSnap::fastSwipeThresholdDistance)
      .Field("decelerationRate", &ScrollSnap::decelerationRate)
      .Operation("SetPage", &ScrollSnap::SetPage)
      .Operation("LerpToPage", &ScrollSnap::LerpToPage);

  WithLinearLayout(r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup"));
  WithLinearLayout(r.Register<VerticalLayoutGroup>("VerticalLayoutGroup"));
  WithLayout(r.Register<GridLayoutGroup>("GridLayoutGroup"))
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
  r.Register<ContentSizeFitter>("ContentSizeFitter")
      .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);
  // Registered without fields or operations, so data can name the component but finds nothing on
  // it to set.
  r.Register<RectMask>("RectMask");
  // The cast in the chain picks the Start that takes no arguments; for an overloaded method the
  // bare name would leave the compiler unable to tell which one is meant.
  r.Register<CountdownWidget>("CountdownWidget")
      .Field("seconds", &CountdownWidget::seconds)
      .Field("realTime", &CountdownWidget::realTime)
      .Field("label", &CountdownWidget::label)
      .Field("onEnd", &CountdownWidget::onEnd)
      .Operation("Start", static_cast<void (CountdownWidget::*)()>(&CountdownWidget::Start))
      .Operation("Stop", &CountdownWidget::Stop);
}

}  // namespace engine

/*
 * Registers the mode carousel's components by name: the paged view, its play buttons and their
 * container, the row of dots and the title. The carousel's pieces meet through events and
 * operations: the paged view raises page changes, and the container and the dots have operations
 * that take a page index.
 */
#include "ui/modes/ModesRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/modes/ScrollSnapRectExtended.h"
#include "ui/modes/UI_ScrollElement.h"
#include "ui/modes/UI_ScrollElementsContainer.h"
#include "ui/modes/UI_ScrollNav.h"
#include "ui/modes/UI_ScrollText.h"

void RegisterModesComponents(engine::ComponentRegistry& registry) {
  // The fields from content to decelerationRate are inherited, so their pointers have the base
  // class's member type. onChangePageAction carries one int, which is the parameter that
  // OnPageChanged and OnChangePage take.
  registry.Register<ScrollSnapRectExtended>("ScrollSnapRectExtended")
      .Field("content", &ScrollSnapRectExtended::content)
      .Field("startingPage", &ScrollSnapRectExtended::startingPage)
      .Field("fastSwipeThresholdTime", &ScrollSnapRectExtended::fastSwipeThresholdTime)
      .Field("fastSwipeThresholdDistance", &ScrollSnapRectExtended::fastSwipeThresholdDistance)
      .Field("decelerationRate", &ScrollSnapRectExtended::decelerationRate)
      .Field("onChangePageAction", &ScrollSnapRectExtended::onChangePageAction)
      .Field("onDraggingUpdate", &ScrollSnapRectExtended::onDraggingUpdate)
      .Operation("SetPage", &ScrollSnapRectExtended::SetPage)
      .Operation("LerpToPage", &ScrollSnapRectExtended::LerpToPage);
  registry.Register<UI_ScrollElement>("UI_ScrollElement")
      .Field("gameMode", &UI_ScrollElement::gameMode)
      .Field("button", &UI_ScrollElement::button)
      .Field("showBounce", &UI_ScrollElement::showBounce)
      .Operation("Activate", &UI_ScrollElement::Activate)
      .Operation("Enable", &UI_ScrollElement::Enable)
      .Operation("Disable", &UI_ScrollElement::Disable);
  // Only the title reference is registered; the container collects its elements from its children.
  registry.Register<UI_ScrollElementsContainer>("UI_ScrollElementsContainer")
      .Field("text", &UI_ScrollElementsContainer::text)
      .Operation("OnPageChanged", &UI_ScrollElementsContainer::OnPageChanged);
  registry.Register<UI_ScrollNavPoint>("UI_ScrollNavPoint")
      .Field("activeImage", &UI_ScrollNavPoint::activeImage)
      .Field("inactiveImage", &UI_ScrollNavPoint::inactiveImage)
      .Operation("Activate", &UI_ScrollNavPoint::Activate);
  registry.Register<UI_ScrollNav>("UI_ScrollNav").Operation("OnChangePage", &UI_ScrollNav::OnChangePage);
  // _newText is the string that ChangeText shows, so running that operation alone displays
  // whatever the field holds.
  registry.Register<UI_ScrollText>("UI_ScrollText")
      .Field("_newText", &UI_ScrollText::_newText)
      .Operation("ChangeTextForMode", &UI_ScrollText::ChangeTextForMode)
      .Operation("ChangeText", &UI_ScrollText::ChangeText);
}

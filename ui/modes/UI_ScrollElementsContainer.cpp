/*
 * Follows the paged view and keeps one play button active. The children found after a short delay
 * become the pages in that order, and page changes arriving before then are dropped.
 */
#include "ui/modes/UI_ScrollElementsContainer.h"

#include "core/levels/GameMode.h"
#include "engine/scene/GameObject.h"
#include "ui/modes/UI_ScrollElement.h"
#include "ui/modes/UI_ScrollText.h"

void UI_ScrollElementsContainer::OnFirstFrame() {
  StartRoutine(Init());
}

engine::Routine UI_ScrollElementsContainer::Init() {
  co_await engine::WaitSeconds(INIT_DELAY);
  _elements.clear();
  for (UI_ScrollElement* element : Object().GetComponentsInChildren<UI_ScrollElement>(true))
    _elements.emplace_back(element);
  ActivateOnly(0);
  _isInit = true;
}

void UI_ScrollElementsContainer::OnPageChanged(int page) {
  // lastValidPageId starts at 0, the page Init activates, so a first report of page 0 changes
  // nothing.
  if (!_isInit || page < 0 || page >= static_cast<int>(_elements.size()) || page == lastValidPageId) return;
  lastValidPageId = page;
  // Pages count from 0 and the modes shown here from 1, so page 2 asks for the mode with value 3.
  if (UI_ScrollText* title = text.Get()) title->ChangeTextForMode(static_cast<GameMode>(page + 1));
  ActivateOnly(page);
}

void UI_ScrollElementsContainer::ActivateOnly(int index) {
  for (const auto& element : _elements)
    if (UI_ScrollElement* e = element.Get()) e->Activate(false);
  if (index < static_cast<int>(_elements.size()))
    if (UI_ScrollElement* e = _elements[index].Get()) e->Activate(true);
}

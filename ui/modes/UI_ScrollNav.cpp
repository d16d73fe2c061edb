/*
 * Shows the current page as a row of dots, each swapping between an active and an inactive image.
 * The points are collected at the first frame, and their order among the children is their page
 * number.
 */
#include "ui/modes/UI_ScrollNav.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void UI_ScrollNavPoint::Activate(bool isActive) {
  if (engine::Image* active = activeImage.Get()) active->SetEnabled(isActive);
  if (engine::Image* inactive = inactiveImage.Get()) inactive->SetEnabled(!isActive);
}

void UI_ScrollNav::OnFirstFrame() {
  _points.clear();
  for (UI_ScrollNavPoint* point : Object().GetComponentsInChildren<UI_ScrollNavPoint>(true))
    _points.emplace_back(point);
  ActivateOnly(0);
}

void UI_ScrollNav::OnChangePage(int page) {
  // Also ignores changes that arrive before the points are collected, since the list is then
  // empty.
  if (page < 0 || page >= static_cast<int>(_points.size())) return;
  ActivateOnly(page);
}

void UI_ScrollNav::ActivateOnly(int index) {
  for (std::size_t i = 0; i < _points.size(); ++i)
    if (UI_ScrollNavPoint* point = _points[i].Get()) point->Activate(static_cast<int>(i) == index);
}

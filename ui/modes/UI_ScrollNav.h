#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
}  // namespace engine

// One dot of the carousel's page row.
class UI_ScrollNavPoint : public engine::Component {
 public:
  engine::Ref<engine::Image> activeImage;
  engine::Ref<engine::Image> inactiveImage;

  void Activate(bool isActive);
};

// The row of dots that marks the carousel's current page.
class UI_ScrollNav : public engine::Component {
 public:
  std::vector<engine::Ref<UI_ScrollNavPoint>> _points;

  void OnFirstFrame() override;
  void OnChangePage(int page);

 private:
  void ActivateOnly(int index);
};

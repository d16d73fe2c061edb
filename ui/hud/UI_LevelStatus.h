#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

// One stage dot (or boss health unit): lit by showing its images, which start hidden.
class UI_LevelStatus : public engine::Component {
 public:
  engine::Ref<engine::Image> CompletedImage;
  engine::Ref<engine::Image> ActiveImage;

  void SetActive();
  void SetCompleted();
  bool IsActive() const;
  bool IsCompleted() const;
};

#pragma once

#include <memory>
#include <vector>

#include "core/boot/IBackAction.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UiSprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A world's announcement: its picture, number and name. While it is the newest back-key entry the back
// key does nothing.
class UI_WorldBegin : public engine::Component, public IBackAction {
 public:
  static constexpr const char* LEVEL_KEY = "WorldBegin_Level";

  engine::Ref<engine::Text> worldIdText;
  engine::Ref<engine::Text> worldNameText;
  engine::Ref<engine::Image> worldImage;
  std::vector<std::shared_ptr<engine::UiSprite>> worldImages;

  void OnCreate() override;
  void OnFirstFrame() override;

  void InitializePanel(int worldId);
  void OnBackAction() override {}
};

#pragma once

#include <memory>
#include <vector>

#include "core/text/GameLanguage.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSprite.h"

// One picture for one device language.
struct LanguageBoundSprite {
  std::shared_ptr<engine::UiSprite> sprite;
  SystemLanguage language = SystemLanguage::English;
};

// Shows the picture made for the device's language, or the default one, at the picture's own size.
class LanguageBasedSprite : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  std::shared_ptr<engine::UiSprite> sprite_default;
  std::vector<LanguageBoundSprite> sprites;

  void OnFirstFrame() override;

 private:
  std::shared_ptr<engine::UiSprite> SpriteFor(SystemLanguage language) const;
};

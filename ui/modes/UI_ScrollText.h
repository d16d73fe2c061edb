#pragma once

#include <string>

#include "core/levels/GameMode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}  // namespace engine

// The carousel's title: fades out, takes the new mode's name, fades back in.
class UI_ScrollText : public engine::Component {
 public:
  static constexpr float FADE_TIME = 0.2f;

  std::string _newText;
  engine::Ref<engine::Text> _textComponent;

  void OnFirstFrame() override;

  void ChangeTextForMode(GameMode mode);
  void ChangeText();

  // The text key of a mode's name; empty for a mode without one.
  static std::string_view ModeNameKey(GameMode mode);

 private:
  engine::Text* Label();
};

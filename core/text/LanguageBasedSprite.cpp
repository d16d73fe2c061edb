/*
 * Picks the sprite on the first frame, then sizes the image, in that order because the native size
 * comes from the sprite.
 */
#include "core/text/LanguageBasedSprite.h"

#include <algorithm>

void LanguageBasedSprite::OnFirstFrame() {
  engine::Image* target = image.Get();
  if (!target) return;
  target->sprite = SpriteFor(GameLanguage::GetSystemLanguageForDevice());
  target->SetNativeSize();
}

std::shared_ptr<engine::UiSprite> LanguageBasedSprite::SpriteFor(SystemLanguage language) const {
  const auto bound = std::find_if(sprites.begin(), sprites.end(), [language](const LanguageBoundSprite& s) {
    return s.language == language;
  });
  // An entry without a sprite counts as no entry.
  if (bound == sprites.end() || !bound->sprite) return sprite_default;
  return bound->sprite;
}

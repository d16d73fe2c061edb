#pragma once

#include <charconv>
#include <memory>
#include <string>
#include <string_view>

#include "core/audio/AudioController.h"
#include "core/text/LanguageController.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSprite.h"
#include "meta/achievements/AchievementsManager.h"

namespace achievementsui {

inline void PlayButtonSound() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
}

inline std::string Translated(std::string_view key) {
  const LanguageController* language = LanguageController::Instance();
  return language ? language->GetString(key) : std::string();
}

inline std::string Counter(int count, int total) {
  return std::to_string(count) + "/" + std::to_string(total);
}

// The shortest text that reads back as the same float.
inline std::string ShortFloat(float value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

// A designer sprite path as the look of that name; an empty path clears the image.
inline void ShowSprite(engine::Image* image, const std::string& lookName) {
  if (!image) return;
  image->sprite = lookName.empty() ? nullptr : engine::UiSprite::Named(lookName);
}

inline AchievementsLibrary* Library() {
  AchievementsManager* manager = AchievementsManager::Instance();
  return manager ? &manager->achievementsLibrary : nullptr;
}

// The progress record of an achievement, through the manager's look-up (which logs a miss).
inline AchievementSaveData* RecordOf(const std::string& id) {
  AchievementsManager* manager = AchievementsManager::Instance();
  return manager ? manager->GetAchievementSaveData(id) : nullptr;
}

}  // namespace achievementsui

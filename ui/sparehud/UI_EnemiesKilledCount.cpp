/*
 * Holds the kill count and its target and rewrites the text after each change; the count may pass
 * the target.
 */
#include "ui/sparehud/UI_EnemiesKilledCount.h"

#include <climits>
#include <string>

#include "engine/ui/Text.h"

void UI_EnemiesKilledCount::SetTarget(int targetEnemiesKilled) {
  targetCount = targetEnemiesKilled;
  SetText();
}

void UI_EnemiesKilledCount::SetCurrentCount(int currentEnemiesKilled) {
  currentCount = currentEnemiesKilled;
  SetText();
}

void UI_EnemiesKilledCount::IncrementCurrentCount() {
  // Stops at INT_MAX, as one more would be signed overflow, which is undefined.
  if (currentCount < INT_MAX) ++currentCount;
  SetText();
}

void UI_EnemiesKilledCount::SetText() {
  if (engine::Text* text = enemiesKilledText.Get())
    text->SetText(std::to_string(currentCount) + "/" + std::to_string(targetCount));
}

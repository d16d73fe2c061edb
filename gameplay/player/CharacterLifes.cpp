/*
 * Compares the clock with the last granted loss; refused calls leave that stamp alone, so repeated
 * hits do not prolong the wait.
 */
#include "gameplay/player/CharacterLifes.h"

#include "engine/platform/Time.h"

bool CharacterLifes::OnLifeLost() {
  const auto now = static_cast<float>(engine::Time::Now());
  if (now - lastLifeLostTime < SAFE_TIME) return false;
  lastLifeLostTime = now;
  return true;
}

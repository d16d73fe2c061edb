#pragma once

#include "core/levels/GameMode.h"
#include "core/levels/LevelData.h"

// The level to play next: handed from the menus to the game room.
class SinglePlayerGameData {
 public:
  SinglePlayerGameData() = default;
  SinglePlayerGameData(GameMode mode, LevelData levelData) : mode(mode), levelData(levelData) {}

  GameMode Mode() const { return mode; }
  const LevelData& GetLevelData() const { return levelData; }

  bool operator==(const SinglePlayerGameData&) const = default;

 private:
  GameMode mode = GameMode::Non;
  LevelData levelData;
};

#pragma once

#include <vector>

#include "core/save/PlayerData.h"

// Where achievement progress is kept.
class IAchievementsSaveLoadService {
 public:
  virtual ~IAchievementsSaveLoadService() = default;
  virtual void Save(std::vector<AchievementSaveData>& data) = 0;
  virtual void Load(std::vector<AchievementSaveData>& data) = 0;
};

// Progress kept in the player record; writing the file is the record's own save.
class AchievementsSaveLoadService : public IAchievementsSaveLoadService {
 public:
  void Save(std::vector<AchievementSaveData>& data) override;
  void Load(std::vector<AchievementSaveData>& data) override;
};

#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "core/levels/IGameModeData.h"

// Holds the mode catalogues, loaded once from "GameModes/<mode name>", and finds them by mode.
class GameModeDataManager : public Singleton<GameModeDataManager> {
 public:
  static constexpr std::string_view RESOURCES_PATH = "GameModes";

  void OnCreate() override { LoadGameModes(); }

  void LoadGameModes();
  // The first catalogue of that mode, or nothing.
  const IGameModeData* GetGameModeData(GameMode mode) const;
  // Smallest unlock threshold first; equal thresholds keep their load order.
  std::vector<const IGameModeData*> GetOrderedModesList() const;
  int TotalStarsCount() const;

  // A catalogue from its resource text: an authored one unless its "type" is "InfinityGameModeData".
  // Nothing when the text is not a JSON object.
  static std::unique_ptr<BaseGameModeData> ParseCatalogue(std::string_view text);

  std::vector<std::unique_ptr<BaseGameModeData>> gameModesData;
};

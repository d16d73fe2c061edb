#pragma once

#include <functional>

#include "core/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

// The boot scene's controller: brings the run's holders into being in a fixed order, loads the player
// record, counts the run, settles privacy consent and then opens the menu or, on the very first run,
// the first level.
class LoadingSceneController : public engine::Component {
 public:
  static constexpr const char* MAIN_MENU_SCENE = "MainMenu";
  static constexpr const char* GAME_ROOM_SCENE = "GameRoom";
  static constexpr float FIRST_WAIT_SECONDS = 1.0f;

  // What the boot asks of the subsystems above the core; the composition root connects them.
  struct Services {
    std::function<void()> startGameAnalytics;
    std::function<void()> createSkinsManager;
    // Calls its argument once consent is settled.
    std::function<void(std::function<void()> onConfirmed)> handleConsent;
    std::function<void()> initializeAdsAdapter;
    // A scripted run may ask for one level instead of the boot's usual end; true when it was started.
    std::function<bool()> startRequestedLevel;
  };
  static inline ClassWide<Services> services;

  bool recivedCallbaackFromGPGS = false;

  void OnCreate() override;
  void OnFirstFrame() override;
  engine::Routine Boot();
  void InitSingletons();
  void IncrementGamesRuns();
  void ContinueInit();
  engine::Routine WaitForConsentWindow();

 private:
  void OnConsentSettled();
};

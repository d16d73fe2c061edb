#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// The mobile-analytics front: reports paid advertisement impressions. Kept across scene changes.
class FirebaseController : public engine::Component {
 public:
  static FirebaseController* Instance();

  void OnCreate() override;
  void OnFirstFrame() override;

  void AdRevenueEvent(std::string_view adUnitIdentifier, std::string_view currency,
                      std::string_view networkName, double value, std::string_view placement,
                      std::string_view location);

  bool _app = false;  // the service's application is ready

 private:
  static engine::Ref<FirebaseController>& Registered();
};

// The social network's app activation, at creation and whenever the game comes back from the background.
class FacebookAnalyticsController : public engine::Component {
 public:
  void OnCreate() override;
  void OnAppPause(bool paused) override;

 private:
  static void ActivateOrInitialize();
};

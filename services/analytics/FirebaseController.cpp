/*
 * Holds two components that outlive scene changes and link the game to its analytics services.
 * FirebaseController registers itself for Instance() when created and checks the service's
 * dependencies on its first frame. FacebookAnalyticsController keeps no state of its own and asks
 * SocialAppEvents whether initialization is still needed.
 */
#include "services/analytics/FirebaseController.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/EngineContext.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "services/analytics/AnalyticsServices.h"

namespace {
struct FirebaseRegistration {
  engine::Ref<FirebaseController> instance;
};
}  // namespace

// The handle is kept in the current EngineContext, so each context has its own instance. A
// controller created later replaces the earlier one.
engine::Ref<FirebaseController>& FirebaseController::Registered() {
  return engine::EngineContext::Current().Table<FirebaseRegistration>().instance;
}

FirebaseController* FirebaseController::Instance() {
  return Registered().Get();
}

void FirebaseController::OnCreate() {
  Registered() = this;
  GetScene().DontDestroyOnLoad(&Object());
}

void FirebaseController::OnFirstFrame() {
  // The callback holds a Ref instead of a raw this, so it can find out that the component has gone
  // and return.
  engine::Ref<FirebaseController> self(this);
  MobileAnalyticsService::CheckAndFixDependencies([self](std::string_view status) {
    FirebaseController* controller = self.Get();
    if (!controller) return;
    if (status == "available")
      controller->_app = true;
    else
      engine::Log::Error("Could not resolve all analytics dependencies: " + std::string(status));
  });
}

void FirebaseController::AdRevenueEvent(std::string_view adUnitIdentifier, std::string_view currency,
                                        std::string_view networkName, double value,
                                        std::string_view placement, std::string_view location) {
  engine::OrderedJson p = engine::OrderedJson::object();
  p["adUnitIdentifier"] = adUnitIdentifier;
  p["currency"] = currency;
  p["networkName"] = networkName;
  p["value"] = value;
  p["location"] = location;
  p["placement"] = placement;
  MobileAnalyticsService::LogEvent(MobileAnalyticsService::PURCHASE_EVENT, std::move(p));
}

void FacebookAnalyticsController::OnCreate() {
  GetScene().DontDestroyOnLoad(&Object());
  ActivateOrInitialize();
}

// Only the return from a pause acts; going into one does nothing.
void FacebookAnalyticsController::OnAppPause(bool paused) {
  if (!paused) ActivateOrInitialize();
}

// Activation has to follow initialization. The first call therefore activates from the Init
// callback, and later calls activate directly.
void FacebookAnalyticsController::ActivateOrInitialize() {
  if (SocialAppEvents::IsInitialized())
    SocialAppEvents::ActivateApp();
  else
    SocialAppEvents::Init([] { SocialAppEvents::ActivateApp(); });
}

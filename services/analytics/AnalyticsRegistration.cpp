/*
 * Ties two component types to the names the registry knows them by; both are declared in
 * FirebaseController.h.
 */
#include "services/analytics/AnalyticsRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "services/analytics/FirebaseController.h"

void RegisterAnalyticsComponents(engine::ComponentRegistry& registry) {
  registry.Register<FirebaseController>("FirebaseController");
  registry.Register<FacebookAnalyticsController>("FacebookAnalyticsController");
}

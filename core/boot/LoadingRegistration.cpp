/*
 * Ties the names used in scene and template data to the two loading components, their fields and
 * one operation. The strings must match the data letter for letter, odd spellings included, so
 * renaming a member leaves its string as it is.
 */
#include "core/boot/LoadingRegistration.h"

#include "core/boot/LoadingCanvasController.h"
#include "core/boot/LoadingSceneController.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Canvas.h"

void RegisterLoadingComponents(engine::ComponentRegistry& registry) {
  registry.Register<LoadingSceneController>("LoadingSceneController")
      .Field("recivedCallbaackFromGPGS", &LoadingSceneController::recivedCallbaackFromGPGS)
      .Operation("ContinueInit", &LoadingSceneController::ContinueInit);
  registry.Register<LoadingCanvasController>("LoadingCanvasController")
      .Field("canvas", &LoadingCanvasController::canvas)
      .Field("characterRenderer", &LoadingCanvasController::characterRenderer)
      .Field("splashscreenSound", &LoadingCanvasController::splashscreenSound);
}

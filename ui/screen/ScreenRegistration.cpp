/*
 * Tells the component registry about the screen-layout components, tying a text name to each class
 * and to the fields and operations it exposes. The public function hands the same registry to
 * three local helpers, one each for notch movers, scalers and fitters. A component added to this
 * group needs an entry in one of them to be known by name.
 */
#include "ui/screen/ScreenRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "ui/screen/CanvasScalerMatchToAspectRation.h"
#include "ui/screen/CharacterRendererScaler.h"
#include "ui/screen/CustomElementScaler.h"
#include "ui/screen/CustomElementScalerThickAndThin.h"
#include "ui/screen/FitCameraWidth.h"
#include "ui/screen/FitRectToChild.h"
#include "ui/screen/NotchAdjustments.h"

namespace {

// Two of the movers expose no fields, because their distances are compile-time constants.
void RegisterNotchMovers(engine::ComponentRegistry& r) {
  r.Register<MainMenuLogoNotchAdjustment>("MainMenuLogoNotchAdjustment");
  r.Register<LevelPickerNotchAdjustment>("LevelPickerNotchAdjustment")
      .Field("notchAdjustmentImage", &LevelPickerNotchAdjustment::notchAdjustmentImage);
  r.Register<WorldBeginNotchAdjustment>("WorldBeginNotchAdjustment");
  // The bullets row given here is replaced by the argument of AdjustGameRoomToNotch, even when
  // that is null; the lives row is used as it was set.
  r.Register<GameRoomUINotchAdjustment>("GameRoomUINotchAdjustment")
      .Field("characterLifesRectTransform", &GameRoomUINotchAdjustment::characterLifesRectTransform)
      .Field("bulletsRectTransform", &GameRoomUINotchAdjustment::bulletsRectTransform);
}

void RegisterScalers(engine::ComponentRegistry& r) {
  // Changing the flag does nothing by itself; the operation has to run again for the scaler to
  // take it up.
  r.Register<CanvasScalerMatchToAspectRation>("CanvasScalerMatchToAspectRation")
      .Field("inverseScale", &CanvasScalerMatchToAspectRation::inverseScale)
      .Operation("CalculateAndSetAspectRatio", &CanvasScalerMatchToAspectRation::CalculateAndSetAspectRatio);
  // These six are the same values that the thick-and-thin chooser writes into a scaler it adds, so
  // a new setting here needs a place in its Limits as well.
  r.Register<CustomElementScaler>("CustomElementScaler")
      .Field("minScale", &CustomElementScaler::minScale)
      .Field("maxScale", &CustomElementScaler::maxScale)
      .Field("multiplierScale", &CustomElementScaler::multiplierScale)
      .Field("ignoreMinScale", &CustomElementScaler::ignoreMinScale)
      .Field("ignoreMaxScale", &CustomElementScaler::ignoreMaxScale)
      .Field("inverseScale", &CustomElementScaler::inverseScale);
  using Chooser = CustomElementScalerThickAndThin;
  // The alias only shortens the member pointers; the registered name is still the full one. Field
  // names are plain strings that the compiler does not check against the members, so their unusual
  // spelling must be kept wherever they are used. The thick and thin sets mirror each other, and a
  // swapped pointer between two fields of one type would still compile.
  r.Register<Chooser>("CustomElementScalerThickAndThin")
      .Field("sensitivyDetectionScreenSize", &Chooser::sensitivyDetectionScreenSize)
      .Field("resizeMode", &Chooser::resizeMode)
      .Field("minThickScale", &Chooser::minThickScale)
      .Field("maxThickScale", &Chooser::maxThickScale)
      .Field("multiplierThickScale", &Chooser::multiplierThickScale)
      .Field("ignoreThickMinScale", &Chooser::ignoreThickMinScale)
      .Field("ignoreThickMaxScale", &Chooser::ignoreThickMaxScale)
      .Field("minThinScale", &Chooser::minThinScale)
      .Field("maxThinScale", &Chooser::maxThinScale)
      .Field("multiplierThinScale", &Chooser::multiplierThinScale)
      .Field("ignoreThinMinScale", &Chooser::ignoreThinMinScale)
      .Field("ignoreThinMaxScale", &Chooser::ignoreThinMaxScale);
  // OnFirstFrame assigns RT and CS itself, so values given through these two fields are replaced
  // there. The two limits may come in either order, since ScaleFor sorts them before it clamps.
  r.Register<CharacterRendererScaler>("CharacterRendererScaler")
      .Field("RT", &CharacterRendererScaler::RT)
      .Field("CS", &CharacterRendererScaler::CS)
      .Field("maxWidthScale", &CharacterRendererScaler::maxWidthScale)
      .Field("maxHeightScale", &CharacterRendererScaler::maxHeightScale);
}

void RegisterFitters(engine::ComponentRegistry& r) {
  // The width is half of what the camera shows. It is applied on creation, so a later change needs
  // the operation to take effect.
  r.Register<FitCameraWidth>("FitCameraWidth")
      .Field("CameraWidth", &FitCameraWidth::CameraWidth)
      .Operation("CalculateCameraSize", &FitCameraWidth::CalculateCameraSize);
  // References left empty are looked up on creation. The siblings' sum is added to whatever
  // siblingsHeight holds at the start, so a starting value of 100 leaves the panel 100 less room.
  r.Register<FitRectToChild>("FitRectToChild")
      .Field("childRect", &FitRectToChild::childRect)
      .Field("rect", &FitRectToChild::rect)
      .Field("parentRect", &FitRectToChild::parentRect)
      .Field("onChildReachedMaxSize", &FitRectToChild::onChildReachedMaxSize)
      .Field("childSize", &FitRectToChild::childSize)
      .Field("siblingsHeight", &FitRectToChild::siblingsHeight)
      .Operation("ResizePanel", &FitRectToChild::ResizePanel);
}

}  // namespace

// The one entry point; the helpers are local to this source.
void RegisterScreenLayoutComponents(engine::ComponentRegistry& registry) {
  RegisterNotchMovers(registry);
  RegisterScalers(registry);
  RegisterFitters(registry);
}

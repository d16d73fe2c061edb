/*
 * Binds the skin offer panel's fields and operations to string names in the component registry.
 * The offered skin has no entry here, as Initialize sets it from code.
 */
#include "ui/skinoffer/SkinOfferRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/panels/CanvasPanelAnimation.h"
#include "ui/skinoffer/UI_UnlockSkinWithStarsPanel.h"

void RegisterSkinOfferComponents(engine::ComponentRegistry& registry) {
  using P = UI_UnlockSkinWithStarsPanel;
  // The compiler does not tie these strings to the members, so renaming a member leaves its
  // registered name as it was.
  registry.Register<P>("UI_UnlockSkinWithStarsPanel")
      .Field("panelAnimation", &P::panelAnimation)
      .Field("noThanksButton", &P::noThanksButton)
      .Field("buttonUnlockWaitTime", &P::buttonUnlockWaitTime)
      .Field("ZombiePositions", &P::ZombiePositions)
      .Field("skinIcon", &P::skinIcon)
      .Operation("PoppingTween", &P::PoppingTween)
      .Operation("UnlockSkin", &P::UnlockSkin)
      .Operation("OnNextButtonPressed", &P::OnNextButtonPressed)
      .Operation("ReloadScene", &P::ReloadScene)
      .Operation("WatchAd", &P::WatchAd);
}

#include "ui/tutorial/TutorialRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/tutorial/HostagesTutorialController.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/tutorial/TutorialGreyButton.h"
#include "ui/tutorial/TutorialGreyOut.h"

// The grey-out's own calls take a list of objects, which a bound event cannot carry, so it stays code-only
// apart from its revert and fades; buttons reach it through their own lists.
void RegisterTutorialComponents(engine::ComponentRegistry& registry) {
  registry.Register<TutorialController>("TutorialController")
      .Field("backgroundImage", &TutorialController::backgroundImage)
      .Field("tutorialPanel", &TutorialController::tutorialPanel)
      .Operation("OnOkButtonPressed", &TutorialController::OnOkButtonPressed)
      .Operation("FadeBackgroundTween", &TutorialController::FadeBackgroundTween)
      .Operation("PanelTween", &TutorialController::PanelTween)
      .Operation("DestroyPanel", &TutorialController::DestroyPanel);
  registry.Register<TutorialGreyOut>("TutorialGreyOut")
      .Operation("RevertOrderInLayer", &TutorialGreyOut::RevertOrderInLayer)
      .Operation("SetOrderInLayer", &TutorialGreyOut::SetOrderInLayer)
      .Operation("FadePanel", &TutorialGreyOut::FadePanel)
      .Operation("FadingTween", &TutorialGreyOut::FadingTween);
  registry.Register<TutorialGreyButton>("TutorialGreyButton")
      .Field("visibleGameObjects", &TutorialGreyButton::visibleGameObjects)
      .Operation("GreyOutObjects", &TutorialGreyButton::GreyOutObjects)
      .Operation("RevertGreyOut", &TutorialGreyButton::RevertGreyOut);
  registry.Register<HostagesTutorialController>("HostagesTutorialController");
}

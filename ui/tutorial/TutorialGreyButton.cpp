/*
 * Hands the button's list to the scene's grey-out, looked up once on the first frame; while none
 * is found, both calls do nothing.
 */
#include "ui/tutorial/TutorialGreyButton.h"

#include "engine/scene/Scene.h"
#include "ui/tutorial/TutorialGreyOut.h"

void TutorialGreyButton::OnFirstFrame() {
  tutorialGreyOut = GetScene().FindObjectOfType<TutorialGreyOut>();
}

void TutorialGreyButton::GreyOutObjects() {
  if (TutorialGreyOut* greyOut = tutorialGreyOut.Get()) greyOut->GreyoutExceptObjects(visibleGameObjects);
}

void TutorialGreyButton::RevertGreyOut() {
  if (TutorialGreyOut* greyOut = tutorialGreyOut.Get()) greyOut->RevertOrderInLayer();
}

/*
 * Passes on the engine's own answer about the notch, asked afresh on each call.
 */
#include "ui/screen/NotchFinder.h"

#include "engine/ui/UiScreen.h"

bool NotchFinder::IsNotch() {
  return engine::UiScreen::HasNotch();
}

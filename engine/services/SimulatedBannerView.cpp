/*
 * Shows and hides a simulated banner strip that is built on demand and then reused. The view is
 * held through a handle, so if its object is gone, the next Show builds another in the remembered
 * colour.
 */
#include "engine/services/SimulatedBannerView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/SimplePanel.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
constexpr int BANNER_SORTING_ORDER = 31000;
}  // namespace

// The colour is kept even when no view exists, and Make applies it later. An existing strip is
// recoloured at once, hidden or not.
void SimulatedBannerView::SetColor(Color color) {
  color_ = color;
  if (GameObject* view = view_.Get())
    if (auto* strip = view->FindChild("Strip"))
      if (auto* image = strip->GetComponent<Image>()) image->color = color;
}

bool SimulatedBannerView::Show() {
  GameObject* view = view_.Get();
  if (!view) {
    view = Make();
    if (!view) return false;
    view_ = view->Handle();
  }
  // Needed for a reused view, which Hide may have left inactive.
  view->SetActive(true);
  return true;
}

void SimulatedBannerView::Hide() {
  if (GameObject* view = view_.Get()) view->SetActive(false);
}

// Builds the object but does not store it; Show keeps the handle. The strip's height of 0.088 fits
// a 16:9 portrait screen: 50/320 of the width is 0.156, and 0.156 × 9/16 is about 0.088.
GameObject* SimulatedBannerView::Make() const {
  Scene* scene = Scene::Current();
  if (!scene) return nullptr;
  GameObject* object = scene->CreateObject("(service) Simulated banner");
  scene->DontDestroyOnLoad(object);
  SimplePanel::MakeRootCanvas(*object, BANNER_SORTING_ORDER);
  // The banner's height on a phone: 50 points of a 320-point-wide screen.
  Image* strip = SimplePanel::AddImage(*object, "Strip", {0.0f, 0.0f}, {1.0f, 0.088f}, color_);
  // Lets taps pass through the strip to whatever lies beneath it.
  strip->raycastTarget = false;
  SimplePanel::AddText(strip->Object(), "Label", {0, 0}, {1, 1}, "Banner advertisement (simulated)", 40,
                       {0.85f, 0.85f, 0.85f, 1.0f});
  return object;
}

}  // namespace engine

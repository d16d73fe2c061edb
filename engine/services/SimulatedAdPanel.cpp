/*
 * Covers the screen with a simulated advertisement and ends it on a tap or a timeout. Both ways
 * lead to Close, which destroys the object and reports the end a single time.
 */
#include "engine/services/SimulatedAdPanel.h"

#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SimplePanel.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// Higher than the simulated banner's 31000, so the advertisement is drawn over it.
constexpr int PLACEHOLDER_SORTING_ORDER = 32000;
}  // namespace

void SimulatedAdPanel::OnCreate() {
  // Unscaled time keeps the countdown running when the game's time scale is 0.
  shownAt_ = Time::UnscaledNow();
  SimplePanel::MakeRootCanvas(Object(), PLACEHOLDER_SORTING_ORDER);
  Image* cover = SimplePanel::AddImage(Object(), "Cover", {0, 0}, {1, 1}, {0.08f, 0.09f, 0.12f, 1.0f});
  cover->Object().AddComponent<Button>()->onClick.Connect(this, [this] { Close(); });
  SimplePanel::AddText(cover->Object(), "Title", {0.1f, 0.55f}, {0.9f, 0.7f}, title, 80);
  SimplePanel::AddText(cover->Object(), "Hint", {0.1f, 0.35f}, {0.9f, 0.5f}, "(simulated)\nTap to close", 48,
                       {0.8f, 0.8f, 0.85f, 1.0f});
}

void SimulatedAdPanel::Tick() {
  if (Time::UnscaledNow() - shownAt_ >= secondsShown) Close();
}

void SimulatedAdPanel::Close() {
  // A tap and the timeout can both arrive. The flag is set before onClosed runs, so a callback
  // that calls Close again returns at once.
  if (closed_) return;
  closed_ = true;
  GetScene().Destroy(&Object());
  if (onClosed) onClosed();
}

}  // namespace engine

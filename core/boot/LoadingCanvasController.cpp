/*
 * Covers the screen, waits briefly, loads the scene and uncovers once the active scene has
 * changed. LoadScene finds or makes the canvas, Cover shows it and starts the loading routine, and
 * the scene manager's signal ends the cover through OnActiveSceneChanged. The covering flag joins
 * the two ends: Cover raises it and the signal lowers it.
 */
#include "core/boot/LoadingCanvasController.h"

#include <cstdio>

#include "core/audio/AudioController.h"
#include "core/audio/AudioIndividualPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SimplePanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprite.h"

using namespace engine;

namespace {

constexpr Color BACKGROUND{0.11f, 0.13f, 0.2f, 1.0f};
constexpr Color FIGURE{0.96f, 0.77f, 0.26f, 1.0f};

// Gives null when there is no current scene or the template yields no such component; LoadScene
// then does without a cover.
LoadingCanvasController* FindOrCreateCanvas() {
  Scene* scene = Scene::Current();
  if (!scene) return nullptr;
  if (auto* found = scene->FindObjectOfType<LoadingCanvasController>()) return found;
  GameObject* created = Instantiate(LoadingCanvasController::TEMPLATE_PATH);
  return created ? created->GetComponent<LoadingCanvasController>() : nullptr;
}

}  // namespace

void LoadingCanvasController::LoadScene(const std::string& sceneName) {
  LoadingCanvasController* cover = FindOrCreateCanvas();
  if (!cover) {
    // The scene change still happens without a cover, but at once and without raising
    // OnSceneChange.
    SceneManager::LoadScene(sceneName);
    return;
  }
  if (cover->IsLoading()) {
    // One change at a time: a second one would load twice.
    Log::Warning("scene change to \"" + sceneName + "\" ignored: \"" + cover->sceneName +
                 "\" is already loading");
    return;
  }
  cover->Cover(sceneName);
}

void LoadingCanvasController::Cover(const std::string& name) {
  ShowCharacter(true);
  if (Canvas* c = canvas.Get()) c->SetEnabled(true);
  // Raised before the routine can load anything, so the change signal finds it set. Otherwise
  // OnActiveSceneChanged would return early and the canvas would stay on the screen.
  covering = true;
  sceneName = name;
  // IsLoading looks at this handle, so further requests are turned away until the routine has
  // ended.
  loading = StartRoutine(LoadSceneRoutine());
}

engine::Routine LoadingCanvasController::LoadSceneRoutine() {
  // At 60 frames a second, 0.1 s is about six frames, which gives the cover time to be drawn
  // before the load begins.
  co_await WaitSeconds(COVER_SECONDS);
  // Listeners are told before the load is requested, so they can still act on the scene being
  // left.
  if (OnSceneChange.HasListeners()) OnSceneChange.Invoke(sceneName);
  SceneManager::LoadScene(sceneName);
  Resources::UnloadUnused();
  std::printf("%s\n", sceneName.c_str());
  std::fflush(stdout);
}

void LoadingCanvasController::OnCreate() {
  canvas = GetComponent<Canvas>();
  // An object that already carries a Canvas keeps the look its data gave it; the look is built in
  // code only when there is none.
  if (!canvas) BuildLook();
  sceneChanged = SceneManager::ActiveSceneChanged().Connect(
      this, [this](const std::string&) { OnActiveSceneChanged(); });
  GetScene().DontDestroyOnLoad(&Object());
  if (AudioController* audio = AudioController::Instance()) audio->SetStartingAudioValues();
  // The one-shot player logs an error for a source without a clip, so the clip is checked here and
  // a canvas without a splash sound stays quiet.
  if (AudioSource* sound = splashscreenSound.Get(); sound && sound->clip)
    AudioIndividualPlayer::CreateIndividualPlayer(sound);
  // The figure belongs to scene changes, so it stays hidden until Cover shows it.
  ShowCharacter(false);
}

void LoadingCanvasController::OnActiveSceneChanged() {
  // The boot scene's own load is not a change the canvas covers: it stays up as the start-up screen.
  if (!covering) return;
  covering = false;
  if (Canvas* c = canvas.Get()) c->SetEnabled(false);
  ShowCharacter(false);
}

void LoadingCanvasController::ShowCharacter(bool visible) {
  if (GameObject* figure = characterRenderer.Get()) figure->SetActive(visible);
}

void LoadingCanvasController::BuildLook() {
  GameObject& root = Object();
  SimplePanel::MakeRootCanvas(root, SORTING_ORDER);
  // The lookup in OnCreate came back empty, so it is repeated now that the root has been made a
  // canvas.
  canvas = GetComponent<Canvas>();
  SimplePanel::AddImage(root, "Background", {0, 0}, {1, 1}, BACKGROUND);
  SimplePanel::AddText(root, "Title", {0.05f, 0.62f}, {0.95f, 0.74f}, "TUMBLESTRIKE", 110, FIGURE);
  // A ragdoll figure that stands while the next scene loads.
  GameObject* figure = SimplePanel::AddElement(root, "Character", {0.4f, 0.36f}, {0.6f, 0.56f});
  Image* head = SimplePanel::AddImage(*figure, "Head", {0.3f, 0.7f}, {0.7f, 0.95f}, FIGURE);
  head->sprite = UiSprite::Circle(128);
  Image* body = SimplePanel::AddImage(*figure, "Body", {0.38f, 0.3f}, {0.62f, 0.68f}, FIGURE);
  SimplePanel::Round(*body, 24);
  SimplePanel::AddImage(*figure, "LegLeft", {0.36f, 0.0f}, {0.46f, 0.3f}, FIGURE);
  SimplePanel::AddImage(*figure, "LegRight", {0.54f, 0.0f}, {0.64f, 0.3f}, FIGURE);
  SimplePanel::AddImage(*figure, "Arms", {0.15f, 0.55f}, {0.85f, 0.62f}, FIGURE);
  // The head, body, legs and arms are added under this one element, so ShowCharacter switches them
  // together. The title and the loading text sit on the root and are not affected.
  characterRenderer = figure->Handle();
  SimplePanel::AddText(root, "Loading", {0.1f, 0.26f}, {0.9f, 0.32f}, "Loading...", 56,
                       {0.85f, 0.87f, 0.93f, 1.0f});
}

/*
 * Shows the worlds of one game mode as a scrolling column built from a limited number of sections.
 * InitializeLevelPicker creates the sections around the player's current world; PositionChanged
 * then moves a section from one end to the other and refills it, so a long list needs no more
 * objects. sectionList must stay in the same order as the column's children, because its front and
 * back decide which world comes next. Tweens slide the panel in and out, and selecting a level
 * loads the game room.
 */
#include "ui/levels/UI_LevelPicker.h"

#include <algorithm>

#include "core/audio/AudioController.h"
#include "core/boot/BackManager.h"
#include "core/boot/LoadingCanvasController.h"
#include "core/boot/LoadingSceneController.h"
#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameProgress.h"
#include "core/levels/GameplayeHelper.h"
#include "core/levels/IGameModeData.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiScreen.h"
#include "ui/levels/UI_LevelSection.h"

namespace {

constexpr float FULL_MATCH = 1.0f;

void PlayButtonSound() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
}

}  // namespace

void UI_LevelPicker::OnCreate() {
  if (BackManager* back = BackManager::Instance()) back->RegisterObject(this);
}

void UI_LevelPicker::OnFirstFrame() {
  // The hidden pose must be set first, since the entrance tweens start from the current alpha and
  // positions.
  SetStartingAnimationValues();
  Reload();
  AnimatePanel(true);
}

const IGameModeData* UI_LevelPicker::Catalogue() const {
  const GameModeDataManager* catalogues = GameModeDataManager::Instance();
  return catalogues ? catalogues->GetGameModeData(selectedModeData) : nullptr;
}

void UI_LevelPicker::InitializeLevelPicker(GameMode gameMode) {
  selectedModeData = gameMode;
  const IGameModeData* catalogue = Catalogue();
  GameProgress* progress = GameProgress::Instance();
  GameModeProgress* modeProgress = progress ? progress->GetProgress(gameMode) : nullptr;
  if (!catalogue || !modeProgress) {
    engine::Log::Error("The level picker has no catalogue or progress for " + GameModeName(gameMode));
    return;
  }
  const std::optional<LevelData> current =
      catalogue->GetLevel(modeProgress->LastUnlockedLevel().absoluteLevelId);
  worlds = catalogue->GetWorlds();
  // Fewer worlds than maxSectionsCount means one section per world, and then nothing is left to
  // recycle.
  sectionsCount = std::min(WorldCount(), maxSectionsCount);
  if (sectionsCount == 0) return;

  int first = WorldCount() - sectionsCount;
  // With no current level the last worlds are shown and the view goes to the bottom, as if the
  // player were in the last world.
  int currentWorld = WorldCount();
  if (current) {
    // The window must not run past the last world. With 10 worlds, 3 sections and current world 9,
    // clamp(8, 0, 7) gives 7, so worlds 8 to 10 are shown.
    first = std::clamp(current->worldId - 1, 0, WorldCount() - sectionsCount);
    currentWorld = current->worldId;
  }
  for (int i = 0; i < sectionsCount; ++i)
    if (UI_LevelSection* section = AddSection(first + i)) sectionList.emplace_back(section);
  if (currentWorld == WorldCount()) ShowEndCard();
  Reload();
  // A normalized position of 1 is the top and 0 the bottom. In the example above the current world
  // is the second of three, giving 1 - 1/2 = 0.5. More than one section is required to avoid
  // dividing by zero.
  if (currentWorld - 1 != first && sectionsCount > 1)
    if (engine::ScrollRect* view = scroll.Get())
      view->SetVerticalNormalizedPosition(1.0f - static_cast<float>(currentWorld - 1 - first) /
                                                     static_cast<float>(sectionsCount - 1));
}

UI_LevelSection* UI_LevelPicker::AddSection(int worldIndex) {
  const engine::Template* sectionTemplate = SectionPrefab.Get();
  engine::RectTransform* column = UI_LevelsVerticalLine.Get();
  if (!sectionTemplate || !column) return nullptr;
  engine::GameObject* made = engine::Instantiate(*sectionTemplate, &column->Object());
  UI_LevelSection* section = made ? made->GetComponent<UI_LevelSection>() : nullptr;
  // worldIndex counts from 0, while world ids count from 1.
  if (section) section->Initialize(worlds[worldIndex], selectedModeData);
  return section;
}

void UI_LevelPicker::ShowEndCard() {
  engine::RectTransform* column = UI_LevelsVerticalLine.Get();
  if (!column) return;
  // The card is made once and reused; later calls only show it again.
  engine::GameObject* card = moreLevelsPanel.Get();
  if (!card) {
    const engine::Template* cardTemplate = MoreLvlsSoon.Get();
    card = cardTemplate ? engine::Instantiate(*cardTemplate, &column->Object()) : nullptr;
    if (!card) return;
    moreLevelsPanel = card;
  }
  card->SetActive(true);
  // Recycled sections are moved to the end of the column, so the card has to be put behind them
  // each time.
  card->SetAsLastSibling();
}

void UI_LevelPicker::Reload() {
  if (auto* own = GetComponent<engine::RectTransform>())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*own);
  if (engine::RectTransform* column = UI_LevelsVerticalLine.Get())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*column);
}

void UI_LevelPicker::PositionChanged(engine::Vec2) {
  engine::ScrollRect* view = scroll.Get();
  engine::RectTransform* column = UI_LevelsVerticalLine.Get();
  // Both ends of the list are needed below, and the recycling methods rely on these checks instead
  // of repeating them.
  if (!view || !column || sectionList.empty()) return;
  UI_LevelSection* top = sectionList.front().Get();
  UI_LevelSection* bottom = sectionList.back().Get();
  if (!top || !bottom) return;
  float y = column->anchoredPosition.y;
  bool restart = false;
  const float position = view->VerticalNormalizedPosition();
  if (position < BOTTOM_EDGE) {
    // Worlds remain below the last section, so the top one is reused; otherwise the end of the
    // list is reached and the card appears.
    if (bottom->worldId() < WorldCount()) {
      RecycleTopToBottom(y);
      restart = engine::Input::PointerHeld();
    } else {
      ShowEndCard();
    }
  } else if (position > 1.0f && top->worldId() >= 2) {
    RecycleBottomToTop(y);
    if (engine::Input::PointerHeld()) RestartDrag();
    return;
  }
  if (restart) RestartDrag();
}

void UI_LevelPicker::RecycleTopToBottom(float& y) {
  UI_LevelSection* top = sectionList.front().Get();
  UI_LevelSection* bottom = sectionList.back().Get();
  engine::RectTransform* column = UI_LevelsVerticalLine.Get();
  // The id of the bottom world is also the index of the next one: after world 5 comes worlds[5],
  // which is world 6.
  const int nextIndex = bottom->worldId();
  if (nextIndex < 0 || nextIndex >= WorldCount()) return;
  top->Object().SetAsLastSibling();
  // Repeats the sibling move in the list: sections 1, 2, 3 become 2, 3, 1.
  std::rotate(sectionList.begin(), sectionList.begin() + 1, sectionList.end());
  // The height has to be read before Initialize refills the section, as this is the space that
  // disappears above the view.
  const float h = top->height();
  top->Initialize(worlds[nextIndex], selectedModeData);
  Reload();
  // Moving the column by the removed height keeps the visible sections in place: y = 1000 with a
  // 600 high section becomes 400.
  y -= h;
  column->anchoredPosition = {column->anchoredPosition.x, y};
}

void UI_LevelPicker::RecycleBottomToTop(float y) {
  UI_LevelSection* top = sectionList.front().Get();
  UI_LevelSection* bottom = sectionList.back().Get();
  engine::RectTransform* column = UI_LevelsVerticalLine.Get();
  // Two less than the id, once for the index and once for the previous world: above world 4 comes
  // worlds[2], which is world 3.
  const int previousIndex = top->worldId() - 2;
  if (previousIndex < 0 || previousIndex >= WorldCount()) return;
  // The last section is about to leave the bottom, so the card no longer follows the final world.
  if (engine::GameObject* card = moreLevelsPanel.Get()) card->SetActive(false);
  bottom->Initialize(worlds[previousIndex], selectedModeData);
  bottom->Object().SetSiblingIndex(0);
  // Rotating through reverse iterators brings the last entry to the front: 1, 2, 3 become 3, 1, 2.
  std::rotate(sectionList.rbegin(), sectionList.rbegin() + 1, sectionList.rend());
  Reload();
  // The height is read after Reload because the section now holds another world and may have a new
  // size.
  column->anchoredPosition = {column->anchoredPosition.x, y + bottom->height()};
}

// Begins a new drag at the pointer's present position, so that a held drag continues from the
// shifted column and not from its old starting point.
void UI_LevelPicker::RestartDrag() {
  engine::ScrollRect* view = scroll.Get();
  if (!view) return;
  engine::PointerEvent e;
  e.position = engine::Input::PointerPosition();
  e.pressPosition = e.position;
  e.dragging = true;
  view->OnBeginDrag(e);
}

void UI_LevelPicker::OnLevelSelected(int levelId) {
  // If the game data cannot be set up for this level, the picker stays open and no scene is
  // loaded.
  if (!GameplayeHelper::InitializeGameData(selectedModeData, levelId)) return;
  LoadingCanvasController::LoadScene(LoadingSceneController::GAME_ROOM_SCENE);
}

engine::Routine UI_LevelPicker::GoToGameRoomDelayed() {
  co_await engine::WaitSeconds(GAME_ROOM_DELAY);
  LoadingCanvasController::LoadScene(LoadingSceneController::GAME_ROOM_SCENE);
}

void UI_LevelPicker::ExitLvlPicker() {
  PlayButtonSound();
  AnimatePanel(false);
  // The delay leaves the object alive while the exit tweens play on it.
  GetScene().Destroy(&Object(), DESTROY_DELAY);
}

void UI_LevelPicker::OnBackAction() {
  // Unregistering first keeps another back press during the exit from reaching this panel again.
  if (BackManager* back = BackManager::Instance()) back->UnregisterObject(this);
  ExitLvlPicker();
}

float UI_LevelPicker::CanvasScreenWidth() const {
  const auto* scaler = GetComponent<engine::CanvasScaler>();
  if (!scaler) return static_cast<float>(engine::UiScreen::Width());
  // Only a full height match makes the canvas width depend on the screen's shape; other settings
  // use the reference width.
  if (scaler->matchWidthOrHeight != FULL_MATCH) return scaler->referenceResolution.x;
  const int height = engine::UiScreen::Height();
  // A reference height of 1920 on a 1080 by 2400 screen gives 1920 * 1080 / 2400 = 864 canvas
  // units.
  return height > 0 ? scaler->referenceResolution.y * engine::UiScreen::Width() / static_cast<float>(height)
                    : scaler->referenceResolution.x;
}

void UI_LevelPicker::SetStartingAnimationValues() {
  // The width is stored because SlideSections also uses it as the target when the panel leaves.
  ScreenWidth = CanvasScreenWidth();
  FadingTween(0.0f);
  SlidingTween(ScreenWidth);
  SlidingTopTween(TOP_BAR_HIDDEN_Y);
}

void UI_LevelPicker::AnimatePanel(bool goesIn) {
  const float time = goesIn ? IN_TIME : OUT_TIME;
  // Only the exit delays the shadow; the sections and the top bar start moving at once in both
  // directions.
  FadeShadow(time, goesIn ? 0.0f : OUT_SHADOW_DELAY, goesIn);
  SlideTopPanel(TOP_BAR_TIME, 0.0f, goesIn);
  SlideSections(time, 0.0f, goesIn);
}

void UI_LevelPicker::FadeShadow(float time, float delay, bool fadesIn) {
  const engine::CanvasGroup* shadow = ShadowPanel.Get();
  const float from = shadow ? shadow->alpha : 0.0f;
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), from, fadesIn ? 1.0f : 0.0f, [this](float v) { FadingTween(v); }, time)
      .SetDelay(delay)
      .SetEase(engine::EaseType::Linear);
}

void UI_LevelPicker::SlideTopPanel(float time, float delay, bool goesIn) {
  const engine::RectTransform* bar = TopPanel.Get();
  const float from = bar ? bar->anchoredPosition.y : TOP_BAR_HIDDEN_Y;
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), from, goesIn ? 0.0f : TOP_BAR_HIDDEN_Y, [this](float v) { SlidingTopTween(v); }, time)
      .SetDelay(delay)
      .SetEase(engine::EaseType::OutCubic);
}

void UI_LevelPicker::SlideSections(float time, float delay, bool goesIn) {
  const engine::RectTransform* content = ScalableContent.Get();
  const float from = content ? content->anchoredPosition.x : ScreenWidth;
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), from, goesIn ? 0.0f : ScreenWidth, [this](float v) { SlidingTween(v); }, time)
      .SetDelay(delay)
      .SetEase(engine::EaseType::OutQuad);
}

void UI_LevelPicker::FadingTween(float value) {
  if (engine::CanvasGroup* shadow = ShadowPanel.Get()) shadow->alpha = value;
}

void UI_LevelPicker::SlidingTween(float value) {
  if (engine::RectTransform* content = ScalableContent.Get())
    content->anchoredPosition = {value, content->anchoredPosition.y};
}

void UI_LevelPicker::SlidingTopTween(float value) {
  if (engine::RectTransform* bar = TopPanel.Get()) bar->anchoredPosition = {bar->anchoredPosition.x, value};
}

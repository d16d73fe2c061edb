/*
 * Declares the screen that lists a mode's worlds as recycled sections and receives the level the
 * player picks. Level tiles below it look this component up among their parents and report a press
 * through OnLevelSelected. The worlds and the sections are held in separate lists, so a position
 * in one is not a position in the other once sections have been moved.
 */
#pragma once

#include <vector>

#include "core/boot/IBackAction.h"
#include "core/levels/GameMode.h"
#include "core/levels/WorldData.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/scene/Routine.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine
class IGameModeData;
class UI_LevelSection;

// The full-screen list of one mode's worlds. At most six world sections exist: scrolled to an end, the
// section at the other end is given the next (or previous) world and moved over.
class UI_LevelPicker : public engine::Component, public IBackAction {
 public:
  static constexpr int maxSectionsCount = 6;
  static constexpr float IN_TIME = 0.4f;
  static constexpr float OUT_TIME = 0.2f;
  static constexpr float OUT_SHADOW_DELAY = 0.1f;
  static constexpr float TOP_BAR_TIME = 0.3f;
  static constexpr float TOP_BAR_HIDDEN_Y = 250.0f;
  // Equals OUT_SHADOW_DELAY + OUT_TIME (0.1 + 0.2 = 0.3) and also TOP_BAR_TIME, so look at all
  // four when changing one of them.
  static constexpr float DESTROY_DELAY = 0.3f;
  static constexpr float BOTTOM_EDGE = 0.05f;
  static constexpr float GAME_ROOM_DELAY = 3.0f;

  engine::AssetRef<engine::Template> SectionPrefab;
  engine::AssetRef<engine::Template> MoreLvlsSoon;
  engine::Ref<engine::RectTransform> UI_LevelsVerticalLine;
  engine::Ref<engine::ScrollRect> scroll;
  engine::Ref<engine::CanvasGroup> ShadowPanel;
  engine::Ref<engine::RectTransform> ScalableContent;
  engine::Ref<engine::RectTransform> TopPanel;
  std::vector<engine::Ref<UI_LevelSection>> sectionList;
  int sectionsCount = 0;
  std::vector<WorldData> worlds;
  engine::ObjectRef moreLevelsPanel;
  GameMode selectedModeData = GameMode::Non;
  float ScreenWidth = 0.0f;

  void OnCreate() override;
  void OnFirstFrame() override;

  void InitializeLevelPicker(GameMode gameMode);
  void PositionChanged(engine::Vec2 position);
  // Expects the absolute level id, which is what UI_LevelTile passes, not its levelId.
  void OnLevelSelected(int levelId);
  void ExitLvlPicker();
  void OnBackAction() override;
  void Reload();

  void AnimatePanel(bool goesIn);
  void SetStartingAnimationValues();
  void FadeShadow(float time, float delay, bool fadesIn);
  void SlideTopPanel(float time, float delay, bool goesIn);
  void SlideSections(float time, float delay, bool goesIn);
  void FadingTween(float value);
  void SlidingTween(float value);
  void SlidingTopTween(float value);
  engine::Routine GoToGameRoomDelayed();

 private:
  const IGameModeData* Catalogue() const;
  // Counts worlds, not sections: with 10 worlds this gives 10 while sectionList holds at most 6.
  int WorldCount() const { return static_cast<int>(worlds.size()); }
  UI_LevelSection* AddSection(int worldIndex);
  void ShowEndCard();
  // Takes y by reference, so the caller's value can change during the call; RecycleBottomToTop
  // works on a copy.
  void RecycleTopToBottom(float& y);
  void RecycleBottomToTop(float y);
  void RestartDrag();
  float CanvasScreenWidth() const;
};

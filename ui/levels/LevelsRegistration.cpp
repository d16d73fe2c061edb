/*
 * Registers the level picker, its sections, tile containers and tiles under string names, together
 * with the fields and operations reachable by name. It holds no state and only describes members
 * to the registry it is given. A member that is not listed here cannot be found through these
 * entries, so a new field or operation that data refers to needs its own line.
 */
#include "ui/levels/LevelsRegistration.h"

#include "core/text/GetTranslatedText.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprite.h"
#include "ui/levels/UI_LevelPicker.h"
#include "ui/levels/UI_LevelSection.h"
#include "ui/levels/UI_LevelTile.h"
#include "ui/levels/UI_LevelTileContainer.h"

void RegisterLevelsComponents(engine::ComponentRegistry& registry) {
  // The worlds, sectionList and sectionsCount members are not listed because InitializeLevelPicker
  // fills them at run time. The tween callbacks are registered, but the methods that start the
  // tweens, such as FadeShadow and SlideSections, are reached through AnimatePanel.
  registry.Register<UI_LevelPicker>("UI_LevelPicker")
      .Field("SectionPrefab", &UI_LevelPicker::SectionPrefab)
      .Field("MoreLvlsSoon", &UI_LevelPicker::MoreLvlsSoon)
      .Field("UI_LevelsVerticalLine", &UI_LevelPicker::UI_LevelsVerticalLine)
      .Field("scroll", &UI_LevelPicker::scroll)
      .Field("ShadowPanel", &UI_LevelPicker::ShadowPanel)
      .Field("ScalableContent", &UI_LevelPicker::ScalableContent)
      .Field("TopPanel", &UI_LevelPicker::TopPanel)
      .Operation("InitializeLevelPicker", &UI_LevelPicker::InitializeLevelPicker)
      .Operation("PositionChanged", &UI_LevelPicker::PositionChanged)
      .Operation("OnLevelSelected", &UI_LevelPicker::OnLevelSelected)
      .Operation("ExitLvlPicker", &UI_LevelPicker::ExitLvlPicker)
      .Operation("OnBackAction", &UI_LevelPicker::OnBackAction)
      .Operation("Reload", &UI_LevelPicker::Reload)
      .Operation("AnimatePanel", &UI_LevelPicker::AnimatePanel)
      .Operation("SetStartingAnimationValues", &UI_LevelPicker::SetStartingAnimationValues)
      .Operation("FadingTween", &UI_LevelPicker::FadingTween)
      .Operation("SlidingTween", &UI_LevelPicker::SlidingTween)
      .Operation("SlidingTopTween", &UI_LevelPicker::SlidingTopTween);
  // Strings follow the exact spelling of the members, including the mixed capitals of
  // setSectionVisuals and PopulateSection.
  registry.Register<UI_LevelSection>("UI_LevelSection")
      .Field("WorldsVisuals", &UI_LevelSection::WorldsVisuals)
      .Field("levelButtonPrefab", &UI_LevelSection::levelButtonPrefab)
      .Field("buttonsHolder", &UI_LevelSection::buttonsHolder)
      .Field("sectionName", &UI_LevelSection::sectionName)
      .Field("worldIdText", &UI_LevelSection::worldIdText)
      .Operation("setSectionVisuals", &UI_LevelSection::setSectionVisuals)
      .Operation("PopulateSection", &UI_LevelSection::PopulateSection)
      .Operation("CreatePool", &UI_LevelSection::CreatePool)
      .Operation("DisableButtons", &UI_LevelSection::DisableButtons);
  // The normal and gate tiles are separate fields, so each can be assigned on its own.
  registry.Register<UI_LevelTileContainer>("UI_LevelTileContainer")
      .Field("normalTile", &UI_LevelTileContainer::normalTile)
      .Field("gateTile", &UI_LevelTileContainer::gateTile)
      .Operation("KillChildren", &UI_LevelTileContainer::KillChildren);
  // Operations are listed per component type, so InitializePanel can be used here as well as on
  // UI_WorldBegin. The star sprites and the three colours are fields too, which keeps the tile's
  // look out of this code.
  registry.Register<UI_LevelTile>("UI_LevelTile")
      .Field("starsSprites", &UI_LevelTile::starsSprites)
      .Field("NormalTile", &UI_LevelTile::NormalTile)
      .Field("LevelNumber", &UI_LevelTile::LevelNumber)
      .Field("LockedTile", &UI_LevelTile::LockedTile)
      .Field("LockImage", &UI_LevelTile::LockImage)
      .Field("UnlockedColor", &UI_LevelTile::UnlockedColor)
      .Field("BasicColor", &UI_LevelTile::BasicColor)
      .Field("FullStarColor", &UI_LevelTile::FullStarColor)
      .Operation("InitializePanel", &UI_LevelTile::InitializePanel)
      .Operation("OnLevelPressed", &UI_LevelTile::OnLevelPressed);
}

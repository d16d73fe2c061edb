/*
 * Fills one section of the picker with a world: its name, its number and one slot for each of its
 * levels. Initialize stores the world, its look and the mode first, because the later steps read
 * them from the fields. setSectionVisuals then writes the texts and calls PopulateSection, which
 * gets enough slots from CreatePool and gives each a level with its progress. Slots outlive a
 * change of world and are switched off when spare. The layout is rebuilt last, once the contents
 * are known.
 */
#include "ui/levels/UI_LevelSection.h"

#include <string>

#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameProgress.h"
#include "core/levels/IGameModeData.h"
#include "core/text/GetTranslatedText.h"
#include "core/text/LanguageController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/levels/UI_LevelTileContainer.h"

void UI_LevelSection::OnCreate() {
  rectTransform = GetComponent<engine::RectTransform>();
}

// Gives 0 until OnCreate has stored the rect, so a caller can't place sections by it earlier.
float UI_LevelSection::height() const {
  const engine::RectTransform* rect = rectTransform.Get();
  return rect ? rect->Size().y : 0.0f;
}

const IGameModeData* UI_LevelSection::Catalogue() const {
  const GameModeDataManager* catalogues = GameModeDataManager::Instance();
  return catalogues ? catalogues->GetGameModeData(modeData) : nullptr;
}

void UI_LevelSection::Initialize(const WorldData& world, GameMode mode) {
  // The leading :: is needed because the member WorldsVisuals hides the type of the same name.
  const ::WorldsVisuals* looks = WorldsVisuals.Get();
  const WorldVisuals* look = looks ? looks->GetVisuals(world.worldId) : nullptr;
  // A world without a look gets a default one, which also clears what a reused section kept from
  // its previous world.
  worldVisuals = look ? *look : WorldVisuals{};
  worldData = world;
  modeData = mode;
  setSectionVisuals(mode);
}

void UI_LevelSection::setSectionVisuals(GameMode) {
  if (GetTranslatedText* name = sectionName.Get()) {
    name->sectionName = worldData.worldName;
    if (const LanguageController* language = LanguageController::Instance())
      name->SetText(name->withNewLines ? language->GetStringWithNewLines(worldData.worldName)
                                       : language->GetStringWithSpaces(worldData.worldName));
  }
  if (engine::Text* id = worldIdText.Get()) id->SetText(std::to_string(worldData.worldId));
  PopulateSection();
  if (engine::RectTransform* holder = buttonsHolder.Get())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*holder);
  // The holder is laid out before the section, so that the section is measured with the holder's
  // new size.
  if (engine::RectTransform* rect = rectTransform.Get())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void UI_LevelSection::PopulateSection() {
  const IGameModeData* catalogue = Catalogue();
  GameProgress* progress = GameProgress::Instance();
  GameModeProgress* modeProgress = progress ? progress->GetProgress(modeData) : nullptr;
  if (!catalogue || !modeProgress) return;
  const std::vector<LevelData> levels = catalogue->GetWorldLevels(worldData.worldId);
  CreatePool(static_cast<int>(levels.size()));
  // Checks both sizes because CreatePool can stop short and leave fewer slots than levels.
  for (std::size_t i = 0; i < levels.size() && i < tilesPool.size(); ++i) {
    UI_LevelTileContainer* slot = tilesPool[i].Get();
    if (!slot) continue;
    // CreatePool wakes only slots from the old activeTilesCount upwards. Slots below it that
    // DisableButtons switched off are woken here.
    if (!slot->Object().ActiveSelf()) slot->Object().SetActive(true);
    slot->InitializeAsNormal(levels[i], modeProgress->GetLevelStatus(levels[i].absoluteLevelId),
                             worldVisuals);
  }
}

void UI_LevelSection::CreatePool(int count) {
  const engine::Template* slotTemplate = levelButtonPrefab.Get();
  engine::RectTransform* holder = buttonsHolder.Get();
  // Grows the pool only by what is missing. It ends early without a template or holder, or when
  // the made object has no UI_LevelTileContainer, which would otherwise loop forever.
  while (static_cast<int>(tilesPool.size()) < count && slotTemplate && holder) {
    engine::GameObject* made = engine::Instantiate(*slotTemplate, &holder->Object());
    UI_LevelTileContainer* slot = made ? made->GetComponent<UI_LevelTileContainer>() : nullptr;
    if (!slot) break;
    tilesPool.emplace_back(slot);
  }
  // The max keeps a negative count from turning into a huge unsigned index.
  for (std::size_t i = static_cast<std::size_t>(std::max(count, 0)); i < tilesPool.size(); ++i)
    if (UI_LevelTileContainer* slot = tilesPool[i].Get()) slot->Object().SetActive(false);
  // Going from 10 levels to 6 switches off slots 6 to 9; going on to 9 levels then wakes 6, 7 and
  // 8 here.
  for (int i = activeTilesCount; i < count && i < static_cast<int>(tilesPool.size()); ++i)
    if (UI_LevelTileContainer* slot = tilesPool[i].Get(); slot && !slot->Object().ActiveSelf())
      slot->Object().SetActive(true);
  // Stores the count asked for, which can exceed the pool's size, so loops over active slots must
  // check both.
  activeTilesCount = count;
}

void UI_LevelSection::DisableButtons() {
  for (int i = 0; i < activeTilesCount && i < static_cast<int>(tilesPool.size()); ++i)
    if (UI_LevelTileContainer* slot = tilesPool[i].Get()) slot->Object().SetActive(false);
}

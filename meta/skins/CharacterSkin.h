#pragma once

#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "meta/skins/SkinData.h"
#include "meta/skins/SkinElement.h"

namespace Skins {

// The player's character (or a preview of it): wears the skin the catalogue reports as current and
// follows every change.
class CharacterSkin : public engine::Component {
 public:
  std::vector<engine::Ref<SkinElement>> skinElements;
  bool initialized = false;
  engine::AssetRef<SkinAtlas> currentlyLoadedSkin;

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

  void EquipSkin(SkinData& skinData);
  void EquipCurrentSkinSet();
  void InitializeSkinElements();
};

}  // namespace Skins

#pragma once

#include "engine/data/Event.h"
#include "engine/scene/Component.h"

namespace Skins {

class SkinData;

// Plays the effect bound on the template whenever the player equips a skin.
class SkinChangeEffect : public engine::Component {
 public:
  engine::Event<> onSkinChanged;

  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnSkinEquipped(SkinData& skinData);
};

}  // namespace Skins

#pragma once

#include "core/Observable.h"
#include "meta/skins/SkinData.h"

namespace Skins {

class OutfitsActions {
 public:
  // The button of an unlocked skin was pressed.
  static inline const Observable::ClassWideEvent<SkinData&> onOutfitSelected;
};

}  // namespace Skins

#pragma once

#include "meta/achievements/ListOfCabinets.h"

namespace Skins {
class SkinData;
}

namespace CabinetReward {

inline constexpr const char* UNLOCK_TYPE = "type_2";

// The reward skin of a cabinet, or nothing (logged) when the catalogue has no such skin.
Skins::SkinData* RewardSkin(const CabinetData& cabinet);

// Gives a full, unclaimed cabinet's skin (saved at once) and tells the hub; a cabinet that is not full
// or already claimed gives nothing, so a second press cannot pay twice. The skin given, or nothing.
Skins::SkinData* Claim(CabinetData& cabinet);

}  // namespace CabinetReward

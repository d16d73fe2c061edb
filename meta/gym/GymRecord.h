#pragma once

#include "core/save/PlayerData.h"

// The player record as the gym reads and writes it; nothing when no record holder runs.
namespace GymRecord {
PlayerData* Get();
void Save();
// The record's entry for a room, created (level 0, locked) when the record has none yet.
GymLevel* Room(int gymIndex);
}  // namespace GymRecord

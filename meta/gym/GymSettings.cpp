/*
 * Builds and logs the error for a level outside a tuning list, naming the list and the level.
 */
#include "meta/gym/GymSettings.h"

#include <string>

#include "engine/platform/Log.h"

void LogGymListError(std::string_view listName, int level) {
  engine::Log::Error("gym settings: " + std::string(listName) + " has no entry for level " +
                     std::to_string(level));
}

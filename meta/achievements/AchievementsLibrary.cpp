/*
 * Holds the list of achievement definitions and answers three needs: finding one by id, giving a
 * sorted copy, and bringing the list into line with the identifier constants. Only the last
 * changes the list itself, and it can move the definitions in memory.
 */
#include "meta/achievements/AchievementsLibrary.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/Log.h"
#include "meta/achievements/GPGSIds.h"

namespace {

// Letters first without regard to case, then lower case before upper case, as people read names.
int CultureCompare(const std::string& a, const std::string& b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const int la = std::tolower(static_cast<unsigned char>(a[i]));
    const int lb = std::tolower(static_cast<unsigned char>(b[i]));
    // The first differing letter decides, whatever its case, so "apple" comes before "Zed".
    if (la != lb) return la < lb ? -1 : 1;
  }
  // When one text begins the other, the shorter goes first: "ab" before "abc".
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Both have the same length here and differ at most in case, so "apple" goes before "Apple".
  for (std::size_t i = 0; i < common; ++i)
    if (a[i] != b[i]) return std::islower(static_cast<unsigned char>(a[i])) ? -1 : 1;
  return 0;
}

}  // namespace

// The first match wins if an id occurs twice. The pointer leads into the list and must not be kept
// across SyncWithGPGS, which may reallocate or replace it.
AchievementDefinition* AchievementsLibrary::GetAchievementDefinition(const std::string& id) {
  for (AchievementDefinition& definition : achievementsList)
    if (definition.GPGSId == id) return &definition;
  engine::Log::Error("[Library] Couldn't find achievement with given Id: " + id + ".");
  return nullptr;
}

std::vector<AchievementDefinition> AchievementsLibrary::GetSortedAchievements() const {
  // A copy is sorted, so the stored order stays as it was.
  std::vector<AchievementDefinition> sorted = achievementsList;
  switch (sortingType) {
    case SortingType::Ids:
      std::stable_sort(sorted.begin(), sorted.end(),
                       [](const auto& a, const auto& b) { return CultureCompare(a.GPGSId, b.GPGSId) < 0; });
      return sorted;
    case SortingType::Categories:
      // By category, then by orderInCategory; the stable sort leaves full ties in their stored
      // order.
      std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        const int byCategory = CultureCompare(a.category, b.category);
        return byCategory != 0 ? byCategory < 0 : a.orderInCategory < b.orderInCategory;
      });
      return sorted;
  }
  // Reached only if sortingType holds neither of the two values.
  return {};
}

// Afterwards the list holds just the definitions whose id is among the constants. With A and B in
// the list and constants B and C, A is dropped, B gets its name refreshed, and C is added with
// default values.
void AchievementsLibrary::SyncWithGPGS() {
  if (GPGSClassName != "GPGSIds") {
    engine::Log::Error("[Library] No identifier constants named " + GPGSClassName + ".");
    return;
  }
  // One flag per definition; it must grow with the list below, as both are read by the same index.
  std::vector<bool> matched(achievementsList.size(), false);
  for (const GPGSIds::Constant& constant : GPGSIds::ALL) {
    const auto found = std::find_if(achievementsList.begin(), achievementsList.end(),
                                    [&](const auto& d) { return d.GPGSId == constant.value; });
    if (found != achievementsList.end()) {
      found->GPGSName = constant.name;
      matched[found - achievementsList.begin()] = true;
      continue;
    }
    AchievementDefinition added;
    added.GPGSId = constant.value;
    added.GPGSName = constant.name;
    achievementsList.push_back(std::move(added));
    matched.push_back(true);
  }
  // Keeps the order of the list. A second definition with the same id is dropped too, because the
  // search above marks only the first.
  std::vector<AchievementDefinition> kept;
  for (std::size_t i = 0; i < achievementsList.size(); ++i)
    if (matched[i]) kept.push_back(std::move(achievementsList[i]));
  achievementsList = std::move(kept);
}

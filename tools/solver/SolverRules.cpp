/*
 * Judges a level's result in a fixed order and returns the first broken rule as text; a missing
 * random share reads as 1.0 and fails wherever a limit applies.
 */
#include "SolverRules.h"

namespace solver {

std::string Rules::Broken(const LevelEntry& level, const nlohmann::json& r) {
  if (r.value("check", "") != "ok") return "check: " + r.value("check", std::string("no answer"));
  // A result without this key passes on its check alone.
  if (!r.contains("winnable")) return "";
  if (!r.value("winnable", false)) return "no winning shot";
  const double share = r.value("random_share", 1.0);
  if (level.lastOfWorld && share >= 0.1) return "random share of a world's last level is not under a tenth";
  if (!level.firstOfWorld && share >= 1.0 / 3.0) return "random share is not under a third";
  return "";
}

}  // namespace solver

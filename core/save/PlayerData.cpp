#include "core/save/PlayerData.h"

#include <limits>

int AddSaturating(int counter, int amount) {
  const long long sum = static_cast<long long>(counter) + amount;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

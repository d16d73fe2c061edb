/*
 * Reads the promotion answer from JSON, all or nothing.
 */
#include "services/promo/PromoRecords.h"

#include "engine/platform/JsonRecord.h"

namespace NetworkAds {

std::optional<AdJson> ParseAdJson(const std::string& data) {
  AdJson adJson;
  const auto unreadable = engine::FromJsonText(data, adJson);
  // One unreadable field discards the whole answer, even if others were read.
  if (!unreadable || !unreadable->empty()) return std::nullopt;
  return adJson;
}

}  // namespace NetworkAds

#include "services/promo/WatchedAdsSerializer.h"

#include <algorithm>

#include "engine/platform/DataFolder.h"
#include "engine/platform/JsonRecord.h"
#include "engine/platform/Log.h"

namespace NetworkAds {

void WatchedAdsSerializer::OnCreate() {
  savePath = (engine::DataFolder::Path() / FILE_NAME).string();
  visitedAds = {};
  ConvertVisitedAdsJsonToObject(ReadVisitedAds());
}

void WatchedAdsSerializer::AddSeenAd(const std::string& adName) {
  visitedAds.listOfVisitedAds.push_back(adName);
  SaveSeenAds();
}

bool WatchedAdsSerializer::WasAdVisited(const std::string& adName) const {
  const auto& list = visitedAds.listOfVisitedAds;
  return std::find(list.begin(), list.end(), adName) != list.end();
}

std::string WatchedAdsSerializer::ReadVisitedAds() const {
  return engine::DataFolder::ReadFile(savePath).value_or("");
}

void WatchedAdsSerializer::ConvertVisitedAdsJsonToObject(const std::string& json) {
  if (json.empty()) return;
  VisitedAds read;
  const auto unreadable = engine::FromJsonText(json, read);
  if (unreadable && unreadable->empty()) {
    visitedAds = std::move(read);
    return;
  }
  // The damaged list is kept beside the one the next click writes.
  visitedAds = {};
  engine::Log::Error("the seen promotions in \"" + std::string(FILE_NAME) + "\" could not be read");
  engine::DataFolder::MoveAside(savePath, ".corrupt");
}

void WatchedAdsSerializer::LoadSeenAds() {
  ConvertVisitedAdsJsonToObject(ReadVisitedAds());
}

void WatchedAdsSerializer::SaveSeenAds() const {
  // A failed write is logged by the data folder; the list in memory still holds for this run.
  engine::DataFolder::WriteFileAtomic(savePath, engine::ToJsonText(visitedAds));
}

}  // namespace NetworkAds

#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {
class UiSprite;
}

// What the house-ad views share: the clock their analytics are timed by, the click and the close they
// report, and the picture a downloaded advertisement keeps in its folder.
namespace QuorvelAdsManager::AdViewSupport {

// Real seconds, whatever the game's time scale.
float Now();
// Opens the advertisement's link and reports the click, timed from `since`.
void OpenLink(int placementId, const std::string& adName, const std::string& url, float since);
// Reports the close, timed from `since`.
void ReportClose(int placementId, const std::string& adName, float since);

// The picture's file in the advertisement's folder (whose path may come as a file address).
std::string PictureFile(const std::string& adPath);
// The picture read from `file`; none when it could not be read or decoded.
std::shared_ptr<engine::UiSprite> DecodePicture(const std::optional<std::string>& bytes,
                                                const std::string& file);

}  // namespace QuorvelAdsManager::AdViewSupport

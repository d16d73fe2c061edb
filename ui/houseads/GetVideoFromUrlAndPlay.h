#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class RenderTexture;
}

namespace QuorvelAdsManager {

// Tries out a video downloaded to a file and played into its element's texture.
class GetVideoFromUrlAndPlay : public engine::Component {
 public:
  // The sample clip's address is a run setting: no address, no download.
  static constexpr const char* SAMPLE_URL_KEY = "houseads.sample_video_url";
  static constexpr std::size_t MAX_DOWNLOAD_BYTES = 32 * 1024 * 1024;

  bool isDownloaded = false;
  float waitTime = 1.0f;
  std::shared_ptr<engine::RenderTexture> renderTexture;

  void OnFirstFrame() override;

 private:
  engine::Routine SaveVideo(std::string url, std::string path);
  engine::Routine PlayVideo(std::string path);
};

}  // namespace QuorvelAdsManager

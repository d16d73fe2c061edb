#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class RenderTexture;
}

namespace QuorvelAdsManager {

class VideoClip;

// Plays a local video file into a render texture, in real time, from the moment it has both.
class VideoPlayer : public engine::Component {
 public:
  bool isLooping = true;

  // A plain path or a "file://" address; the clip starts at once, and a missing file shows nothing.
  void SetUrl(const std::string& address);
  const std::string& Url() const { return url_; }
  void SetTargetTexture(std::weak_ptr<engine::RenderTexture> target);
  bool IsPlaying() const { return clip_ != nullptr; }
  // Seconds of the frame shown last.
  double Position() const { return position_; }

  void Tick() override;
  VideoPlayer();
  ~VideoPlayer() override;

 private:
  void Open();
  bool ShowNextFrame();

  std::string url_;
  std::weak_ptr<engine::RenderTexture> target_;
  std::unique_ptr<VideoClip> clip_;
  double clock_ = 0.0;
  double position_ = 0.0;
  bool framePending_ = false;
};

}  // namespace QuorvelAdsManager

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace QuorvelAdsManager {

// A downloaded advertisement's video, decoded frame by frame into pictures of a fixed size (R, G, B, A
// bytes). Only local MP4 files are read: the container may not reach any other file or the network.
class VideoClip {
 public:
  static constexpr int MAX_SIDE = 4096;

  // Nothing (and a warning) when the file is missing, is no MP4 video or its decoder cannot start.
  static std::unique_ptr<VideoClip> Open(const std::string& path, int width, int height);
  ~VideoClip();
  VideoClip(const VideoClip&) = delete;
  VideoClip& operator=(const VideoClip&) = delete;

  // Decodes the next frame into Pixels(); false at the end of the clip or on a damaged frame.
  bool NextFrame();
  // Back to the first frame.
  bool Rewind();
  // Of the frame last decoded, in seconds from the clip's start.
  double FrameTime() const { return frameTime_; }
  double Duration() const { return duration_; }
  int SourceWidth() const { return sourceWidth_; }
  int SourceHeight() const { return sourceHeight_; }
  const std::uint8_t* Pixels() const { return pixels_.data(); }
  int Pitch() const { return width_ * 4; }

  struct Codec;

 private:
  VideoClip() = default;
  bool Convert();

  std::unique_ptr<Codec> codec_;
  std::vector<std::uint8_t> pixels_;
  int width_ = 0;
  int height_ = 0;
  int sourceWidth_ = 0;
  int sourceHeight_ = 0;
  double frameTime_ = 0.0;
  double duration_ = 0.0;
};

}  // namespace QuorvelAdsManager

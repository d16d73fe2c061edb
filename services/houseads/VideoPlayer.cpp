/*
 * Plays a clip by comparing a running clock with the times of its decoded frames. Setting the
 * address or the target starts over through Open, which needs both, so the two calls may come in
 * either order. Tick advances the clock and decodes until the current frame's time lies ahead of
 * it.
 */
#include "services/houseads/VideoPlayer.h"

#include "engine/platform/Time.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "services/houseads/VideoClip.h"

namespace QuorvelAdsManager {

namespace {

constexpr std::string_view FILE_SCHEME = "file://";

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(const std::string& address) {
  url_ = address;
  Open();
}

void VideoPlayer::SetTargetTexture(std::weak_ptr<engine::RenderTexture> target) {
  target_ = std::move(target);
  Open();
}

void VideoPlayer::Open() {
  clip_.reset();
  clock_ = 0.0;
  position_ = 0.0;
  const std::shared_ptr<engine::RenderTexture> target = target_.lock();
  if (url_.empty() || !target) return;
  std::string path = url_;
  if (path.rfind(FILE_SCHEME, 0) == 0) path.erase(0, FILE_SCHEME.size());
  // The picture size is read from the target once, here, so the decoded pixels match its width and
  // height.
  clip_ = VideoClip::Open(path, target->Width(), target->Height());
  framePending_ = clip_ && ShowNextFrame();
}

bool VideoPlayer::ShowNextFrame() {
  if (!clip_->NextFrame()) return false;
  position_ = clip_->FrameTime();
  if (const std::shared_ptr<engine::RenderTexture> target = target_.lock())
    target->Upload(clip_->Pixels(), clip_->Pitch());
  return true;
}

void VideoPlayer::Tick() {
  if (!clip_) return;
  clock_ += engine::Time::UnscaledDeltaTime();
  // Frames whose time has come are decoded in order; only the last of them is worth showing, but each
  // one decodes the next.
  while (framePending_ && clip_->FrameTime() <= clock_) {
    framePending_ = ShowNextFrame();
    if (framePending_ || !isLooping) continue;
    if (!clip_->Rewind()) break;
    clock_ = 0.0;
    framePending_ = ShowNextFrame();
    // One restart a tick at most: a clip with a single frame at time 0 would otherwise keep this
    // loop running forever.
    break;
  }
}

}  // namespace QuorvelAdsManager

/*
 * Downloads a sample video and plays it from the data folder. Two routines start together and
 * share only `isDownloaded`: SaveVideo sets it after the file is written, and PlayVideo polls it.
 */
#include "ui/houseads/GetVideoFromUrlAndPlay.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/Log.h"
#include "engine/platform/RunConfig.h"
#include "engine/scene/GameObject.h"
#include "services/houseads/VideoPlayer.h"
#include "ui/houseads/RenderTextureGUI.h"

namespace QuorvelAdsManager {

void GetVideoFromUrlAndPlay::OnFirstFrame() {
  if (auto* surface = GetComponent<RenderTextureGUI>()) renderTexture = surface->GetRenderTexture();
  const std::string path = (engine::DataFolder::Path() / "video.mp4").string();
  StartRoutine(SaveVideo(engine::RunConfig::Get(SAMPLE_URL_KEY), path));
  StartRoutine(PlayVideo(path));
}

engine::Routine GetVideoFromUrlAndPlay::SaveVideo(std::string url, std::string path) {
  engine::HttpRequest::Options options;
  options.url = url;
  // Caps the body size, since the whole video is held in memory before it is written.
  options.maxBodyBytes = MAX_DOWNLOAD_BYTES;
  options.timeoutMs = 60000;
  auto request = std::make_unique<engine::HttpRequest>(std::move(options));
  while (!request->IsDone()) co_await engine::WaitRealtime(waitTime);
  if (request->IsError()) {
    // Nothing is written, so the player keeps waiting and shows nothing.
    engine::Log::Warning("house ads: the sample video could not be downloaded: " + request->ErrorText());
    co_return;
  }
  // The flag follows a successful write only, so PlayVideo never opens a missing or half-written
  // file.
  if (engine::DataFolder::WriteFileAtomic(path, request->Body())) isDownloaded = true;
}

// After a failed download or write this keeps polling, at intervals of `waitTime` real seconds.
engine::Routine GetVideoFromUrlAndPlay::PlayVideo(std::string path) {
  while (!isDownloaded) co_await engine::WaitRealtime(waitTime);
  if (auto* player = GetComponent<VideoPlayer>()) {
    player->SetTargetTexture(renderTexture);
    player->SetUrl(path);
  }
}

}  // namespace QuorvelAdsManager

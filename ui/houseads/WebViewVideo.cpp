#include "ui/houseads/WebViewVideo.h"

#include <filesystem>
#include <memory>

#include "engine/data/Resources.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/Log.h"

namespace QuorvelAdsManager {

namespace fs = std::filesystem;

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

void WebViewVideo::OnFirstFrame() {
  exportPath = (engine::DataFolder::Path() / "video").string() + "/";
  std::error_code error;
  fs::create_directories(exportPath, error);
  StartRoutine(Downloading());
}

engine::Routine WebViewVideo::Downloading() {
  engine::HttpRequest::Options options;
  options.url = Url;
  options.timeoutMs = TIMEOUT_MS;
  options.maxBodyBytes = MAX_DOWNLOAD_BYTES;
  auto request = std::make_unique<engine::HttpRequest>(std::move(options));
  while (!request->IsDone()) co_await engine::WaitSeconds(1.0f);
  if (request->IsError()) {
    engine::Log::Warning("house ads: the web video could not be downloaded: " + request->ErrorText());
    co_return;
  }
  if (!engine::DataFolder::WriteFileAtomic(exportPath + "video.mp4", request->Body())) co_return;
  CreateHtmlVideo();
  Url = exportPath + "index.html";
  StartRoutine(OpenURL());
}

void WebViewVideo::CreateHtmlVideo() {
  engine::Log::Info(html5Template);
  std::string page = engine::Resources::LoadText(html5Template).value_or("");
  ReplaceAll(page, "{width}", "400");
  ReplaceAll(page, "{height}", "600");
  ReplaceAll(page, "{video}", "video.mp4");
  engine::DataFolder::WriteFileAtomic(exportPath + "index.html", page);
}

}  // namespace QuorvelAdsManager

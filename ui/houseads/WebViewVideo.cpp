/*
 * Stores the download as a video and writes an index.html around it from a text template, so the
 * inherited routine can open it like any other page.
 */
#include "ui/houseads/WebViewVideo.h"

#include <string>

#include "engine/data/Resources.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace QuorvelAdsManager {

namespace {

// The search resumes after the inserted text, so a replacement is not scanned again; from must not
// be empty.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

bool WebViewVideo::StoreDownload(const std::string& body) {
  if (!engine::DataFolder::WriteFileAtomic(exportPath + "video.mp4", body)) return false;
  CreateHtmlVideo();
  return true;
}

void WebViewVideo::CreateHtmlVideo() {
  engine::Log::Info(html5Template);
  std::string page = engine::Resources::LoadText(html5Template).value_or("");
  ReplaceAll(page, "{width}", "400");
  ReplaceAll(page, "{height}", "600");
  // A relative name works because the video and the page share exportPath.
  ReplaceAll(page, "{video}", "video.mp4");
  engine::DataFolder::WriteFileAtomic(exportPath + "index.html", page);
}

}  // namespace QuorvelAdsManager

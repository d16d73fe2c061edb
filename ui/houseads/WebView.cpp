/*
 * Fetches the content at Url, stores it under the data folder and shows the resulting page in a
 * web view. The first frame prepares the folder and starts the download; after a successful store,
 * Url is switched from the remote address to the local index.html and a second routine opens the
 * view. Subclasses can change the folder, the log name and the storing step, but the order stays
 * the same.
 */
#include "ui/houseads/WebView.h"

#include <filesystem>
#include <memory>

#include "engine/platform/DataFolder.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiScreen.h"
#include "services/houseads/WebViewObject.h"
#include "services/houseads/ZipExtractor.h"

namespace QuorvelAdsManager {

namespace fs = std::filesystem;

void WebView::OnFirstFrame() {
  // The trailing slash matters, because file names are appended to exportPath directly.
  exportPath = (engine::DataFolder::Path() / FolderName()).string() + "/";
  std::error_code error;
  fs::create_directories(exportPath, error);
  StartRoutine(Downloading());
}

engine::Routine WebView::Downloading() {
  engine::HttpRequest::Options options;
  options.url = Url;
  options.timeoutMs = TIMEOUT_MS;
  options.maxBodyBytes = MAX_DOWNLOAD_BYTES;
  // Polled once a second, so a finished download may be noticed about a second late.
  auto request = std::make_unique<engine::HttpRequest>(std::move(options));
  while (!request->IsDone()) co_await engine::WaitSeconds(1.0f);
  if (request->IsError()) {
    engine::Log::Warning("house ads: the " + DownloadName() +
                         " could not be downloaded: " + request->ErrorText());
    co_return;
  }
  if (!StoreDownload(request->Body())) co_return;
  Url = exportPath + "index.html";
  StartRoutine(OpenURL());
}

// Unpacking reads the archive back from disk, so a failed write skips it and returns false.
bool WebView::StoreDownload(const std::string& body) {
  const std::string archive = exportPath + "game.zip";
  return engine::DataFolder::WriteFileAtomic(archive, body) && ZipExtractor::Unzip(archive, exportPath);
}

std::string WebView::PageAddress(const std::string& url) {
  std::string address;
  for (char c : url) address += c == ' ' ? std::string("%20") : std::string(1, c);
  if (address.rfind("http", 0) != 0) address = "file://" + address;
  return address;
}

engine::Routine WebView::OpenURL() {
  engine::GameObject* holder = GetScene().CreateObject("WebViewObject");
  WebViewObject* view = holder->AddComponent<WebViewObject>();
  webViewObject = engine::Ref<WebViewObject>(view);
  // The load callback can run after the view is gone, so it holds a handle and looks the view up
  // again before using it.
  const engine::Ref<WebViewObject> weak(view);
  view->Init([](const std::string& msg) { engine::Log::Info("CallFromJS[" + msg + "]"); }, false, "",
             [](const std::string& msg) { engine::Log::Info("CallOnError[" + msg + "]"); }, nullptr,
             [weak](const std::string& msg) {
               engine::Log::Info("CallOnLoaded[" + msg + "]");
               if (WebViewObject* page = weak.Get())
                 page->EvaluateJS("app.call('ua=' + navigator.userAgent)");
             },
             true, [](const std::string& msg) { engine::Log::Info("CallOnStarted[" + msg + "]"); });
  view->SetMargins(5, 100, 5, engine::UiScreen::Height() / 4);
  view->SetVisibility(true);
  view->LoadURL(PageAddress(Url));
  co_return;
}

}  // namespace QuorvelAdsManager

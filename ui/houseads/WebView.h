#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace QuorvelAdsManager {

class WebViewObject;

// Tries out a zipped HTML game: downloaded, unpacked into the data folder and shown in a web view.
class WebView : public engine::Component {
 public:
  static constexpr std::size_t MAX_DOWNLOAD_BYTES = 32 * 1024 * 1024;
  static constexpr long TIMEOUT_MS = 60000;

  std::string Url;
  engine::Ref<WebViewObject> webViewObject;
  std::string exportPath;

  void OnFirstFrame() override;
  // Spaces encoded; a path that is no web address becomes a file address.
  static std::string PageAddress(const std::string& url);

 protected:
  // The folder under the data folder the page is made in, and what the log calls the download.
  virtual std::string FolderName() const { return "game"; }
  virtual std::string DownloadName() const { return "web game"; }
  // Makes index.html in exportPath out of the downloaded bytes; false stops before the page is shown.
  virtual bool StoreDownload(const std::string& body);

  // A failed download is logged and goes no further: nothing is written, unpacked or shown.
  engine::Routine Downloading();
  engine::Routine OpenURL();
};

}  // namespace QuorvelAdsManager

#pragma once

#include "ui/houseads/WebView.h"

namespace QuorvelAdsManager {

// Tries out a downloaded video shown in the web view through a generated page.
class WebViewVideo : public WebView {
 public:
  std::string html5Template = "html5_video.txt";

  void CreateHtmlVideo();

 protected:
  std::string FolderName() const override { return "video"; }
  std::string DownloadName() const override { return "web video"; }
  bool StoreDownload(const std::string& body) override;
};

}  // namespace QuorvelAdsManager

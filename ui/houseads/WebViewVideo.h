#pragma once

#include "ui/houseads/WebView.h"

namespace QuorvelAdsManager {

// Tries out a downloaded video shown in the web view through a generated page.
class WebViewVideo : public WebView {
 public:
  std::string html5Template = "html5_video.txt";

  void OnFirstFrame() override;
  void CreateHtmlVideo();

 protected:
  engine::Routine Downloading() override;
};

}  // namespace QuorvelAdsManager

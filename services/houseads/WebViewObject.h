#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace QuorvelAdsManager {

// The embedded web view. The desktop build has none: this stand-in keeps what it was asked and writes
// each page it would load to the log.
class WebViewObject : public engine::Component {
 public:
  using Callback = std::function<void(const std::string&)>;

  void Init(Callback cb, bool transparent, const std::string& ua, Callback err, Callback httpErr, Callback ld,
            bool enableWKWebView, Callback started);
  void SetMargins(int left, int top, int right, int bottom);
  void SetVisibility(bool visible);
  void LoadURL(const std::string& url);
  void EvaluateJS(const std::string& js);

  const std::string& LoadedUrl() const { return loadedUrl_; }
  bool Visible() const { return visible_; }
  int MarginLeft() const { return margins_[0]; }
  int MarginTop() const { return margins_[1]; }
  int MarginRight() const { return margins_[2]; }
  int MarginBottom() const { return margins_[3]; }

 private:
  Callback onMessage_, onError_, onHttpError_, onLoaded_, onStarted_;
  bool transparent_ = false;
  std::string loadedUrl_;
  bool visible_ = false;
  int margins_[4] = {0, 0, 0, 0};
};

}  // namespace QuorvelAdsManager

/*
 * Stores the callbacks, margins, visibility and last address it is given without showing a page.
 * None of the callbacks is called here, so a caller gets no loaded, started or error report.
 */
#include "services/houseads/WebViewObject.h"

#include "engine/platform/Log.h"

namespace QuorvelAdsManager {

// The two unnamed parameters are dropped, and a second call replaces all five callbacks.
void WebViewObject::Init(Callback cb, bool transparent, const std::string&, Callback err, Callback httpErr,
                         Callback ld, bool, Callback started) {
  onMessage_ = std::move(cb);
  transparent_ = transparent;
  onError_ = std::move(err);
  onHttpError_ = std::move(httpErr);
  onLoaded_ = std::move(ld);
  onStarted_ = std::move(started);
}

void WebViewObject::SetMargins(int left, int top, int right, int bottom) {
  margins_[0] = left;
  margins_[1] = top;
  margins_[2] = right;
  margins_[3] = bottom;
}

void WebViewObject::SetVisibility(bool visible) {
  visible_ = visible;
}

void WebViewObject::LoadURL(const std::string& url) {
  loadedUrl_ = url;
  engine::Log::Info("web view: no embedded browser here; page \"" + url + "\" not shown");
}

void WebViewObject::EvaluateJS(const std::string&) {}

}  // namespace QuorvelAdsManager

#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/platform/HttpRequest.h"

namespace engine {

// One HTTP GET made off the main thread; its result is handed over through the main-thread queue, so
// IsDone, the status and the body are read on the main thread only. Only http and https addresses are
// fetched (redirects too, at most a few); the body is capped; the time-out covers the whole request.
// An empty or refused address ends at once as an error.
class HttpGetRequest {
 public:
  static constexpr long MAX_REDIRECTS = HttpRequest::MAX_REDIRECTS;
  static constexpr std::size_t MAX_BODY_BYTES = 64 * 1024;

  // `onDone` runs on the main thread once the result is in.
  HttpGetRequest(std::string url, long timeoutMs, std::function<void()> onDone = {});
  HttpGetRequest(const HttpGetRequest&) = delete;
  HttpGetRequest& operator=(const HttpGetRequest&) = delete;

  bool IsDone() const;
  // A transport error, a time-out, a refused address or a status outside 2xx.
  bool IsError() const;
  long Status() const;
  const std::string& Body() const;
  const std::string& ErrorText() const;

  static bool IsAllowedUrl(const std::string& url);

 private:
  HttpRequest request_;
};

}  // namespace engine

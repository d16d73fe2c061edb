/*
 * Narrows the general HTTP request to a GET: the constructor turns address and time-out into
 * options with this class's body cap, and the accessors read the wrapped request's result. The
 * wrapped request itself calls the address test before it starts any transfer.
 */
#include "engine/platform/HttpGetRequest.h"

#include <utility>

namespace engine {

namespace {

HttpRequest::Options GetOptions(std::string url, long timeoutMs) {
  HttpRequest::Options options;
  options.url = std::move(url);
  options.timeoutMs = timeoutMs;
  options.maxBodyBytes = HttpGetRequest::MAX_BODY_BYTES;
  return options;
}

}  // namespace

bool HttpGetRequest::IsAllowedUrl(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

HttpGetRequest::HttpGetRequest(std::string url, long timeoutMs, std::function<void()> onDone)
    : request_(GetOptions(std::move(url), timeoutMs), std::move(onDone)) {}

bool HttpGetRequest::IsDone() const {
  return request_.IsDone();
}

bool HttpGetRequest::IsError() const {
  return request_.IsError();
}

long HttpGetRequest::Status() const {
  return request_.Status();
}

const std::string& HttpGetRequest::Body() const {
  return request_.Body();
}

const std::string& HttpGetRequest::ErrorText() const {
  return request_.ErrorText();
}

}  // namespace engine

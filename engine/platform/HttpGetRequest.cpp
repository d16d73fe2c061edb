#include "engine/platform/HttpGetRequest.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/platform/MainThreadQueue.h"

namespace engine {

struct HttpGetRequest::Result {
  bool done = false;
  bool error = false;
  long status = 0;
  std::string body;
  std::string errorText;
};

namespace {

struct Transfer {
  std::string body;
  bool tooLarge = false;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer->body.size() + bytes > HttpGetRequest::MAX_BODY_BYTES) {
    transfer->tooLarge = true;
    return 0;  // ends the transfer with an error
  }
  transfer->body.append(data, bytes);
  return bytes;
}

HttpGetRequest::Result Fetch(const std::string& url, long timeoutMs) {
  static std::once_flag curlReady;
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  HttpGetRequest::Result result;
  CURL* curl = curl_easy_init();
  if (!curl) {
    result.error = true;
    result.errorText = "no HTTP client";
    return result;
  }
  Transfer transfer;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, HttpGetRequest::MAX_REDIRECTS);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
  curl_easy_cleanup(curl);

  if (code != CURLE_OK) {
    result.error = true;
    result.errorText = transfer.tooLarge ? "reply too large" : curl_easy_strerror(code);
  } else if (result.status < 200 || result.status >= 300) {
    result.error = true;
    result.errorText = "HTTP status " + std::to_string(result.status);
  }
  result.body = std::move(transfer.body);
  return result;
}

}  // namespace

bool HttpGetRequest::IsAllowedUrl(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

HttpGetRequest::HttpGetRequest(std::string url, long timeoutMs, std::function<void()> onDone)
    : result_(std::make_shared<Result>()) {
  std::shared_ptr<Result> target = result_;
  if (!IsAllowedUrl(url)) {
    MainThreadQueue::Post([target, onDone = std::move(onDone)] {
      target->error = true;
      target->errorText = "no http or https address";
      target->done = true;
      if (onDone) onDone();
    });
    return;
  }
  worker_ = std::thread([target, url = std::move(url), timeoutMs, onDone = std::move(onDone)]() mutable {
    Result fetched = Fetch(url, timeoutMs);
    MainThreadQueue::Post([target, fetched = std::move(fetched), onDone = std::move(onDone)]() mutable {
      fetched.done = true;
      *target = std::move(fetched);
      if (onDone) onDone();
    });
  });
}

HttpGetRequest::~HttpGetRequest() {
  if (worker_.joinable()) worker_.join();
}

bool HttpGetRequest::IsDone() const {
  return result_->done;
}

bool HttpGetRequest::IsError() const {
  return result_->error;
}

long HttpGetRequest::Status() const {
  return result_->status;
}

const std::string& HttpGetRequest::Body() const {
  return result_->body;
}

const std::string& HttpGetRequest::ErrorText() const {
  return result_->errorText;
}

}  // namespace engine

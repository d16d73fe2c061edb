#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace engine {

// One HTTP exchange (GET, or POST of a body) made off the main thread; the result is handed over through
// the main-thread queue, so IsDone, the status and the body are read on the main thread only. Only http
// and https addresses are fetched (redirects too, at most a few); a body over the cap ends the transfer as
// an error; the time-out covers the whole exchange. Destroying an unfinished request aborts its transfer.
class HttpRequest {
 public:
  static constexpr long MAX_REDIRECTS = 3;

  struct Options {
    std::string url;
    bool post = false;
    std::string body;         // sent as is with a POST
    std::string contentType;  // the "Content-Type" header of a POST, when not empty
    long timeoutMs = 10000;
    std::size_t maxBodyBytes = 64 * 1024;
  };

  // `onDone` runs on the main thread once the result is in.
  explicit HttpRequest(Options options, std::function<void()> onDone = {});
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool IsDone() const;
  // A transport error, a time-out, a refused address, a body over the cap or a status outside 2xx.
  bool IsError() const;
  long Status() const;
  const std::string& Body() const;
  const std::string& ErrorText() const;

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
  std::thread worker_;
};

}  // namespace engine

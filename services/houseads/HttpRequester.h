#pragma once

#include <cstddef>
#include <string>

#include "core/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace QuorvelAdsManager {

struct HttpResponse {
  std::string address;
  bool result = false;  // neither an HTTP error status nor a network error (time-outs included)
};

struct HttpJsonResponse : HttpResponse {
  std::string data;
};

struct HttpRawBytesResponse : HttpResponse {
  std::string data;
};

class IHttpJsonReceiver {
 public:
  virtual ~IHttpJsonReceiver() = default;
  virtual void OnHttpJsonMessageReceived(HttpJsonResponse response) = 0;
};

class IHttpRawBytesReceiver {
 public:
  virtual ~IHttpRawBytesReceiver() = default;
  virtual void OnHttpRawBytesMessageReceived(HttpRawBytesResponse response) = 0;
};

// Every house-ads exchange goes through here. Transfers run off the main thread; the answer reaches its
// receiver on the main thread, and not at all when the receiver is gone by then.
class HttpRequester : public engine::Component {
 public:
  // Answers of the ad server are small; advertisement files and images are capped well below what a
  // device could hold in memory.
  static constexpr std::size_t MAX_JSON_BYTES = 64 * 1024;
  static constexpr std::size_t MAX_FILE_BYTES = 16 * 1024 * 1024;

  static HttpRequester* instance();

  void SendPostGetJsonRequest(IHttpJsonReceiver* sender, std::string url, std::string data, int timeout);
  void SendGetRawBytesRequest(IHttpRawBytesReceiver* sender, std::string url, int timeout);

  engine::Routine SendPostJsonRequestEnumerator(engine::Ref<IHttpJsonReceiver> sender, std::string url,
                                                std::string data, int timeout);
  engine::Routine SendRawBytesRequestEnumerator(engine::Ref<IHttpRawBytesReceiver> sender, std::string url,
                                                int timeout);

  // An empty text still sends one zero byte.
  static std::string CreateBodyData(const std::string& data);

  static void SendReceivedJsonMessage(IHttpJsonReceiver* receiver, HttpJsonResponse response);
  static void SendReceivedRawBytesMessage(IHttpRawBytesReceiver* receiver, HttpRawBytesResponse response);

 private:
  static const ClassWide<engine::Ref<HttpRequester>> instance_;
};

}  // namespace QuorvelAdsManager

#pragma once

#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/scene/Routine.h"
#include "services/promo/LittleRecords.h"

namespace engine {
class HttpRequest;
class UiSprite;
}  // namespace engine

namespace LittleRequester {

// One-shot exchanges of the promotion client: each request ends in exactly one answer to its receiver,
// with no retry.
class LittleHttpNetworkRequester : public Singleton<LittleHttpNetworkRequester> {
 public:
  static constexpr long TIMEOUT_MS = 5000;
  // What the simple web loader waits for an image before it gives up.
  static constexpr long IMAGE_TIMEOUT_MS = 10000;
  static constexpr std::size_t MAX_ANSWER_BYTES = 64 * 1024;
  static constexpr std::size_t MAX_IMAGE_BYTES = 8 * 1024 * 1024;

  void SendRequest(LittleRequest request);
  void DownloadSprite(LittleRequest request);

  static std::unique_ptr<engine::HttpRequest> CreateWebRequest(const std::string& url,
                                                               const std::string& data);
  static std::string CreateBodyData(const std::string& data);
  static LittleResponse CreateResponseFromWebRequest(const std::string& url,
                                                     const engine::HttpRequest& request);
  static LittleResponse CreateSpriteDownloadResponse(const LittleRequest& request,
                                                     std::shared_ptr<engine::UiSprite> texture);
  static void SendReceivedMessage(ILittleReceiver* receiver, LittleResponse response);
  static void ServerLog(const std::string& toShow);

 private:
  engine::Routine SendRequestEnumerator(LittleRequest request);
  engine::Routine DownloadSpriteEnumerator(LittleRequest request);
};

}  // namespace LittleRequester

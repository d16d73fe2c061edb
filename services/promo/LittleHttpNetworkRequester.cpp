/*
 * Runs each request as a routine that starts a transfer, waits for it to finish and hands one
 * LittleResponse to the receiver. SendRequest posts JSON and brings back text; DownloadSprite
 * fetches an image and brings back a decoded sprite. Failures take the same path, with result set
 * to false.
 */
#include "services/promo/LittleHttpNetworkRequester.h"

#include "engine/platform/HttpRequest.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiSprite.h"

namespace LittleRequester {

void LittleHttpNetworkRequester::SendRequest(LittleRequest request) {
  StartRoutine(SendRequestEnumerator(std::move(request)));
}

void LittleHttpNetworkRequester::DownloadSprite(LittleRequest request) {
  StartRoutine(DownloadSpriteEnumerator(std::move(request)));
}

std::unique_ptr<engine::HttpRequest> LittleHttpNetworkRequester::CreateWebRequest(const std::string& url,
                                                                                  const std::string& data) {
  engine::HttpRequest::Options options;
  options.url = url;
  options.post = true;
  options.body = CreateBodyData(data);
  options.contentType = "application/json";
  options.timeoutMs = TIMEOUT_MS;
  options.maxBodyBytes = MAX_ANSWER_BYTES;
  return std::make_unique<engine::HttpRequest>(std::move(options));
}

std::string LittleHttpNetworkRequester::CreateBodyData(const std::string& data) {
  // An empty body is sent as a single zero byte, so the posted length is never 0; "{}" goes out
  // unchanged as 2 bytes.
  return data.empty() ? std::string(1, '\0') : data;
}

LittleResponse LittleHttpNetworkRequester::CreateResponseFromWebRequest(const std::string& url,
                                                                        const engine::HttpRequest& request) {
  LittleResponse response;
  response.address = url;
  response.requestType = LittleRequestType::HttpRequest;
  response.result = !request.IsError();
  // On an error data stays empty, but a good answer may be empty too, so receivers must go by
  // result.
  if (response.result) response.data = request.Body();
  return response;
}

LittleResponse LittleHttpNetworkRequester::CreateSpriteDownloadResponse(
    const LittleRequest& request, std::shared_ptr<engine::UiSprite> texture) {
  LittleResponse response;
  response.requestType = LittleRequestType::SpriteDownloadRequest;
  response.address = request.address;
  // Must be read before the move below, which leaves texture null. A null texture covers both a
  // failed transfer and bytes that did not decode.
  response.result = texture != nullptr;
  response.sprite = std::move(texture);
  return response;
}

void LittleHttpNetworkRequester::SendReceivedMessage(ILittleReceiver* receiver, LittleResponse response) {
  // The pointer is null once the receiver is gone, and the response is then dropped.
  if (receiver) receiver->OnMessageReceived(std::move(response));
}

void LittleHttpNetworkRequester::ServerLog(const std::string& toShow) {
  engine::Log::Info("LittleServerRequester: " + toShow);
}

// The request is taken by value so that the coroutine owns it across the wait; a reference could
// outlive the caller's object.
engine::Routine LittleHttpNetworkRequester::SendRequestEnumerator(LittleRequest request) {
  std::unique_ptr<engine::HttpRequest> web = CreateWebRequest(request.address, request.data);
  // The condition borrows a plain pointer, while web stays in the coroutine frame and keeps the
  // transfer alive until the wait ends.
  const engine::HttpRequest* pending = web.get();
  co_await engine::WaitUntil([pending] { return pending->IsDone(); });
  // The sender is looked up only now, after the wait, so a receiver destroyed in the meantime is
  // noticed.
  SendReceivedMessage(request.sender.Get(), CreateResponseFromWebRequest(request.address, *web));
}

engine::Routine LittleHttpNetworkRequester::DownloadSpriteEnumerator(LittleRequest request) {
  std::shared_ptr<engine::UiSprite> texture;
  engine::HttpRequest::Options options;
  options.url = request.address;
  options.timeoutMs = IMAGE_TIMEOUT_MS;
  options.maxBodyBytes = MAX_IMAGE_BYTES;
  auto web = std::make_unique<engine::HttpRequest>(std::move(options));
  const engine::HttpRequest* pending = web.get();
  co_await engine::WaitUntil([pending] { return pending->IsDone(); });
  // Bytes that are not a picture are a failed download, like a transport error.
  if (!web->IsError()) texture = engine::UiSprite::Decode(web->Body(), request.address);
  // Frees the downloaded bytes, up to 8 MB, before the receiver's code runs. It has to come after
  // Decode, which reads them.
  web.reset();
  SendReceivedMessage(request.sender.Get(), CreateSpriteDownloadResponse(request, std::move(texture)));
}

}  // namespace LittleRequester

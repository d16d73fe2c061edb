/*
 * Runs HTTP exchanges as routines on a shared component: a Send call starts a routine, which fills
 * in the request, waits until it is done and hands a response to the receiver. A failed exchange
 * is delivered too, with result false and data empty, so a receiver has to check result before
 * using the data.
 */
#include "services/houseads/HttpRequester.h"

#include <memory>

#include "engine/platform/HttpRequest.h"
#include "services/houseads/ManagerInstance.h"

namespace QuorvelAdsManager {

const ClassWide<engine::Ref<HttpRequester>> HttpRequester::instance_;

namespace {

// Turns seconds into milliseconds, with one second as the floor: 5 gives 5000, while 0 and -3 both
// give 1000.
long TimeoutMs(int seconds) {
  return seconds > 0 ? static_cast<long>(seconds) * 1000L : 1000L;
}

}  // namespace

HttpRequester* HttpRequester::instance() {
  return FindOrCreateInstance(instance_, "HttpRequester");
}

void HttpRequester::SendPostGetJsonRequest(IHttpJsonReceiver* sender, std::string url, std::string data,
                                           int timeout) {
  // The raw pointer goes into a Ref before the routine starts, so the routine can find out later
  // that the receiver is gone.
  StartRoutine(SendPostJsonRequestEnumerator(engine::Ref<IHttpJsonReceiver>(sender), std::move(url),
                                             std::move(data), timeout));
}

void HttpRequester::SendGetRawBytesRequest(IHttpRawBytesReceiver* sender, std::string url, int timeout) {
  StartRoutine(
      SendRawBytesRequestEnumerator(engine::Ref<IHttpRawBytesReceiver>(sender), std::move(url), timeout));
}

std::string HttpRequester::CreateBodyData(const std::string& data) {
  // The count constructor is needed here, since converting the literal "\0" would give an empty
  // string.
  return data.empty() ? std::string(1, '\0') : data;
}

// The texts are taken by value because the routine outlives the call that started it; references
// could dangle after the first wait.
engine::Routine HttpRequester::SendPostJsonRequestEnumerator(engine::Ref<IHttpJsonReceiver> sender,
                                                             std::string url, std::string data, int timeout) {
  engine::HttpRequest::Options options;
  // Copied, not moved, because url is needed again for the response's address.
  options.url = url;
  options.post = true;
  options.body = CreateBodyData(data);
  options.contentType = "application/json";
  options.timeoutMs = TimeoutMs(timeout);
  options.maxBodyBytes = MAX_JSON_BYTES;
  auto request = std::make_unique<engine::HttpRequest>(std::move(options));
  // The routine keeps owning the request across the wait, so this plain pointer stays valid in the
  // lambda.
  const engine::HttpRequest* pending = request.get();
  co_await engine::WaitUntil([pending] { return pending->IsDone(); });
  HttpJsonResponse response;
  response.address = url;
  response.result = !request->IsError();
  // The body is passed on only on success, so the text of an error page never reaches the receiver
  // as data.
  if (response.result) response.data = request->Body();
  SendReceivedJsonMessage(sender.Get(), std::move(response));
}

engine::Routine HttpRequester::SendRawBytesRequestEnumerator(engine::Ref<IHttpRawBytesReceiver> sender,
                                                             std::string url, int timeout) {
  engine::HttpRequest::Options options;
  options.url = url;
  options.timeoutMs = TimeoutMs(timeout);
  options.maxBodyBytes = MAX_FILE_BYTES;
  auto request = std::make_unique<engine::HttpRequest>(std::move(options));
  const engine::HttpRequest* pending = request.get();
  co_await engine::WaitUntil([pending] { return pending->IsDone(); });
  HttpRawBytesResponse response;
  response.address = url;
  response.result = !request->IsError();
  if (response.result) response.data = request->Body();
  SendReceivedRawBytesMessage(sender.Get(), std::move(response));
}

void HttpRequester::SendReceivedJsonMessage(IHttpJsonReceiver* receiver, HttpJsonResponse response) {
  if (receiver) receiver->OnHttpJsonMessageReceived(std::move(response));
}

void HttpRequester::SendReceivedRawBytesMessage(IHttpRawBytesReceiver* receiver,
                                                HttpRawBytesResponse response) {
  if (receiver) receiver->OnHttpRawBytesMessageReceived(std::move(response));
}

}  // namespace QuorvelAdsManager

/*
 * Carries out one advertisement request in two stages: a JSON post for the description, then a get
 * for the file it names. SendRequest starts the first stage, OnHttpJsonMessageReceived checks the
 * answer and starts the second, and OnHttpRawBytesMessageReceived delivers both parts together. A
 * failure in either stage goes through StartRetry, which drops what was received and begins again
 * with the JSON post. Delivery, a "no advertisement" answer and an unsupported type all end in
 * DestroyThisObject.
 */
#include "services/houseads/HouseAdRequest.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSprite.h"
#include "services/houseads/AdsCaching.h"

namespace QuorvelAdsManager {

namespace {

// Types 1 to 3 must decode as a picture before delivery; for other types, such as 5, the file only
// has to be non-empty.
bool IsImageType(int adType) {
  return adType >= 1 && adType <= 3;
}

}  // namespace

void HouseAdRequest::SetRequestDataAndSend(std::string newHttp, std::uint64_t newRequestId,
                                           std::shared_ptr<ReceiveWebResponseEvent> receiveEvent,
                                           HouseAdRequestDTO request,
                                           std::shared_ptr<DeleteRequestEvent> deleteEvent) {
  http = std::move(newHttp);
  requestId = newRequestId;
  receiveWebResponseEvent = std::move(receiveEvent);
  houseAdRequestDTO = std::move(request);
  deleteRequestEvent = std::move(deleteEvent);
  httpRequester = engine::Ref<HttpRequester>(HttpRequester::instance());
  currentWaitTimeForNextTry = minWaitTimeForNextTry;
  jsonHouseAdRequestDTO = ToJson(houseAdRequestDTO);
  // Any earlier wait is stopped before isSend is cleared, otherwise it could wake and send
  // alongside the new request.
  StopAllRoutines();
  waiting = {};
  isSend = false;
  SendRequest();
}

HttpRequester* HouseAdRequest::Requester() {
  if (!httpRequester) httpRequester = engine::Ref<HttpRequester>(HttpRequester::instance());
  return httpRequester.Get();
}

void HouseAdRequest::SendRequest() {
  if (isSend) return;
  isSend = true;
  if (HttpRequester* requester = Requester())
    requester->SendPostGetJsonRequest(this, http, jsonHouseAdRequestDTO, timeoutRequestForAdData);
}

void HouseAdRequest::ResetWaitTime() {
  currentWaitTimeForNextTry = minWaitTimeForNextTry;
  // With an exchange under way, resetting the wait is enough. Only a running wait is broken off,
  // and it is stopped before sending so that it cannot send too.
  if (isSend || !IsRoutineRunning(waiting)) return;
  StopRoutine(waiting);
  waiting = {};
  ResetDownloadStatus();
  SendRequest();
}

void HouseAdRequest::ResetDownloadStatus() {
  recivedAdData.reset();
  urlData.reset();
  url2Data.reset();
}

std::optional<HouseAdResponseDTO> HouseAdRequest::ValidateFirstResponse(const HttpJsonResponse& response) {
  if (!response.result) return std::nullopt;
  auto answer = FromJson<HouseAdResponseDTO>(response.data);
  if (!answer) return std::nullopt;
  // An adId of -1 is a valid answer meaning there is nothing to show, so the other fields are not
  // checked and no retry follows.
  if (answer->adId == -1) return answer;
  // An answer with adId 5 and adType 2 but no clickUrl is refused here and leads to a retry.
  if (answer->adId == 0 || answer->adType == 0 || answer->url.empty() || answer->clickUrl.empty())
    return std::nullopt;
  // The file is fetched from this address: nothing but the web.
  if (!IsWebLink(answer->url)) return std::nullopt;
  if (answer->adType != static_cast<int>(AdType::VideoAndGame)) return answer;
  if (answer->url2.empty() || answer->clickUrl2.empty()) return std::nullopt;
  return answer;
}

bool HouseAdRequest::IsAdTypeSupported(int adType) {
  return std::find(supportedAdTypes.begin(), supportedAdTypes.end(), adType) != supportedAdTypes.end();
}

void HouseAdRequest::OnHttpJsonMessageReceived(HttpJsonResponse response) {
  if (destroyed) return;
  recivedAdData = ValidateFirstResponse(response);
  if (!recivedAdData) {
    StartRetry();
    return;
  }
  if (recivedAdData->adId == -1) {
    // Listeners are told of this case too, with an empty file; they must look at adId before using
    // the data.
    if (receiveWebResponseEvent)
      receiveWebResponseEvent->Invoke(houseAdRequestDTO, *recivedAdData, std::string(), std::nullopt);
    DestroyThisObject("no advertisement");
    return;
  }
  // Asking again would not make the type supported, so a type such as 9 ends the request without a
  // retry and without raising the receive event.
  if (!IsAdTypeSupported(recivedAdData->adType)) {
    DestroyThisObject("unsupported type");
    return;
  }
  // isSend is still true during this download, so neither SendRequest nor ResetWaitTime can start
  // a second exchange.
  if (HttpRequester* requester = Requester())
    requester->SendGetRawBytesRequest(this, recivedAdData->url, timeoutRequestForDownloadUrlData);
}

void HouseAdRequest::OnHttpRawBytesMessageReceived(HttpRawBytesResponse response) {
  // Without an accepted answer there is no type to judge the bytes by and nothing to deliver them
  // with.
  if (destroyed || !recivedAdData) return;
  // A picture that does not decode would show as nothing: the answer is as bad as a failed download.
  const bool usable = response.result && !response.data.empty() &&
                      (!IsImageType(recivedAdData->adType) || engine::UiSprite::Decode(response.data));
  if (!usable) {
    StartRetry();
    return;
  }
  urlData = std::move(response.data);
  if (receiveWebResponseEvent)
    receiveWebResponseEvent->Invoke(houseAdRequestDTO, *recivedAdData, *urlData, std::nullopt);
  DestroyThisObject("received");
}

// The handle is kept so that ResetWaitTime can stop the wait.
void HouseAdRequest::StartRetry() {
  waiting = StartRoutine(WaitTimeForNextTry());
}

engine::Routine HouseAdRequest::WaitTimeForNextTry() {
  // The old answer is dropped because the next try asks for a new one, which may name another
  // file.
  ResetDownloadStatus();
  isSend = false;
  co_await engine::WaitRealtime(static_cast<float>(currentWaitTimeForNextTry));
  // Waits grow 2, 7, 12 and so on, capped at maxWaitForNextTry.
  currentWaitTimeForNextTry =
      std::min(maxWaitForNextTry, currentWaitTimeForNextTry + increaseWaitTimeForNextTry);
  SendRequest();
}

void HouseAdRequest::DestroyThisObject(const std::string& /*reason*/) {
  if (destroyed) return;
  // Set first, so a repeated call or a late answer finds the request finished. The delete event
  // then goes out while the object still exists.
  destroyed = true;
  if (deleteRequestEvent) deleteRequestEvent->Invoke(requestId);
  GetScene().Destroy(&Object());
}

}  // namespace QuorvelAdsManager

/*
 * Declares a component that obtains one advertisement and its file over HTTP and then removes
 * itself. The owner attaches it to an object, calls SetRequestDataAndSend and hears the outcome
 * through two shared events, one for the result and one for the removal. The requester calls back
 * through the two receiver interfaces, the JSON one before the raw bytes one. In between, isSend
 * and waiting tell whether an exchange or a pause is running.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Observable.h"
#include "services/houseads/HouseAdsRecords.h"
#include "services/houseads/HttpRequester.h"

namespace QuorvelAdsManager {

// (request, answer, main file, second file)
using ReceiveWebResponseEvent =
    Observable::Event<HouseAdRequestDTO, HouseAdResponseDTO, std::string, std::optional<std::string>>;
using DeleteRequestEvent = Observable::Event<std::uint64_t>;

// One GetAd exchange for one placement: the answer, then its file, retried as a whole until both are valid.
class HouseAdRequest : public engine::Component, public IHttpJsonReceiver, public IHttpRawBytesReceiver {
 public:
  int timeoutRequestForAdData = 10;
  int timeoutRequestForDownloadUrlData = 10;
  int timeoutRequestForDownloadUrl2Data = 10;
  int minWaitTimeForNextTry = 2;
  int maxWaitForNextTry = 3600;
  int increaseWaitTimeForNextTry = 5;
  int currentWaitTimeForNextTry = 0;
  // A type outside this list ends the request without a result.
  static constexpr std::array<int, 7> supportedAdTypes{1, 2, 3, 4, 5, 6, 7};

  void SetRequestDataAndSend(std::string http, std::uint64_t requestId,
                             std::shared_ptr<ReceiveWebResponseEvent> receiveWebResponseEvent,
                             HouseAdRequestDTO houseAdRequestDTO,
                             std::shared_ptr<DeleteRequestEvent> deleteRequestEvent);
  void SendRequest();
  // Returns the wait to its minimum and, if a wait is running, sends at once.
  void ResetWaitTime();
  void ResetDownloadStatus();
  // Returns nullopt for an answer that should be retried. It is static and uses nothing but the
  // response.
  static std::optional<HouseAdResponseDTO> ValidateFirstResponse(const HttpJsonResponse& response);
  static bool IsAdTypeSupported(int adType);
  void OnHttpJsonMessageReceived(HttpJsonResponse response) override;
  void OnHttpRawBytesMessageReceived(HttpRawBytesResponse response) override;
  void DestroyThisObject(const std::string& reason);

  const std::string& GetHttp() const { return http; }
  std::uint64_t GetRequestId() const { return requestId; }
  const std::shared_ptr<ReceiveWebResponseEvent>& GetReceiveWebResponseEvent() const {
    return receiveWebResponseEvent;
  }
  const HouseAdRequestDTO& GetHouseAdRequestDTO() const { return houseAdRequestDTO; }
  bool IsSend() const { return isSend; }
  bool IsWaiting() const { return IsRoutineRunning(waiting); }

 private:
  engine::Routine WaitTimeForNextTry();
  void StartRetry();
  HttpRequester* Requester();

  std::string http;
  // Chosen by the caller and handed back through the delete event, so the owner can find the entry
  // to drop.
  std::uint64_t requestId = 0;
  std::shared_ptr<ReceiveWebResponseEvent> receiveWebResponseEvent;
  HouseAdRequestDTO houseAdRequestDTO;
  std::shared_ptr<DeleteRequestEvent> deleteRequestEvent;
  // The request body, built once and reused by every retry.
  std::string jsonHouseAdRequestDTO;
  bool isSend = false;
  bool destroyed = false;
  engine::Ref<HttpRequester> httpRequester;
  // Set between an accepted answer and the end of the try; the file callback ignores bytes while
  // it is empty.
  std::optional<HouseAdResponseDTO> recivedAdData;
  std::optional<std::string> urlData;
  std::optional<std::string> url2Data;
  engine::RoutineHandle waiting;
};

}  // namespace QuorvelAdsManager

/*
 * Drives one HTTP exchange from the first send to an accepted answer. SetRequestDataAndSend must
 * come first, as it stores the address, input and events that sending relies on. A JSON or bytes
 * subclass then sends through HttpRequester, receives the answer through its receiver interface
 * and passes it to OnHttpMessageReceived. A rejected answer starts WaitTimeForNextTry, which sends
 * again; an accepted one goes to the receive event, after which the object removes itself.
 * isSend_, waiting_ and destroyed_ keep these steps from overlapping.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Observable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "services/houseads/HouseAdsRecords.h"
#include "services/houseads/HttpRequester.h"

namespace QuorvelAdsManager {

// A request that must eventually succeed: it retries after a growing real-time wait until its answer is
// valid, hands the result on once and removes its own object.
template <class I, class O>
class GenericDownloader : public engine::Component {
 public:
  using ReceiveGenericDownloaderEvent = Observable::Event<I, O>;
  using DeleteGenericDownloaderEvent = Observable::Event<std::uint64_t>;
  using Validation = std::function<std::optional<O>(O)>;

  int timeoutRequest = 10;
  // With these values the waits run 2, 7, 12 and so on up to 3597, then stay at 3600, because 3602
  // is cut to the maximum.
  int minWaitTimeForNextTry = 2;
  int maxWaitForNextTry = 3600;
  int increaseWaitTimeForNextTry = 5;
  int currentWaitTimeForNextTry = 0;

  void SetRequestDataAndSend(std::string http, std::uint64_t requestId, std::optional<I> inputDTO,
                             std::shared_ptr<ReceiveGenericDownloaderEvent> receiveEvent,
                             std::shared_ptr<DeleteGenericDownloaderEvent> deleteEvent,
                             Validation validateOutputDTOObjectMethod) {
    http_ = std::move(http);
    requestId_ = requestId;
    inputDTO_ = std::move(inputDTO);
    receiveGenericDownloaderEvent_ = std::move(receiveEvent);
    deleteGenericDownloaderEvent_ = std::move(deleteEvent);
    validateOutputObjectMethod_ = std::move(validateOutputDTOObjectMethod);
    httpRequester_ = engine::Ref<HttpRequester>(HttpRequester::instance());
    currentWaitTimeForNextTry = minWaitTimeForNextTry;
    // Serialised once here, so retries send the same text again.
    if (inputDTO_) jsonInputDTO_ = ToJson(*inputDTO_);
    // An old wait must end before isSend_ is cleared, or it would wake later and try to send as
    // well.
    StopAllRoutines();
    waiting_ = {};
    isSend_ = false;
    SendRequest();
  }

  // isSend_ stays true until a rejected answer leads to the wait, so a second call during an
  // exchange does nothing.
  void SendRequest() {
    if (isSend_) return;
    isSend_ = true;
    SendRequestToHttpRequester();
  }

  // Lets a caller cut a long wait short. While a request is under way just the next wait becomes
  // the minimum again; during a wait, the routine is stopped first so that it cannot send a second
  // time.
  void ResetWaitTime() {
    currentWaitTimeForNextTry = minWaitTimeForNextTry;
    if (isSend_ || !IsRoutineRunning(waiting_)) return;
    StopRoutine(waiting_);
    waiting_ = {};
    outputDTO_.reset();
    SendRequest();
  }

  void ResetDownloadStatus() { outputDTO_.reset(); }

  // The flag is set before the event is raised, so a listener that calls back in here returns at
  // once. Listeners hear of the id while the object still exists and can drop their reference to
  // it.
  void DestroyThisObject(const std::string& /*reason*/) {
    if (destroyed_) return;
    destroyed_ = true;
    if (deleteGenericDownloaderEvent_) deleteGenericDownloaderEvent_->Invoke(requestId_);
    GetScene().Destroy(&Object());
  }

  const std::string& GetHttp() const { return http_; }
  std::uint64_t GetRequestId() const { return requestId_; }
  const std::optional<I>& GetInputDTO() const { return inputDTO_; }
  bool IsSend() const { return isSend_; }
  bool IsWaiting() const { return IsRoutineRunning(waiting_); }

 protected:
  virtual std::optional<O> ValidateResponse(const HttpResponse& response) = 0;
  virtual void SendRequestToHttpRequester() = 0;

  // The validator may replace the output as well as refuse it, since what it returns is what gets
  // delivered. Without one the output is accepted unchanged.
  std::optional<O> Validated(O output) const {
    if (validateOutputObjectMethod_) return validateOutputObjectMethod_(std::move(output));
    return output;
  }

  void OnHttpMessageReceived(const HttpResponse& response) {
    // An answer can still arrive after removal was requested; it must not deliver a second result
    // or start a new wait.
    if (destroyed_) return;
    outputDTO_ = ValidateResponse(response);
    if (!outputDTO_) {
      waiting_ = StartRoutine(WaitTimeForNextTry());
      return;
    }
    // The input goes out with the result, so a listener shared by several requests can tell which
    // one it belongs to. With no input set, the event is not raised.
    if (receiveGenericDownloaderEvent_ && inputDTO_)
      receiveGenericDownloaderEvent_->Invoke(*inputDTO_, *outputDTO_);
    DestroyThisObject("received");
  }

  engine::Routine WaitTimeForNextTry() {
    outputDTO_.reset();
    isSend_ = false;
    co_await engine::WaitRealtime(static_cast<float>(currentWaitTimeForNextTry));
    // Raised after the wait, so the first retry uses the minimum and the next one the longer time.
    currentWaitTimeForNextTry =
        std::min(maxWaitForNextTry, currentWaitTimeForNextTry + increaseWaitTimeForNextTry);
    SendRequest();
  }

  // Looks the requester up again if the stored reference has become empty. The result can still be
  // null, so callers check it.
  HttpRequester* Requester() {
    if (!httpRequester_) httpRequester_ = engine::Ref<HttpRequester>(HttpRequester::instance());
    return httpRequester_.Get();
  }

  std::string http_;
  std::string jsonInputDTO_;

 private:
  std::uint64_t requestId_ = 0;
  bool isSend_ = false;
  bool destroyed_ = false;
  engine::Ref<HttpRequester> httpRequester_;
  std::shared_ptr<ReceiveGenericDownloaderEvent> receiveGenericDownloaderEvent_;
  std::shared_ptr<DeleteGenericDownloaderEvent> deleteGenericDownloaderEvent_;
  std::optional<I> inputDTO_;
  std::optional<O> outputDTO_;
  Validation validateOutputObjectMethod_;
  engine::RoutineHandle waiting_;
};

// Posts the serialised input and parses the JSON answer into O. A failed transfer, unparsable text
// and a refusal by the validator all end as nullopt, which the base class treats as a reason to
// retry.
template <class I, class O>
class GenericDownloaderJson : public GenericDownloader<I, O>, public IHttpJsonReceiver {
 public:
  void OnHttpJsonMessageReceived(HttpJsonResponse response) override {
    this->OnHttpMessageReceived(response);
  }

 protected:
  std::optional<O> ValidateResponse(const HttpResponse& response) override {
    if (!response.result) return std::nullopt;
    // The downcast holds because OnHttpJsonMessageReceived is what feeds this class its responses.
    auto parsed = FromJson<O>(static_cast<const HttpJsonResponse&>(response).data);
    if (!parsed) return std::nullopt;
    return this->Validated(std::move(*parsed));
  }
  void SendRequestToHttpRequester() override {
    if (HttpRequester* requester = this->Requester())
      requester->SendPostGetJsonRequest(this, this->http_, this->jsonInputDTO_, this->timeoutRequest);
  }
};

// Fetches a raw file with a plain get. The input is not sent; it only travels to the receive event
// to say what the bytes are for. O must be default constructible and have a bytes member.
template <class I, class O>
class GenericDownloaderBytes : public GenericDownloader<I, O>, public IHttpRawBytesReceiver {
 public:
  void OnHttpRawBytesMessageReceived(HttpRawBytesResponse response) override {
    this->OnHttpMessageReceived(response);
  }

 protected:
  std::optional<O> ValidateResponse(const HttpResponse& response) override {
    const auto& raw = static_cast<const HttpRawBytesResponse&>(response);
    // An empty body counts as a failure even when the transfer succeeded.
    if (!raw.result || raw.data.empty()) return std::nullopt;
    O output;
    output.bytes = raw.data;
    return this->Validated(std::move(output));
  }
  void SendRequestToHttpRequester() override {
    if (HttpRequester* requester = this->Requester())
      requester->SendGetRawBytesRequest(this, this->http_, this->timeoutRequest);
  }
};

class GenericDownloaderJsonWithTypeHouseAdsCachingSpritesManager
    : public GenericDownloaderJson<BasicRequestDTO, HouseAdsCachingSpritesManagerResponseDTO> {};
class GenericDownloaderBytesWithTypeHouseAdsCachingSpritesManager
    : public GenericDownloaderBytes<HouseAdsCachingSpritesManagerBytesRequestDTO, OutputBytesDTO> {};
class DownloadAllPlacements : public GenericDownloaderJson<BasicRequestDTO, GetAllPlacementsResponse> {};

}  // namespace QuorvelAdsManager

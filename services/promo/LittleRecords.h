/*
 * Records exchanged between the promotion client and its callers: a request names its receiver,
 * and the response comes back through ILittleReceiver.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Handle.h"

namespace engine {
class UiSprite;
}

namespace LittleRequester {

enum class LittleRequestType { HttpRequest = 0, SpriteDownloadRequest = 1, GetServerTime = 2 };

// Text answers fill data and image answers fill sprite; address repeats the request's, so a
// receiver can tell its answers apart.
struct LittleResponse {
  std::string address;
  std::string data;
  std::shared_ptr<engine::UiSprite> sprite;
  bool result = false;
  LittleRequestType requestType = LittleRequestType::HttpRequest;
};

class ILittleReceiver {
 public:
  virtual ~ILittleReceiver() = default;
  virtual void OnMessageReceived(LittleResponse response) = 0;
};

struct LittleRequest {
  std::string address;
  std::string data;
  // A weak handle: a receiver gone before its answer arrives hears nothing.
  engine::Ref<ILittleReceiver> sender;
};

}  // namespace LittleRequester

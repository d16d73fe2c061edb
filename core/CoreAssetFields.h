#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/data/FieldCodec.h"
#include "engine/ui/UiSprite.h"

// Designer fields that name a sound or an interface picture by its resource path ("Sounds/Click").
// The engine's audio and interface types keep their assets as shared pointers, so templates give the
// path and the field loads it; a missing asset leaves the field empty (the loaders log it).
namespace engine {

template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
  static bool Read(const OrderedJson& j, std::shared_ptr<AudioClip>& v, const ReadContext&) {
    if (j.is_null()) {
      v.reset();
      return true;
    }
    if (!j.is_string()) return false;
    v = AudioClip::Load(j.get<std::string>());
    return true;
  }
  static OrderedJson Write(const std::shared_ptr<AudioClip>&) { return nullptr; }
};

template <>
struct FieldCodec<std::shared_ptr<UiSprite>> {
  static bool Read(const OrderedJson& j, std::shared_ptr<UiSprite>& v, const ReadContext&) {
    if (j.is_null()) {
      v.reset();
      return true;
    }
    if (!j.is_string()) return false;
    v = UiSprite::Load(j.get<std::string>());
    return true;
  }
  static OrderedJson Write(const std::shared_ptr<UiSprite>&) { return nullptr; }
};

}  // namespace engine

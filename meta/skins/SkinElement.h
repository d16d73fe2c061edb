#pragma once

#include "engine/scene/Component.h"

namespace Skins {

class ISkinSetter;
struct SkinAtlas;

// One dressed part of a character; the setter on the same object does the swapping.
class SkinElement : public engine::Component {
 public:
  void OnCreate() override;
  void Set(const SkinAtlas& atlas);

 private:
  // Found again on every use: a raw pointer must not outlive the component it names.
  ISkinSetter* Setter() const;
};

}  // namespace Skins

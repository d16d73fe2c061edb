#pragma once

namespace Skins {

struct SkinAtlas;

// What a skin element hands the atlas to: the part of the body that swaps its meshes.
class ISkinSetter {
 public:
  virtual ~ISkinSetter() = default;
  virtual void Set(const SkinAtlas& atlas) = 0;
};

}  // namespace Skins

#pragma once

#include <string_view>
#include <vector>

#include "engine/render/SpriteMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

// An ordered list of sprite meshes that one part of a sprite mesh steps through; the animator picks the
// frame ("frame" curves). The part showing a frame is the one named like any of the frames, so a frame
// swap or a skin never loses track of it. Each instance owns its list: a skin dressing one character's
// frames leaves every other character's alone.
class SpriteMeshAnimation : public Component {
 public:
  std::vector<SpriteMeshPart> frames;
  Ref<SpriteMesh> spriteMesh;  // the renderer showing the frames; its own object's when not set

  void OnCreate() override;

  bool HasFrame(std::string_view name) const;
  // The index of the frame the renderer shows, or -1 when it shows none of them.
  int CurrentFrame() const;
  // The renderer's frame part becomes frame `index` (clamped to the list): name, look and placement.
  void SetFrame(int index);

 private:
  SpriteMeshPart* ShownPart() const;
  bool warned_ = false;
};

}  // namespace engine

/*
 * Steps one part of a sprite mesh through a list of frames, keeping no index of its own. The
 * current frame is worked out from the name of the part on show, and SetFrame copies the frame's
 * name along with the rest, so the next lookup finds the same part again.
 */
#include "engine/render/SpriteMeshAnimation.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

void SpriteMeshAnimation::OnCreate() {
  if (!spriteMesh.Get()) spriteMesh = GetComponent<SpriteMesh>();
}

bool SpriteMeshAnimation::HasFrame(std::string_view name) const {
  return std::any_of(frames.begin(), frames.end(), [&](const SpriteMeshPart& f) { return f.name == name; });
}

SpriteMeshPart* SpriteMeshAnimation::ShownPart() const {
  SpriteMesh* mesh = spriteMesh.Get();
  if (!mesh) return nullptr;
  for (SpriteMeshPart& p : mesh->parts)
    if (HasFrame(p.name)) return &p;
  return nullptr;
}

int SpriteMeshAnimation::CurrentFrame() const {
  const SpriteMeshPart* shown = ShownPart();
  if (!shown) return -1;
  for (std::size_t i = 0; i < frames.size(); ++i)
    if (frames[i].name == shown->name) return static_cast<int>(i);
  return -1;
}

void SpriteMeshAnimation::SetFrame(int index) {
  // Has to come before the clamp below, whose upper bound would be -1 for an empty list.
  if (frames.empty()) return;
  SpriteMeshPart* shown = ShownPart();
  if (!shown) {
    if (!warned_)
      Log::Warning("the sprite mesh on \"" + Object().Name() + "\" shows none of its animation's frames");
    warned_ = true;
    return;
  }
  // With three frames, index 7 gives frame 2 and -1 gives frame 0.
  const SpriteMeshPart& frame =
      frames[static_cast<std::size_t>(std::clamp(index, 0, int(frames.size()) - 1))];
  // Posed every frame: the copy is made only when something changes.
  if (*shown != frame) *shown = frame;
}

}  // namespace engine

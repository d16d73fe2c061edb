#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/UiMath.h"

struct SDL_Texture;

namespace engine {

// Shows a texture made elsewhere (a render texture of a second camera, a video frame). The texture is
// not owned. The UV rectangle may leave 0..1: the texture repeats.
class RawImage : public Graphic {
 public:
  SDL_Texture* texture = nullptr;
  UiRect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

  void Draw(const UiDrawContext& ctx) override;
};

}  // namespace engine

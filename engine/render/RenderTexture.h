#pragma once

#include <cstdint>
#include <vector>

struct SDL_Texture;

namespace engine {

// An off-screen picture a camera draws into (`Camera::targetTexture`) and an interface image shows.
class RenderTexture {
 public:
  RenderTexture(int width, int height);
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;
  ~RenderTexture();

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The SDL target on the current renderer, made on first use; null without a renderer.
  SDL_Texture* Texture();
  // Replaces the whole picture with pixels made elsewhere (a video frame): Width() x Height() pixels of
  // bytes R, G, B, A, `pitch` bytes a row. False without a renderer.
  bool Upload(const std::uint8_t* rgba, int pitch);

 private:
  int width_;
  int height_;
  SDL_Texture* texture_ = nullptr;  // owned by the renderer of `generation_`
  std::uint32_t generation_ = 0;
  std::vector<std::uint8_t> converted_;
};

}  // namespace engine

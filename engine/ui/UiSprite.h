#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/FieldCodec.h"
#include "engine/ui/UiDraw.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// A picture for interface images and inline text sprites: pixels kept in memory, turned into a texture
// for whichever renderer draws it.
class UiSprite {
 public:
  explicit UiSprite(SDL_Surface* surface, std::string name = {});  // takes the surface
  ~UiSprite();
  UiSprite(const UiSprite&) = delete;
  UiSprite& operator=(const UiSprite&) = delete;

  // A PNG under data/Resources by path, extension left off; nothing (and an error line) when absent.
  static std::shared_ptr<UiSprite> Load(std::string_view resourcePath);
  // A picture from encoded bytes (PNG and the other formats SDL_image reads); nothing when they do not
  // decode or give an empty picture.
  static std::shared_ptr<UiSprite> Decode(std::string_view bytes, std::string name = {});
  // The look of that name, as world sprites name it (a picture, or a flat shape drawn at the look's
  // pixels per unit), shared while in use; nothing when no look has the name.
  static std::shared_ptr<UiSprite> Named(std::string_view lookName);
  // Flat shapes drawn by code, white, so that an image's colour tints them.
  static std::shared_ptr<UiSprite> Circle(int diameter);
  static std::shared_ptr<UiSprite> RoundedBox(int width, int height, int radius);

  const std::string& Name() const { return name_; }
  int Width() const;
  int Height() const;
  SDL_Surface* Surface() const { return surface_; }
  SDL_Texture* Texture(SDL_Renderer* renderer);
  // Rows known to be opaque white across the whole width; none unless the sprite was drawn by code.
  UiDraw::OpaqueRows Opaque() const { return opaque_; }
  void SetOpaque(UiDraw::OpaqueRows rows) { opaque_ = rows; }

 private:
  SDL_Surface* surface_ = nullptr;
  std::string name_;
  SDL_Renderer* textureOwner_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  UiDraw::OpaqueRows opaque_;
};

// A sprite in a template is the name of a look ("RoundedPanel", "UI/Coin").
template <>
struct FieldCodec<std::shared_ptr<UiSprite>> {
  static bool Read(const OrderedJson& j, std::shared_ptr<UiSprite>& v, const ReadContext& ctx);
  static void Write(const std::shared_ptr<UiSprite>& v, OrderedJson& out);
};

// Frees a texture only while the renderer that made it still stands (its own teardown frees the rest).
void ReleaseUiTexture(SDL_Renderer* owner, SDL_Texture*& texture);

}  // namespace engine

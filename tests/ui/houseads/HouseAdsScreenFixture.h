#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "services/houseads/HouseAdsRegistration.h"
#include "ui/UiRegistration.h"

namespace houseadstest {

// Points the data at the shipped folder with every screen component registered; gives the root to put back.
inline std::filesystem::path UseShippedScreens() {
  std::filesystem::path previousRoot = engine::Resources::DataRoot();
  engine::Resources::SetDataRoot(std::filesystem::path(TS_SOURCE_DIR) / "data");
  auto& registry = engine::ComponentRegistry::Instance();
  engine::RegisterEngineComponents(registry);
  RegisterHouseAdsComponents(registry);
  RegisterScreenComponents(registry);
  engine::InstallDataLayer();
  return previousRoot;
}

// The screens go before the data root they were built from.
inline void ClearScreens(engine::Scene& scene, const std::filesystem::path& previousRoot) {
  for (engine::GameObject* root : std::vector<engine::GameObject*>(scene.Roots())) scene.DestroyNow(root);
  engine::Resources::SetDataRoot(previousRoot);
}

// The PNG bytes of a picture a test drew; the surface is freed.
inline std::string EncodePng(SDL_Surface* surface) {
  std::vector<char> buffer(static_cast<std::size_t>(surface->w * surface->h * 4 + 4096));
  SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  IMG_SavePNG_RW(surface, out, 0);
  const auto size = static_cast<std::size_t>(SDL_RWtell(out));
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  return std::string(buffer.data(), size);
}

// The "event" of each analytics record, in the order the records came in.
inline std::vector<std::string> EventNames(const std::vector<std::string>& bodies) {
  std::vector<std::string> events;
  for (const std::string& body : bodies) {
    const auto at = body.find("\"event\":\"");
    if (at != std::string::npos) events.push_back(body.substr(at + 9, body.find('"', at + 9) - at - 9));
  }
  return events;
}

}  // namespace houseadstest

/*
 * Draws a bone's parts as looks placed in the bone's space, and changes their looks one at a time
 * or from an atlas. An atlas and a mesh meet through part names alone: names found on one side
 * only are left as they are.
 */
#include "engine/render/SpriteMesh.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/data/Resources.h"
#include "engine/platform/Log.h"
#include "engine/render/Look.h"
#include "engine/render/RenderContext.h"

namespace engine {

const std::string* SkinAtlas::Find(std::string_view part) const {
  auto it = looks.find(part);
  return it == looks.end() ? nullptr : &it->second;
}

std::optional<SkinAtlas> SkinAtlas::FromJson(const OrderedJson& j) {
  if (!j.is_object() || !j.contains("parts") || !j["parts"].is_object()) return std::nullopt;
  SkinAtlas atlas;
  atlas.name = j.value("name", std::string());
  // An entry that is not a string is skipped without rejecting the atlas.
  for (const auto& [part, look] : j["parts"].items())
    if (look.is_string()) atlas.looks[part] = look.get<std::string>();
  return atlas;
}

std::optional<SkinAtlas> SkinAtlas::Load(std::string_view path) {
  auto text = Resources::LoadText(path);
  if (!text) return std::nullopt;
  // With exceptions off, bad JSON parses to a discarded value, which is not an object, so FromJson
  // rejects it and it is logged like a wrong layout.
  auto atlas = FromJson(OrderedJson::parse(*text, nullptr, false));
  if (!atlas) Log::Error("skin atlas \"" + std::string(path) + "\" is not a valid atlas");
  return atlas;
}

const SpriteMeshPart* SpriteMesh::Part(std::string_view name) const {
  for (const auto& p : parts)
    if (p.name == name) return &p;
  return nullptr;
}

// Changes the first part of that name, while SwapAll changes every part that matches.
bool SpriteMesh::SetPart(std::string_view name, std::string look) {
  for (auto& p : parts)
    if (p.name == name) {
      p.look = std::move(look);
      return true;
    }
  return false;
}

int SpriteMesh::SwapAll(const SkinAtlas& atlas) {
  int changed = 0;
  for (auto& p : parts)
    if (const std::string* look = atlas.Find(p.name)) {
      p.look = *look;
      // Counts a match even when the part already had this look.
      ++changed;
    }
  return changed;
}

void SpriteMesh::Draw(RenderContext& context) {
  Color tint = Tinted(color);
  tint.a *= alpha;
  if (tint.a <= 0.0f) return;
  const Xform2 bone = WorldXform();
  for (const auto& p : parts) {
    const Look* look = p.look.empty() ? nullptr : Looks::Get(p.look);
    if (!look) continue;
    const float c = std::cos(p.rotation * DEG2RAD), s = std::sin(p.rotation * DEG2RAD);
    // The part turns about its own origin before the offset moves it: at 90 degrees, (1, 0) lands
    // at the offset plus (0, 1). The bone's transform comes last.
    const Xform2 local{c, -s, s, c, p.offset.x, p.offset.y};
    context.DrawLook(*look, bone * local, p.size, tint);
  }
}

}  // namespace engine

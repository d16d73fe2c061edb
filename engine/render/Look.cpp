/*
 * Loads looks by name, as pictures or as shapes described in JSON, and keeps them for reuse.
 * Looks::Get tries the stored looks, then the names known to be missing, and only then reads files
 * through ReadLook. A look's texture is made when first asked for and again after the renderer
 * changes. Register and Clear change the stored set directly, which ends the pointers Get gave out
 * for the looks they replace or drop.
 */
#include "engine/render/Look.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/EngineContext.h"
#include "engine/data/HtmlColor.h"
#include "engine/data/Resources.h"
#include "engine/platform/Log.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {

struct State {
  // The transparent comparator lets Get search by string_view without building a string.
  std::map<std::string, std::unique_ptr<Look>, std::less<>> looks;
  std::set<std::string, std::less<>> missing;
  // Empty until a lookup first needs the shared table, then kept even if the file could not be
  // read.
  std::optional<OrderedJson> table;
};

State& S() {
  return EngineContext::Current().Table<State>();
}

// Names come from data: keep them inside the data folder.
bool IsSafeName(std::string_view name) {
  // Subfolders are allowed: "ui/panel" passes, while "../panel", "/panel" and even "a..b" do not.
  return !name.empty() && name.find("..") == std::string_view::npos && name.front() != '/' &&
         name.find('\\') == std::string_view::npos;
}

std::optional<OrderedJson> ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // The false turns exceptions off, so bad JSON comes back as a discarded value.
  OrderedJson j = OrderedJson::parse(in, nullptr, false);
  if (j.is_discarded()) {
    Log::Error("look file \"" + file.string() + "\" is not valid JSON");
    return std::nullopt;
  }
  return j;
}

std::shared_ptr<SDL_Surface> LoadImage(const std::filesystem::path& file) {
  SDL_Surface* surface = IMG_Load(file.string().c_str());
  if (!surface) {
    Log::Error("picture \"" + file.string() + "\" could not be read: " + IMG_GetError());
    return nullptr;
  }
  // Copies of a Look share this surface, and the last one to go frees it.
  return std::shared_ptr<SDL_Surface>(surface, SDL_FreeSurface);
}

Look ImageLook(std::string name, std::shared_ptr<SDL_Surface> image, float pixelsPerUnit) {
  Look look;
  look.name = std::move(name);
  look.shape = ShapeKind::Image;
  // A scale of zero or less becomes 100, which keeps the division below valid. A 200x50 picture at
  // 100 pixels per unit measures 2 by 0.5 world units.
  look.pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  look.size = {image->w / look.pixelsPerUnit, image->h / look.pixelsPerUnit};
  look.image = std::move(image);
  return look;
}

// A picture wins over JSON, and a look's own JSON file over the shared table. A picture or own
// file that cannot be read is logged and the search goes on to the next source.
std::optional<Look> ReadLook(std::string_view name) {
  const std::filesystem::path root = Resources::DataRoot();
  const std::string n(name);
  std::error_code ec;
  for (const auto& png : {root / "Looks" / (n + ".png"), root / "Resources" / (n + ".png")}) {
    if (!std::filesystem::is_regular_file(png, ec)) continue;
    if (auto image = LoadImage(png)) return ImageLook(n, image, 100.0f);
  }
  const std::filesystem::path own = root / "Looks" / (n + ".json");
  if (std::filesystem::is_regular_file(own, ec))
    if (auto j = ReadJson(own)) return Look::FromJson(n, *j);
  State& s = S();
  // An unreadable table becomes an empty object, so it is read, and its error logged, once until
  // Clear.
  if (!s.table) s.table = ReadJson(root / "Looks" / "Looks.json").value_or(OrderedJson::object());
  if (s.table->is_object() && s.table->contains(n)) return Look::FromJson(n, (*s.table)[n]);
  return std::nullopt;
}

// Elements after the second are ignored; anything but two leading numbers gives the fallback.
Vec2 ParseVec2(const OrderedJson& j, Vec2 fallback) {
  if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return fallback;
  return {j[0].get<float>(), j[1].get<float>()};
}

ShapeKind ParseShape(const std::string& text, const std::string& lookName) {
  static const std::map<std::string, ShapeKind> KINDS = {{"box", ShapeKind::Box},
                                                         {"circle", ShapeKind::Circle},
                                                         {"capsule", ShapeKind::Capsule},
                                                         {"polygon", ShapeKind::Polygon},
                                                         {"rounded", ShapeKind::RoundedPanel},
                                                         {"roundedPanel", ShapeKind::RoundedPanel}};
  auto it = KINDS.find(text);
  if (it != KINDS.end()) return it->second;
  Log::Error("look \"" + lookName + "\" has an unknown shape \"" + text + "\"");
  return ShapeKind::Box;
}

}  // namespace

Color ParseColor(const OrderedJson& j, Color fallback) {
  // One element that is not a number rejects the whole array. A fourth is the alpha, so [1, 0.5,
  // 0] is opaque; values are not clamped.
  if (j.is_array() && j.size() >= 3) {
    for (const auto& v : j)
      if (!v.is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f};
  }
  // Hex only: colour names are not look colours.
  if (!j.is_string() || j.get_ref<const std::string&>().rfind('#', 0) != 0) return fallback;
  return ParseHtmlColor(j.get<std::string>()).value_or(fallback);
}

// Keys that are absent keep the defaults of Look, and a value that is not an object gives a
// default look with just the name. ReadLook uses this for both kinds of JSON, and so can code that
// passes its result to Looks::Register.
Look Look::FromJson(std::string name, const OrderedJson& j) {
  Look look;
  look.name = std::move(name);
  if (!j.is_object()) {
    Log::Error("look \"" + look.name + "\" is not an object");
    return look;
  }
  if (j.contains("image") && j["image"].is_string()) {
    const std::string file = j["image"].get<std::string>();
    if (IsSafeName(file))
      if (auto image = LoadImage(Resources::DataRoot() / file)) {
        // A picture returns early, so the shape keys are not read. If it cannot be loaded, the
        // look falls through to those keys and is a box when none names a shape.
        Look pic = ImageLook(look.name, image, j.value("pixelsPerUnit", 100.0f));
        // The null default stands for a missing key; ParseVec2 turns it into the fallback.
        pic.pivot = ParseVec2(j.value("pivot", OrderedJson()), pic.pivot);
        return pic;
      }
  }
  look.shape = ParseShape(j.value("shape", std::string("box")), look.name);
  look.fill = ParseColor(j.value("fill", OrderedJson()), look.fill);
  look.outline = ParseColor(j.value("outline", OrderedJson()), look.outline);
  look.outlineWidth = std::max(0.0f, j.value("outlineWidth", 0.0f));
  look.cornerRadius = std::max(0.0f, j.value("cornerRadius", look.cornerRadius));
  look.size = ParseVec2(j.value("size", OrderedJson()), look.size);
  look.pivot = ParseVec2(j.value("pivot", OrderedJson()), look.pivot);
  if (j.contains("points") && j["points"].is_array())
    for (const auto& p : j["points"]) look.points.push_back(ParseVec2(p, {}));
  if (look.shape == ShapeKind::Polygon && look.points.size() < 3) {
    Log::Error("look \"" + look.name + "\" is a polygon with fewer than 3 points");
    // The look remains a polygon but has no points, so drawing code meets either none or at least
    // 3.
    look.points.clear();
  }
  return look;
}

SDL_Texture* Look::Texture() const {
  if (!image) return nullptr;
  SDL_Renderer* renderer = Graphics::Renderer();
  if (!renderer) return nullptr;
  // The handle counts only under the generation it was made in. An outdated one is overwritten
  // without being destroyed, since it died with its renderer. A failed upload leaves null and is
  // tried again on the next call.
  if (texture_ && textureGeneration_ == Graphics::Generation()) return texture_;
  texture_ = SDL_CreateTextureFromSurface(renderer, image.get());
  textureGeneration_ = Graphics::Generation();
  if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  return texture_;
}

const Look* Looks::Get(std::string_view name) {
  State& s = S();
  auto it = s.looks.find(name);
  if (it != s.looks.end()) return it->second.get();
  if (s.missing.count(name)) return nullptr;
  // A rejected name is handled like one not found: one warning, then null from the missing set
  // without touching the disk.
  std::optional<Look> read = IsSafeName(name) ? ReadLook(name) : std::nullopt;
  if (!read) {
    Log::Warning("no look named \"" + std::string(name) + "\"");
    s.missing.emplace(name);
    return nullptr;
  }
  auto& slot = s.looks[std::string(name)];
  slot = std::make_unique<Look>(std::move(*read));
  return slot.get();
}

void Looks::Register(Look look) {
  State& s = S();
  // A name that was looked up before it was registered stops counting as missing.
  s.missing.erase(look.name);
  // The name is read here, before the next line moves the look away.
  auto& slot = s.looks[look.name];
  slot = std::make_unique<Look>(std::move(look));
}

void Looks::Clear() {
  State& s = S();
  // Textures may belong to a live renderer; looks never free them, the renderer does at shutdown.
  s.looks.clear();
  // Names once missing are searched for again, so files added since then can be found.
  s.missing.clear();
  s.table.reset();
}

}  // namespace engine

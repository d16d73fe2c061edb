#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/data/FieldCodec.h"
#include "engine/platform/Json.h"

namespace engine {

class Template;

// Built-in resources by path under data/Resources/, with the extension left off ("GameModes/Gun").
// Loaded assets are cached by type and path; a cached asset stays until UnloadUnused finds it unheld.
class Resources {
 public:
  // The designer data folder ("data/"); tests and tools may point it elsewhere. Changing it drops the cache.
  static const std::filesystem::path& DataRoot();
  static void SetDataRoot(std::filesystem::path root);

  // The file behind a resource path, trying the known extensions; nothing when absent.
  static std::optional<std::filesystem::path> Find(std::string_view path);
  // The text of a resource (json, ini, txt); nothing when absent or unreadable.
  static std::optional<std::string> LoadText(std::string_view path);
  // A resource's JSON; nothing when absent, and an error naming the file when it is not JSON.
  // `file` receives the name used in error lines ("Prefabs/Enemy.json").
  static std::optional<OrderedJson> LoadJson(std::string_view path, std::string* file = nullptr);

  // A parsed template, cached; nothing when absent or not JSON.
  static std::shared_ptr<const Template> LoadTemplate(std::string_view path);

  // A typed record read leniently from JSON (absent keys keep their defaults, unknown keys are
  // ignored), through FromJson(const OrderedJson&, T&) or a record type of the registry. Not cached.
  template <class T>
  static std::optional<T> LoadData(std::string_view path);

  // A cached asset of type T: through the loader set for T, else a template, a text (std::string) or
  // a data record. Nothing when absent.
  template <class T>
  static std::shared_ptr<const T> Load(std::string_view path);

  template <class T>
  using Loader = std::function<std::shared_ptr<const T>(std::string_view path)>;
  // Renderer and audio tell how their assets (sprite looks, clips, textures) are made from a path.
  template <class T>
  static void SetLoader(Loader<T> loader) {
    SetAnyLoader(std::type_index(typeid(T)), [loader = std::move(loader)](std::string_view path) {
      return std::shared_ptr<const void>(loader(path));
    });
  }

  // Asset references hold and release cached assets; held ones survive UnloadUnused.
  static void Hold(std::type_index type, const std::string& path, std::shared_ptr<const void> asset);
  static void Release(std::type_index type, const std::string& path);
  template <class T>
  static int HoldCount(std::string_view path) {
    return HoldCount(std::type_index(typeid(T)), path);
  }
  static int HoldCount(std::type_index type, std::string_view path);
  // Drops every cached asset no reference holds (scene changes call this).
  static void UnloadUnused();
  static std::size_t CachedCount();

 private:
  using AnyLoader = std::function<std::shared_ptr<const void>(std::string_view)>;
  // Hands a resource's JSON and its file name to `read`; false when absent, not JSON, or `read` fails.
  static bool ReadJson(std::string_view path,
                       const std::function<bool(const OrderedJson&, const std::string& file)>& read);
  static void SetAnyLoader(std::type_index type, AnyLoader loader);
  static const AnyLoader* FindLoader(std::type_index type);
  static std::shared_ptr<const void> Cached(std::type_index type, std::string_view path);
  static void Store(std::type_index type, std::string_view path, std::shared_ptr<const void> asset);
};

template <class T>
std::optional<T> Resources::LoadData(std::string_view path) {
  T value{};
  bool read;
  if constexpr (HasFromJson<T>) {
    read = ReadJson(path, [&value](const OrderedJson& j, const std::string&) {
      FromJson(j, value);
      return true;
    });
  } else {
    read = ReadJson(path, [&value](const OrderedJson& j, const std::string& file) {
      ReadContext ctx;
      ctx.file = file;
      ctx.strict = false;
      return ReadRegisteredRecord(std::type_index(typeid(T)), &value, j, ctx);
    });
  }
  if (!read) return std::nullopt;
  return value;
}

template <class T>
std::shared_ptr<const T> Resources::Load(std::string_view path) {
  if constexpr (std::is_same_v<T, Template>) {
    return LoadTemplate(path);
  } else {
    const std::type_index type(typeid(T));
    if (auto hit = Cached(type, path)) return std::static_pointer_cast<const T>(hit);
    std::shared_ptr<const T> loaded;
    if (const AnyLoader* loader = FindLoader(type)) {
      loaded = std::static_pointer_cast<const T>((*loader)(path));
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (auto text = LoadText(path)) loaded = std::make_shared<const std::string>(std::move(*text));
    } else if constexpr (std::is_default_constructible_v<T> && std::is_move_constructible_v<T>) {
      // Assets that are not plain records (clips, textures) come only from their loader.
      if (auto data = LoadData<T>(path)) loaded = std::make_shared<const T>(std::move(*data));
    }
    if (loaded) Store(type, path, loaded);
    return loaded;
  }
}

}  // namespace engine

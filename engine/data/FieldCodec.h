#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/platform/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {

// The objects that in-template paths are taken from: one template's root, or the roots of a scene.
struct ObjectScope {
  GameObject* root = nullptr;
  std::vector<GameObject*> sceneRoots;
  bool isScene = false;
  // "." is the root itself; "Body/Arm" a path of child names from it (in a scene, from a root's name).
  GameObject* Find(std::string_view path) const;
};

// The references of a template build, resolved once its whole tree exists. Each resolution belongs to
// the read of the storage it fills; reading that storage again (a component merged into, an override)
// revokes what the earlier read left, along with everything nested in it, whose storage may be gone.
class PendingResolutions {
 public:
  struct Claim {
    std::shared_ptr<const Claim> parent;
    bool revoked = false;
    bool Live() const;
  };

  // A new claim on `storage`, nested in `parent`; revokes the earlier claim on the same storage.
  std::shared_ptr<const Claim> ClaimStorage(const void* storage, std::shared_ptr<const Claim> parent);
  void Add(std::shared_ptr<const Claim> owner, std::function<void()> resolve);
  // Runs the resolutions whose claims still stand, in the order they were added.
  void RunAll();

 private:
  std::map<const void*, std::shared_ptr<Claim>> claims_;
  std::vector<std::pair<std::shared_ptr<const Claim>, std::function<void()>>> pending_;
};

// Where a value being read sits: the file and the JSON pointer in it, for error lines, and the scope
// for references, which are resolved once the whole tree exists.
struct ReadContext {
  std::string file;
  std::string path;
  const ObjectScope* scope = nullptr;
  PendingResolutions* pending = nullptr;
  std::shared_ptr<const PendingResolutions::Claim> claim;
  // Templates report unknown keys in records; data assets ignore them.
  bool strict = true;

  ReadContext At(std::string_view key) const;
  ReadContext At(std::size_t index) const;
  // "<file>: <path>: <message>" as an error.
  void Error(std::string_view message) const;
  // The context for reading into `storage` (a field or list that resolutions point into), which takes
  // over from any earlier read of it.
  ReadContext Claim(const void* storage) const;
  // Runs after the tree is built, unless the storage is read again first; at once outside templates.
  void Defer(std::function<void()> resolve) const;
};

// Plain records described in the registry (nested field values and data assets).
bool ReadRegisteredRecord(std::type_index type, void* record, const OrderedJson& j, const ReadContext& ctx);
void WriteRegisteredRecord(std::type_index type, const void* record, OrderedJson& out);

bool ReadVec2(const OrderedJson& j, Vec2& v);
bool ReadVec3(const OrderedJson& j, Vec3& v);
bool ReadColor(const OrderedJson& j, Color& c);
void WriteVec2(const Vec2& v, OrderedJson& out);
void WriteVec3(const Vec3& v, OrderedJson& out);
void WriteColor(const Color& c, OrderedJson& out);

// The codecs touch JSON values only through these, so registering a field needs no JSON parser.
namespace field_detail {
// bool, every integer type (range-checked), float and double ("Infinity" and "-Infinity" too), std::string.
template <class T>
bool ReadValue(const OrderedJson& j, T& v);
template <class T>
void WriteValue(const T& v, OrderedJson& out);
bool IsNull(const OrderedJson& j);
bool IsObject(const OrderedJson& j);
bool IsArray(const OrderedJson& j);
std::size_t Size(const OrderedJson& array);
const OrderedJson& Element(const OrderedJson& array, std::size_t i);
void SetNull(OrderedJson& out);
void SetArray(OrderedJson& out);
// A new null element at the end of an array.
OrderedJson& Append(OrderedJson& array);
}  // namespace field_detail

template <class T>
concept HasFromJson = requires(const OrderedJson& j, T& t) {
  FromJson(j, t);
};

// How a designer field of type T is read from and written to JSON. Read returns false when the value
// has the wrong kind; the field keeps what it had.
template <class T>
struct FieldCodec {
  static bool Read(const OrderedJson& j, T& v, const ReadContext& ctx) {
    if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> number{};
      if (!field_detail::ReadValue(j, number)) return false;
      v = static_cast<T>(number);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      return field_detail::ReadValue(j, v);
    } else if constexpr (std::is_same_v<T, Vec2>) {
      return ReadVec2(j, v);
    } else if constexpr (std::is_same_v<T, Vec3>) {
      return ReadVec3(j, v);
    } else if constexpr (std::is_same_v<T, Color>) {
      return ReadColor(j, v);
    } else if constexpr (HasFromJson<T>) {
      if (!field_detail::IsObject(j)) return false;
      FromJson(j, v);
    } else {
      return ReadRegisteredRecord(std::type_index(typeid(T)), &v, j, ctx);
    }
    return true;
  }

  static void Write(const T& v, OrderedJson& out) {
    if constexpr (std::is_enum_v<T>) {
      field_detail::WriteValue(static_cast<std::underlying_type_t<T>>(v), out);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      field_detail::WriteValue(v, out);
    } else if constexpr (std::is_same_v<T, Vec2>) {
      WriteVec2(v, out);
    } else if constexpr (std::is_same_v<T, Vec3>) {
      WriteVec3(v, out);
    } else if constexpr (std::is_same_v<T, Color>) {
      WriteColor(v, out);
    } else if constexpr (HasFromJson<T>) {
      field_detail::SetNull(out);
    } else {
      WriteRegisteredRecord(std::type_index(typeid(T)), &v, out);
    }
  }
};

template <class E>
struct FieldCodec<std::vector<E>> {
  static bool Read(const OrderedJson& j, std::vector<E>& v, const ReadContext& outer) {
    if (!field_detail::IsArray(j)) return false;
    const ReadContext ctx = outer.Claim(&v);
    v.clear();
    // Sized first: references resolved later point into the elements.
    const std::size_t size = field_detail::Size(j);
    v.resize(size);
    for (std::size_t i = 0; i < size; ++i) {
      const OrderedJson& element = field_detail::Element(j, i);
      bool ok;
      if constexpr (std::is_same_v<E, bool>) {
        bool flag = false;  // std::vector<bool> hands out proxies, not references
        ok = FieldCodec<bool>::Read(element, flag, ctx.At(i));
        v[i] = flag;
      } else {
        ok = FieldCodec<E>::Read(element, v[i], ctx.At(i));
      }
      if (!ok) ctx.At(i).Error("wrong kind of value");
    }
    return true;
  }
  static void Write(const std::vector<E>& v, OrderedJson& out) {
    field_detail::SetArray(out);
    for (const E& e : v) FieldCodec<E>::Write(e, field_detail::Append(out));
  }
};

// An object of the same template, by path ("Body/Arm"; "." for the template root; null for none).
template <>
struct FieldCodec<ObjectRef> {
  static bool Read(const OrderedJson& j, ObjectRef& v, const ReadContext& ctx);
  static void Write(const ObjectRef&, OrderedJson& out) { field_detail::SetNull(out); }
};

namespace field_detail {
// Finds the component a Ref names: "Body/Arm" (the first component of the Ref's type there) or
// {"path": "Body/Arm", "type": "Gun"} (a registered type). Calls `assign` with it once the tree is built.
bool ReadComponentRef(const OrderedJson& j, const ReadContext& ctx,
                      std::function<bool(GameObject&, const std::string& typeName)> assign);
bool ComponentIsOfType(const Component& c, const std::string& typeName);
}  // namespace field_detail

template <class T>
struct FieldCodec<Ref<T>> {
  static bool Read(const OrderedJson& j, Ref<T>& v, const ReadContext& ctx) {
    v.Reset();
    if (field_detail::IsNull(j)) {
      ctx.Claim(&v);
      return true;
    }
    Ref<T>* slot = &v;
    return field_detail::ReadComponentRef(
        j, ctx.Claim(&v), [slot](GameObject& o, const std::string& typeName) {
          for (auto& c : o.Components()) {
            if (!typeName.empty() && !field_detail::ComponentIsOfType(*c, typeName)) continue;
            if (T* t = dynamic_cast<T*>(c.get())) {
              *slot = Ref<T>(t);
              return true;
            }
          }
          return false;
        });
  }
  static void Write(const Ref<T>&, OrderedJson& out) { field_detail::SetNull(out); }
};

}  // namespace engine

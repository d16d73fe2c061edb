/*
 * Converts JSON values to field values and back, and resolves the object paths that template
 * fields hold. Readers check the kind of a value and return false on a mismatch. References cannot
 * be looked up while the tree is still being built, so their readers claim the storage they fill
 * and queue a resolution; RunAll later runs those whose claims were not revoked by another read of
 * the same storage. ReadContext is copied down through the reads and carries the error path, scope
 * and claim along.
 */
#include "engine/data/FieldCodec.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/HtmlColor.h"
#include "engine/platform/Log.h"

namespace engine {

// In a scene the first name picks a root and the rest is searched below it: "Body/Arm/Hand" looks
// for "Arm/Hand" under the root "Body". Roots being destroyed are skipped, and the first other
// root with that name decides the result, even when the rest is not found under it.
GameObject* ObjectScope::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  if (!isScene) {
    if (path == ".") return root;
    return root ? root->FindChild(path) : nullptr;
  }
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (GameObject* r : sceneRoots) {
    if (r->IsDestroying() || r->Name() != first) continue;
    if (slash == std::string_view::npos) return r;
    return r->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

// Returns a copy one step deeper, so siblings do not see each other's path: at "/calls", the key
// "2" gives "/calls/2".
ReadContext ReadContext::At(std::string_view key) const {
  ReadContext c = *this;
  c.path += '/';
  c.path += key;
  return c;
}

ReadContext ReadContext::At(std::size_t index) const {
  return At(std::to_string(index));
}

void ReadContext::Error(std::string_view message) const {
  std::string line = file;
  line += ": ";
  line += path.empty() ? "/" : path;
  line += ": ";
  line += message;
  Log::Error(line);
}

// A claim falls with any of its ancestors though its own flag stays false. Rereading a list
// revokes the list's claim, and this walk finds that from the claims of its old elements.
bool PendingResolutions::Claim::Live() const {
  for (const Claim* c = this; c; c = c->parent.get())
    if (c->revoked) return false;
  return true;
}

// The map keeps just the newest claim for an address. Older ones live on in the resolutions that
// hold them, which is how those see the revoked flag.
std::shared_ptr<const PendingResolutions::Claim> PendingResolutions::ClaimStorage(
    const void* storage, std::shared_ptr<const Claim> parent) {
  auto claim = std::make_shared<Claim>();
  claim->parent = std::move(parent);
  std::shared_ptr<Claim>& slot = claims_[storage];
  if (slot) slot->revoked = true;
  slot = claim;
  return claim;
}

void PendingResolutions::Add(std::shared_ptr<const Claim> owner, std::function<void()> resolve) {
  pending_.emplace_back(std::move(owner), std::move(resolve));
}

void PendingResolutions::RunAll() {
  // A resolution may add more: they run in this pass too.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    // Checked right before the run, so a claim revoked by an earlier resolution counts. A
    // resolution without a claim runs regardless.
    if (pending_[i].first && !pending_[i].first->Live()) continue;
    // Moved out first: the call may add to pending_, and a reallocation would destroy the function
    // while it runs.
    std::function<void()> resolve = std::move(pending_[i].second);
    resolve();
  }
  pending_.clear();
  claims_.clear();
}

// Without a pending list there is nothing to revoke, as Defer then resolves at once.
ReadContext ReadContext::Claim(const void* storage) const {
  ReadContext c = *this;
  if (pending) c.claim = pending->ClaimStorage(storage, claim);
  return c;
}

void ReadContext::Defer(std::function<void()> resolve) const {
  if (pending) {
    pending->Add(claim, std::move(resolve));
  } else {
    resolve();
  }
}

namespace {

// A missing key counts as success and leaves out as it was; only a value of the wrong kind fails.
bool Number(const OrderedJson& j, const char* key, float& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_number()) return false;
  out = it->get<float>();
  return true;
}

// May have written part of out by the time it fails, so callers pass a scratch array.
bool Numbers(const OrderedJson& j, std::size_t minCount, std::size_t maxCount, float* out) {
  if (j.size() < minCount || j.size() > maxCount) return false;
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

}  // namespace

// Works on a copy, so a failed read leaves v whole. An object may give just some members: {"y": 3}
// read over (1, 2) gives (1, 3).
bool ReadVec2(const OrderedJson& j, Vec2& v) {
  if (j.is_array()) {
    float xy[2] = {v.x, v.y};
    if (!Numbers(j, 2, 2, xy)) return false;
    v = {xy[0], xy[1]};
    return true;
  }
  if (!j.is_object()) return false;
  Vec2 r = v;
  if (!Number(j, "x", r.x) || !Number(j, "y", r.y)) return false;
  v = r;
  return true;
}

bool ReadVec3(const OrderedJson& j, Vec3& v) {
  if (j.is_array()) {
    // A two-element array sets z to 0, while an object without "z" keeps the old z.
    float xyz[3] = {v.x, v.y, 0.0f};
    if (!Numbers(j, 2, 3, xyz)) return false;
    v = {xyz[0], xyz[1], xyz[2]};
    return true;
  }
  if (!j.is_object()) return false;
  Vec3 r = v;
  if (!Number(j, "x", r.x) || !Number(j, "y", r.y) || !Number(j, "z", r.z)) return false;
  v = r;
  return true;
}

bool ReadColor(const OrderedJson& j, Color& c) {
  if (j.is_string()) {
    auto parsed = ParseHtmlColor(j.get<std::string>());
    if (!parsed) return false;
    c = *parsed;
    return true;
  }
  if (j.is_array()) {
    // Three elements give alpha 1 whatever c had, while an object without "a" keeps the old alpha.
    float rgba[4] = {c.r, c.g, c.b, 1.0f};
    if (!Numbers(j, 3, 4, rgba)) return false;
    c = {rgba[0], rgba[1], rgba[2], rgba[3]};
    return true;
  }
  if (!j.is_object()) return false;
  Color r = c;
  if (!Number(j, "r", r.r) || !Number(j, "g", r.g) || !Number(j, "b", r.b) || !Number(j, "a", r.a))
    return false;
  c = r;
  return true;
}

void WriteVec2(const Vec2& v, OrderedJson& out) {
  out = OrderedJson{{"x", v.x}, {"y", v.y}};
}

void WriteVec3(const Vec3& v, OrderedJson& out) {
  out = OrderedJson{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

// Floats in an object keep channel values that the hex form would round or clamp.
void WriteColor(const Color& c, OrderedJson& out) {
  out = OrderedJson{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}

namespace field_detail {

template <class T>
bool ReadValue(const OrderedJson& j, T& v) {
  // bool comes first because it is an integral type too and would otherwise be read as a number.
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return false;
  } else if constexpr (std::is_integral_v<T>) {
    if (!json_detail::IntegerFits<T>(j)) return false;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (j.is_string()) {
      const std::string& text = j.get_ref<const std::string&>();
      if (text != "Infinity" && text != "-Infinity") return false;
      v = text[0] == '-' ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
      return true;
    }
    if (!j.is_number()) return false;
  } else {
    if (!j.is_string()) return false;
  }
  v = j.get<T>();
  return true;
}

template <class T>
void WriteValue(const T& v, OrderedJson& out) {
  if constexpr (std::is_floating_point_v<T>) {
    // JSON has no infinity (it would be written as null): "unbreakable" and the like stay readable.
    if (std::isinf(v)) {
      // These are the two spellings ReadValue accepts, so an infinite value reads back unchanged.
      out = v > 0 ? "Infinity" : "-Infinity";
      return;
    }
  }
  out = v;
}

// The header only declares these templates, so a field type needs its instantiation here or the
// program does not link. long and long long are both listed because they are distinct types even
// where their sizes match.
#define TS_FIELD_VALUE(T)                             \
  template bool ReadValue<T>(const OrderedJson&, T&); \
  template void WriteValue<T>(const T&, OrderedJson&);
TS_FIELD_VALUE(bool)
TS_FIELD_VALUE(char)
TS_FIELD_VALUE(signed char)
TS_FIELD_VALUE(unsigned char)
TS_FIELD_VALUE(short)
TS_FIELD_VALUE(unsigned short)
TS_FIELD_VALUE(int)
TS_FIELD_VALUE(unsigned)
TS_FIELD_VALUE(long)
TS_FIELD_VALUE(unsigned long)
TS_FIELD_VALUE(long long)
TS_FIELD_VALUE(unsigned long long)
TS_FIELD_VALUE(float)
TS_FIELD_VALUE(double)
TS_FIELD_VALUE(std::string)
#undef TS_FIELD_VALUE

bool IsNull(const OrderedJson& j) {
  return j.is_null();
}

bool IsObject(const OrderedJson& j) {
  return j.is_object();
}

bool IsArray(const OrderedJson& j) {
  return j.is_array();
}

std::size_t Size(const OrderedJson& array) {
  return array.size();
}

// i must be below Size(array): indexing a const JSON array does not check it.
const OrderedJson& Element(const OrderedJson& array, std::size_t i) {
  return array[i];
}

void SetNull(OrderedJson& out) {
  out = nullptr;
}

void SetArray(OrderedJson& out) {
  out = OrderedJson::array();
}

// The reference holds only until the next Append, which may move the elements.
OrderedJson& Append(OrderedJson& array) {
  array.push_back(nullptr);
  return array.back();
}

}  // namespace field_detail

bool FieldCodec<ObjectRef>::Read(const OrderedJson& j, ObjectRef& v, const ReadContext& outer) {
  v.Reset();
  // Claimed before the null check, so a null read over an earlier path also revokes that path's
  // resolution, which would otherwise fill the slot again.
  const ReadContext ctx = outer.Claim(&v);
  if (j.is_null()) return true;
  if (!j.is_string()) return false;
  if (!ctx.scope) {
    ctx.Error("an object reference needs a template");
    // The error is already reported; returning false would make a list reader add a second one
    // about the wrong kind of value.
    return true;
  }
  ObjectRef* slot = &v;
  ctx.Defer([slot, ctx, path = j.get<std::string>()] {
    if (GameObject* o = ctx.scope->Find(path)) {
      *slot = ObjectRef(o);
    } else {
      ctx.Error("no object at \"" + path + "\"");
    }
  });
  return true;
}

namespace field_detail {

bool ComponentIsOfType(const Component& c, const std::string& typeName) {
  const TypeDescription* d = ComponentRegistry::Instance().Find(typeName);
  return d && d->isInstance(c);
}

// The type name is checked at once, as the registry does not depend on the tree, while the path
// has to wait for it. With no type name, assign alone decides which component matches.
bool ReadComponentRef(const OrderedJson& j, const ReadContext& ctx,
                      std::function<bool(GameObject&, const std::string& typeName)> assign) {
  std::string path;
  std::string typeName;
  if (j.is_string()) {
    path = j.get<std::string>();
  } else if (j.is_object() && j.contains("path") && j["path"].is_string()) {
    path = j["path"].get<std::string>();
    if (auto t = j.find("type"); t != j.end()) {
      if (!t->is_string()) return false;
      typeName = t->get<std::string>();
      if (!ComponentRegistry::Instance().Find(typeName)) {
        ctx.At("type").Error("unknown component type \"" + typeName + "\"");
        return true;
      }
    }
  } else {
    return false;
  }
  if (!ctx.scope) {
    ctx.Error("a component reference needs a template");
    return true;
  }
  ctx.Defer([ctx, path, typeName, assign = std::move(assign)] {
    GameObject* o = ctx.scope->Find(path);
    if (!o) {
      ctx.Error("no object at \"" + path + "\"");
    } else if (!assign(*o, typeName)) {
      ctx.Error("no " +
                (typeName.empty() ? std::string("matching component") : "component \"" + typeName + "\"") +
                " at \"" + path + "\"");
    }
  });
  return true;
}

}  // namespace field_detail

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/data/FieldCodec.h"
#include "engine/data/Resources.h"
#include "engine/platform/Log.h"

namespace engine {

// A designer reference to an asset by path. The first Get (or Load) loads it, blocking, and holds it
// in the resource cache until the reference is released, re-pointed or destroyed; held assets survive
// the unload at scene changes.
template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  explicit AssetRef(std::string path) : path_(std::move(path)) {}
  AssetRef(const AssetRef& o) : path_(o.path_) {
    if (o.asset_) Acquire(o.asset_);
  }
  AssetRef& operator=(const AssetRef& o) {
    if (this != &o) {
      Release();
      path_ = o.path_;
      missing_ = false;
      if (o.asset_) Acquire(o.asset_);
    }
    return *this;
  }
  // The hold moves with the reference.
  AssetRef(AssetRef&& o) noexcept : path_(std::move(o.path_)), asset_(std::exchange(o.asset_, nullptr)) {}
  AssetRef& operator=(AssetRef&& o) noexcept {
    if (this != &o) {
      Release();
      path_ = std::move(o.path_);
      asset_ = std::exchange(o.asset_, nullptr);
      missing_ = false;
    }
    return *this;
  }
  ~AssetRef() { Release(); }

  const std::string& Path() const { return path_; }
  bool Empty() const { return path_.empty(); }
  void SetPath(std::string path) {
    if (path == path_) return;
    Release();
    path_ = std::move(path);
    missing_ = false;
  }

  // Nothing when the path names no asset of this type (said once in the log).
  const T* Load() const {
    if (asset_ || path_.empty() || missing_) return asset_.get();
    if (auto loaded = Resources::Load<T>(path_)) {
      Acquire(std::move(loaded));
    } else {
      missing_ = true;
      Log::Warning("asset \"" + path_ + "\" not found");
    }
    return asset_.get();
  }
  const T* Get() const { return Load(); }
  const T* operator->() const { return Load(); }
  bool IsLoaded() const { return asset_ != nullptr; }
  // Lets go of the hold; a later Get loads again.
  void Release() const {
    if (!asset_) return;
    Resources::Release(std::type_index(typeid(T)), path_);
    asset_.reset();
  }

 private:
  void Acquire(std::shared_ptr<const T> asset) const {
    asset_ = std::move(asset);
    Resources::Hold(std::type_index(typeid(T)), path_, asset_);
  }

  std::string path_;
  mutable std::shared_ptr<const T> asset_;
  mutable bool missing_ = false;
};

template <class T>
struct FieldCodec<AssetRef<T>> {
  static bool Read(const OrderedJson& j, AssetRef<T>& v, const ReadContext&) {
    if (field_detail::IsNull(j)) {
      v.SetPath({});
      return true;
    }
    std::string path;
    if (!field_detail::ReadValue(j, path)) return false;
    v.SetPath(std::move(path));
    return true;
  }
  static void Write(const AssetRef<T>& v, OrderedJson& out) {
    if (v.Empty()) {
      field_detail::SetNull(out);
    } else {
      field_detail::WriteValue(v.Path(), out);
    }
  }
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace engine {
class Graphic;
}

// Small shared operations on objects, layers, vectors and lists.
class EngineExtensions {
 public:
  static bool Contains(std::uint32_t mask, int layer) {
    return layer >= 0 && layer < 32 && (mask & (std::uint32_t{1} << layer)) != 0;
  }

  // Presses on interface controls are not aimed.
  static bool IsPointerOverUIObject();

  // The vector with its length brought into [minMax.x, minMax.y]; a zero vector has no direction and
  // stays zero.
  static engine::Vec2 ClampMagnitude(engine::Vec2 vector, engine::Vec2 minMax);

  // Every layer the physics layer table lets collide with the object's layer.
  static std::uint32_t GetCollisionMaskOf(const engine::GameObject& object);

  template <typename T>
  static T* GetOrAddComponent(engine::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return existing;
    return object.AddComponent<T>();
  }

  // Swaps each element with one at a random index at or after it.
  template <typename T>
  static void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) {
      const int j = engine::Random::Range(i, count);
      using std::swap;
      swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
  }
};

class ListExtension {
 public:
  // A uniformly random element, or the type's default when the list is empty.
  template <typename T>
  static T GetRandom(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  }
};

class FloatExtension {
 public:
  // A zero-width range has no position inside it; it reads as its start.
  static float Normalize01(float value, float min, float max) {
    return max == min ? 0.0f : (value - min) / (max - min);
  }
  static float NormalizeFrom01(float value, float toMin, float toMax) {
    return (toMax - toMin) * value + toMin;
  }
};

class GenericExtensions {
 public:
  template <typename T>
  static bool IsDefault(const T& value) {
    return value == T{};
  }
};

class BoolExtension {
 public:
  static int ToInt(bool value) { return value ? 1 : 0; }
};

class Vector2Extension {
 public:
  static engine::Vec2 ToVector2(engine::Vec3 vector) { return {vector.x, vector.y}; }
  static engine::Vec3 ToVector3(engine::Vec2 vector) { return {vector.x, vector.y, 0.0f}; }
  // The direction in degrees, counter-clockwise from +x.
  static float GetRotation(engine::Vec2 vector);
};

class ColorExtension {
 public:
  static engine::Color GetWithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
  }
};

class DrawableExtension {
 public:
  static void SetAlpha(engine::Graphic& graphic, float alpha);
};

class TransformDeepChildExtension {
 public:
  // A direct child of that name wins over any deeper one; otherwise each child's subtree in order.
  static engine::GameObject* FindDeepChild(const engine::GameObject* aParent, std::string_view aName);
};

class GetComponentFromChild {
 public:
  template <typename T>
  static T* GetComponentFromNamedChild(const engine::GameObject* gameObject, std::string_view childName) {
    const engine::GameObject* child = TransformDeepChildExtension::FindDeepChild(gameObject, childName);
    return child ? child->GetComponent<T>() : nullptr;
  }
};

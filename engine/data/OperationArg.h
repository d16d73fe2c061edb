#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/scene/Math.h"

namespace engine {

class Component;
class GameObject;
class Collider2D;
struct Contact2D;

// The one optional argument of an operation called by name (bound events, delayed calls, animation
// events). Colliders and contacts travel as pointers the physics layer owns for the call's duration.
using OperationArg = std::variant<std::monostate, bool, int, float, std::string, Vec2, GameObject*,
                                  Collider2D*, const Contact2D*>;

enum class ArgKind { None, Bool, Int, Float, String, Vec2, Object, Collider, Contact };

const char* ArgKindName(ArgKind kind);
// Whether `arg` can be passed to a parameter of this kind (an int is taken for a float).
bool ArgFits(ArgKind kind, const OperationArg& arg);

struct OperationDescription {
  std::string name;
  ArgKind parameter = ArgKind::None;
  // False when the argument does not fit the parameter; the operation is then not called.
  std::function<bool(Component&, const OperationArg&)> call;
};

namespace operation_detail {

template <class T>
constexpr bool IS_TEXT = std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>;

// How a parameter of type P (by value, reference or pointer) is read from an OperationArg.
template <class P>
struct Param {
  using D = std::remove_cvref_t<P>;
  using Pointee = std::remove_cv_t<std::remove_pointer_t<D>>;

  static constexpr ArgKind Kind() {
    if constexpr (std::is_same_v<D, bool>)
      return ArgKind::Bool;
    else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>)
      return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>)
      return ArgKind::Float;
    else if constexpr (IS_TEXT<D>)
      return ArgKind::String;
    else if constexpr (std::is_same_v<D, Vec2>)
      return ArgKind::Vec2;
    else if constexpr (std::is_same_v<Pointee, GameObject>)
      return ArgKind::Object;
    else if constexpr (std::is_same_v<Pointee, Collider2D>)
      return ArgKind::Collider;
    else if constexpr (std::is_same_v<Pointee, Contact2D>)
      return ArgKind::Contact;
    else
      static_assert(sizeof(D) == 0, "unsupported operation parameter type");
  }

  // Calls f with the argument converted to P; false when it does not fit.
  template <class F>
  static bool With(const OperationArg& arg, F&& f) {
    constexpr ArgKind kind = Kind();
    if (!ArgFits(kind, arg)) return false;
    if constexpr (kind == ArgKind::Bool) {
      f(std::get<bool>(arg));
    } else if constexpr (kind == ArgKind::Int) {
      f(static_cast<D>(std::get<int>(arg)));
    } else if constexpr (kind == ArgKind::Float) {
      f(static_cast<D>(std::holds_alternative<int>(arg) ? static_cast<float>(std::get<int>(arg))
                                                        : std::get<float>(arg)));
    } else if constexpr (kind == ArgKind::String) {
      f(D(std::get<std::string>(arg)));
    } else if constexpr (kind == ArgKind::Vec2) {
      f(std::get<Vec2>(arg));
    } else {
      using Held =
          std::conditional_t<kind == ArgKind::Object, GameObject*,
                             std::conditional_t<kind == ArgKind::Collider, Collider2D*, const Contact2D*>>;
      Held p = std::get<Held>(arg);
      if constexpr (std::is_pointer_v<D>) {
        f(p);
      } else {
        if (!p) return false;  // a reference parameter needs a live target
        f(*p);
      }
    }
    return true;
  }
};

}  // namespace operation_detail

// An event payload as an operation argument; payloads with no matching kind pass nothing.
template <class... Args>
OperationArg ToOperationArg(const Args&... args) {
  if constexpr (sizeof...(Args) != 1) {
    return std::monostate{};
  } else {
    return [](const auto& a) -> OperationArg {
      using D = std::remove_cvref_t<decltype(a)>;
      using Pointee = std::remove_cv_t<std::remove_pointer_t<D>>;
      if constexpr (std::is_same_v<D, bool>)
        return a;
      else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>)
        return static_cast<int>(a);
      else if constexpr (std::is_floating_point_v<D>)
        return static_cast<float>(a);
      else if constexpr (operation_detail::IS_TEXT<D>)
        return std::string(a);
      else if constexpr (std::is_same_v<D, Vec2>)
        return a;
      else if constexpr (std::is_pointer_v<D> && std::is_same_v<Pointee, GameObject>)
        return const_cast<GameObject*>(a);
      else if constexpr (std::is_same_v<D, GameObject>)
        return const_cast<GameObject*>(&a);
      else if constexpr (std::is_pointer_v<D> && std::is_same_v<Pointee, Collider2D>)
        return const_cast<Collider2D*>(a);
      else if constexpr (std::is_same_v<D, Collider2D>)
        return const_cast<Collider2D*>(&a);
      else if constexpr (std::is_pointer_v<D> && std::is_same_v<Pointee, Contact2D>)
        return static_cast<const Contact2D*>(a);
      else if constexpr (std::is_same_v<D, Contact2D>)
        return &a;
      else
        return std::monostate{};
    }(args...);
  }
}

}  // namespace engine

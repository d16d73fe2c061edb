#pragma once

namespace engine {
class CanvasScaler;
class GameObject;
}  // namespace engine

// What the layout adapters measure: the screen's width over its height, and the aspect a canvas was
// authored for.
namespace ScreenAspect {

constexpr float PERFECT_ASPECT = 0.5625f;  // 9:16

float Current();
float Reference(const engine::CanvasScaler& scaler);
// The canvas scaler on the object or on its nearest ancestor, or nothing.
engine::CanvasScaler* FindScaler(const engine::GameObject& object);

}  // namespace ScreenAspect

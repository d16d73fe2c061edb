#pragma once

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace enginetest {

// A 1080x1920 screen, so canvas units, canvas pixels and output pixels coincide; the canvas centre is
// the pointer position (540, 960) and interface y runs up.
struct UiFixture : SceneFixture {
  UiFixture() {
    engine::UiScreen::SetSizeOverride(1080, 1920);
    loop.sampleInput = [] { engine::Input::BeginFrame(); };
  }
  ~UiFixture() {}

  engine::GameObject* MakeCanvas(int sortingOrder = 0, const char* name = "Canvas") {
    engine::GameObject* o = scene.CreateObject(name);
    o->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    o->AddComponent<engine::CanvasScaler>();
    return o;
  }
  // An element centred at `position` (from the parent's centre, y up).
  engine::GameObject* MakeElement(engine::GameObject* parent, engine::Vec2 position, engine::Vec2 size,
                                  const char* name = "Element") {
    engine::GameObject* o = scene.CreateObject(name, parent);
    auto& rect = engine::RequireRect(*o);
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return o;
  }
  engine::Image* MakeImage(engine::GameObject* parent, engine::Vec2 position, engine::Vec2 size,
                           const char* name = "Image") {
    return MakeElement(parent, position, size, name)->AddComponent<engine::Image>();
  }
  // Canvas pixels (y down) of an interface point (y up from the centre).
  static engine::Vec2 At(engine::Vec2 ui) { return {540.0f + ui.x, 960.0f - ui.y}; }

  void Press(engine::Vec2 ui) {
    engine::Input::QueuePointerDown(At(ui));
    Frames(1);
  }
  void MoveTo(engine::Vec2 ui) {
    engine::Input::QueuePointerMove(At(ui));
    Frames(1);
  }
  void Release(engine::Vec2 ui) {
    engine::Input::QueuePointerUp(At(ui));
    Frames(1);
  }
  void Tap(engine::Vec2 ui) {
    Press(ui);
    Release(ui);
  }
};

}  // namespace enginetest

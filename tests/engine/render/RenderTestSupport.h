/*
 * Gives the render tests an output without a window, a scene with its frame loop, and a way to
 * read and compare single pixels. A test fills the scene, may advance it with Frames, renders, and
 * then reads. Pixel does not render by itself, so it returns what the last drawing left.
 */
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/Time.h"
#include "engine/render/Graphics.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace rendertest {

struct Rgba {
  int r, g, b, a;
};

// A headless 540x960 output, a fresh scene and clock.
class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine::Graphics::Init(true, 540, 960, "test"));
    scene = std::make_unique<engine::Scene>();
    loop = std::make_unique<engine::FrameLoop>(*scene);
  }
  void TearDown() override {
    // The loop was built on a reference to the scene, so it has to go first.
    loop.reset();
    scene.reset();
    engine::Graphics::Shutdown();
  }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) loop->RunFrame(dt);
  }
  // Renders a frame and reads one output pixel.
  Rgba PixelAfterRender(int x, int y) {
    engine::Graphics::RenderFrame(*scene);
    return Pixel(x, y);
  }
  static Rgba Pixel(int x, int y) {
    SDL_Rect rect{x, y, 1, 1};
    Uint8 p[4] = {0, 0, 0, 0};
    // RGBA32 puts the bytes in the order r, g, b, a on any machine; 4 is the pitch of a row one
    // pixel wide.
    SDL_RenderReadPixels(engine::Graphics::Renderer(), &rect, SDL_PIXELFORMAT_RGBA32, p, 4);
    return {p[0], p[1], p[2], p[3]};
  }

  std::unique_ptr<engine::Scene> scene;
  std::unique_ptr<engine::FrameLoop> loop;
};

// Alpha takes no part in the comparison.
inline bool NearWithin(Rgba a, Rgba b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}
inline bool Near(Rgba a, Rgba b) {
  return NearWithin(a, b, 8);
}

inline std::ostream& operator<<(std::ostream& o, Rgba c) {
  return o << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

}  // namespace rendertest

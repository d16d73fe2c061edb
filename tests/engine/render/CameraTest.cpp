/*
 * Checks the camera's conversions between screen, viewport and world positions, and which camera
 * counts as the main one. Expected values come from a portrait canvas of 1080 by 1920 and a camera
 * whose size is half the visible height.
 */
#include "engine/render/Camera.h"

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

class CameraTest : public rendertest::RenderFixture {
 protected:
  Camera* MakeCamera(Vec3 at, float size) {
    GameObject* o = scene->CreateObject("Camera");
    o->GetTransform().SetPosition(at);
    auto* c = o->AddComponent<Camera>();
    c->orthographicSize = size;
    return c;
  }
};

TEST_F(CameraTest, PortraitAspectAndTheCanvasCornersInWorldUnits) {
  Camera* cam = MakeCamera({2, 1, -10}, 5);
  EXPECT_FLOAT_EQ(cam->Aspect(), 1080.0f / 1920.0f);
  struct Case {
    Vec3 screen;
    Vec3 world;
  };
  // For size 5 this is 5 * 0.5625 = 2.8125 units.
  const float halfWidth = 5.0f * 1080.0f / 1920.0f;
  // Screen y runs down and world y runs up, so screen (0, 0) lies at the top, 1 + 5 = 6. The
  // screen z is the distance from the camera: from -10, a z of 10 reaches 0.
  for (const Case& c :
       {Case{{540, 960, 10}, {2, 1, 0}}, Case{{0, 0, 10}, {2 - halfWidth, 6, 0}},
        Case{{1080, 1920, 10}, {2 + halfWidth, -4, 0}}, Case{{1080, 0, 0}, {2 + halfWidth, 6, -10}}}) {
    const Vec3 w = cam->ScreenToWorld(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f);
    EXPECT_NEAR(w.y, c.world.y, 1e-4f);
    EXPECT_NEAR(w.z, c.world.z, 1e-4f);
  }
  // Viewport y runs up, unlike screen y, so zero is the lower edge, 1 - 5 = -4.
  const Vec3 bottomLeft = cam->ViewportToWorld({0, 0, 0});
  EXPECT_NEAR(bottomLeft.x, 2 - halfWidth, 1e-4f);
  EXPECT_NEAR(bottomLeft.y, -4, 1e-4f);
}

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
  Camera* cam = MakeCamera({-3, 7, -10}, 3.5f);
  // Some points lie far outside the view, so the conversion must not clamp.
  for (Vec3 p : {Vec3{0, 0, 0}, Vec3{-4.2f, 9.1f, 1}, Vec3{100, -50, 0}}) {
    const Vec3 back = cam->ScreenToWorld(cam->WorldToScreen(p));
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
    EXPECT_NEAR(back.z, p.z, 1e-3f);
  }
}

TEST_F(CameraTest, MainIsTheFirstActiveScreenCameraAndThePointerGoesThroughIt) {
  Camera* preview = MakeCamera({50, 0, -10}, 1);
  // This camera was made first but draws into a texture, so it must be passed over.
  preview->targetTexture = std::make_shared<RenderTexture>(64, 64);
  Camera* first = MakeCamera({0, 0, -10}, 5);
  Camera* second = MakeCamera({9, 9, -10}, 5);
  EXPECT_EQ(Camera::Main(), first);
  first->Object().SetActive(false);
  EXPECT_EQ(Camera::Main(), second);

  first->Object().SetActive(true);
  Input::QueuePointerDown({1080, 1920});
  // The queued press takes effect only when a frame begins, so the position is read after this
  // call.
  Input::BeginFrame();
  const Vec2 w = Input::PointerWorldPosition();
  EXPECT_NEAR(w.x, 5.0f * 1080.0f / 1920.0f, 1e-4f);
  EXPECT_NEAR(w.y, -5.0f, 1e-4f);
}

TEST_F(CameraTest, AZeroSizeNeverGivesNaN) {
  // A size of zero makes the visible height zero, which a plain division would turn into infinity
  // or NaN.
  Camera* cam = MakeCamera({0, 0, -10}, 0);
  const Vec3 s = cam->WorldToScreen({1, 1, 0});
  EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

}  // namespace

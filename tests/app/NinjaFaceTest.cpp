/*
 * Starts a level with the ninja skin worn and reads single pixels of the drawn head, to check that
 * eyes, slit and mask keep their own colours. The same running scene is drawn at two screen sizes,
 * with graphics shut down and started again before each. Sample points are given on the head and
 * carried through world and canvas to the screen, so they follow the character wherever it stands.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>
#include <utility>

#include "app/GameRoomFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMesh.h"
#include "gameplay/player/Luchador.h"

namespace {

// The ninja's eyes sit on a face-coloured slit in a dark mask, and without the slit they are lost in
// the mask: in the game room, on the smallest screen and on the sharpest one.
class NinjaFace : public GameRoomRun {
 protected:
  // Has to run before Play, so that the level starts from this record. The skin is both owned and
  // equipped in it.
  void WearingNinja() {
    PlayerData record;
    record.gameRuns = 4;
    record.unlockedSkinsIds = {"Ninja"};
    record.equipedSkinId = "Ninja";
    WriteRecord(record);
  }
  engine::GameObject* Head() const {
    Luchador* luchador = world.scene.FindObjectOfType<Luchador>();
    if (!luchador) return nullptr;
    for (engine::SpriteMesh* mesh : luchador->Object().GetComponentsInChildren<engine::SpriteMesh>(true))
      if (mesh->Part("Head")) return &mesh->Object();
    return nullptr;
  }
  // The screen pixel under a point of the head, after a frame drawn at the screen's size.
  static SDL_Color PixelOf(const engine::GameObject& head, engine::Vec2 onHead, int screenWidth) {
    const engine::Vec3 world = head.GetTransform().TransformPoint({onHead.x, onHead.y, 0});
    const engine::Vec3 canvas = engine::Camera::Main()->WorldToScreen(world);
    // One factor serves both axes because the two tested screens share the 9:16 shape.
    const float toScreen = static_cast<float>(screenWidth) / engine::Graphics::CANVAS_WIDTH;
    SDL_Rect at{static_cast<int>(canvas.x * toScreen), static_cast<int>(canvas.y * toScreen), 1, 1};
    // A failed read leaves the zeros, which come out as black. The pitch of 4 is one RGBA pixel.
    std::uint8_t px[4] = {};
    SDL_RenderReadPixels(engine::Graphics::Renderer(), &at, SDL_PIXELFORMAT_RGBA32, px, 4);
    return {px[0], px[1], px[2], px[3]};
  }
};

TEST_F(NinjaFace, TheEyesShowThroughTheMaskOnEveryScreen) {
  struct Point {
    const char* what;
    engine::Vec2 onHead;
    std::uint32_t rgb;
  };
  const Point points[] = {{"left eye", {-0.1f, 0.3f}, 0x1B1B1F},
                          {"right eye", {0.1f, 0.3f}, 0x1B1B1F},
                          {"slit between the eyes", {0.0f, 0.3f}, 0xFFE3C4},
                          {"slit beside an eye", {-0.16f, 0.3f}, 0xFFE3C4},
                          {"mask under the slit", {0.0f, 0.08f}, 0x2B2D42}};
  WearingNinja();
  Play("Standard:1:1");
  engine::GameObject* head = Head();
  ASSERT_NE(head, nullptr);
  ASSERT_EQ(head->GetComponent<engine::SpriteMesh>()->Part("Head")->look, "Skins/Ninja/Head");
  for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    engine::Graphics::Shutdown();
    ASSERT_TRUE(engine::Graphics::Init(true, w, h, "ninja face"));
    engine::Graphics::RenderFrame(world.scene);
    // SDL reads from the current target, so the window itself and its full area are selected
    // before sampling.
    SDL_SetRenderTarget(engine::Graphics::Renderer(), nullptr);
    SDL_RenderSetViewport(engine::Graphics::Renderer(), nullptr);
    for (const Point& p : points) {
      SCOPED_TRACE(p.what);
      const SDL_Color got = PixelOf(*head, p.onHead, w);
      // 0xFFE3C4 splits into 255, 227 and 196. The tolerance of 12 still tells an eye (27, 27, 31)
      // from the mask (43, 45, 66).
      EXPECT_NEAR(got.r, static_cast<int>(p.rgb >> 16), 12);
      EXPECT_NEAR(got.g, static_cast<int>((p.rgb >> 8) & 0xFF), 12);
      EXPECT_NEAR(got.b, static_cast<int>(p.rgb & 0xFF), 12);
    }
  }
}

}  // namespace

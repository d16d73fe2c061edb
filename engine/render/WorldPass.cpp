/*
 * Draws the world into the current SDL renderer, one camera at a time. Draw goes through the
 * active cameras that own a target texture first, so the main camera can show those textures with
 * this frame's content, then returns to the default target for the main view. For each camera
 * DrawCamera paints the background, builds a context that maps world units to pixels, then sorts
 * the enabled renderers and passes them to DrawOne, which applies sprite masks.
 */
#include "engine/render/WorldPass.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

void DrawOne(Renderer& r, RenderContext& context) {
  if (r.maskInteraction == MaskInteraction::None) {
    r.Draw(context);
    return;
  }
  SpriteMask* mask = nullptr;
  // The nearest enabled mask wins, starting at the renderer's own object and going up through its
  // parents. The break leaves only the inner loop; the !mask test ends the climb.
  for (GameObject* o = &r.Object(); o && !mask; o = o->Parent())
    for (SpriteMask* m : o->GetComponents<SpriteMask>())
      if (m->IsActiveAndEnabled()) {
        mask = m;
        break;
      }
  // A renderer that asks for a mask and has none is left out, not drawn unclipped.
  if (!mask) return;
  context.PushClip(mask->PixelRegion(context));
  r.Draw(context);
  context.PopClip();
}

}  // namespace

void WorldPass::Install() {
  Graphics::AddPass(Graphics::PASS_WORLD, NAME, &WorldPass::Draw);
}

void WorldPass::DrawCamera(Scene& scene, const Camera& camera, SDL_Renderer* renderer, SDL_Rect target) {
  const SDL_Color bg = ToSdl(camera.backgroundColor);
  SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, bg.a);
  // The background replaces what is there, so a clear one leaves a see-through render texture.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer, &target);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(renderer, &target);

  const Vec3 eye = camera.GetTransform().Position();
  // The scale comes from the height alone: a target 720 pixels high with a half height of 5 gives
  // 720 / 10 = 72 pixels per unit.
  RenderContext context(renderer, target, eye.XY(), target.h / (2.0f * camera.HalfHeight()));
  std::vector<Renderer*> renderers;
  for (Renderer* r : scene.FindObjectsOfType<Renderer>())
    if (r->IsActiveAndEnabled()) renderers.push_back(r);
  Renderer::SortForDrawing(renderers);
  for (Renderer* r : renderers) DrawOne(*r, context);
  SDL_RenderSetClipRect(renderer, nullptr);
}

void WorldPass::Draw(Scene& scene, SDL_Renderer* renderer) {
  for (Camera* camera : scene.FindObjectsOfType<Camera>()) {
    if (!camera->targetTexture || !camera->IsActiveAndEnabled()) continue;
    SDL_Texture* texture = camera->targetTexture->Texture();
    // If the switch fails the camera is skipped, as its picture would otherwise land on whatever
    // target was set before.
    if (!texture || SDL_SetRenderTarget(renderer, texture) != 0) continue;
    DrawCamera(scene, *camera, renderer,
               {0, 0, camera->targetTexture->Width(), camera->targetTexture->Height()});
  }
  SDL_SetRenderTarget(renderer, nullptr);
  if (Camera* main = Camera::Main()) DrawCamera(scene, *main, renderer, Graphics::Viewport());
}

}  // namespace engine

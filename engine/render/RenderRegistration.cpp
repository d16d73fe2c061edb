/*
 * Describes the rendering components to the registry as names paired with member pointers, and
 * gives the animator a router that sends its events back through a registry. The two halves meet
 * in the operation names: an event whose function is "Play" reaches ParticleSystem::PlayAll
 * because it was registered under that name. The router asks ComponentRegistry::Instance() at the
 * moment an event fires, so the operations have to be registered there by then.
 */
#include "engine/render/RenderRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SplineGround.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteMeshAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Adds the fields that drawable components inherit from Renderer, so each registration below lists
// just its own. The builder goes in and comes out by value, which lets the chain carry on after
// the call. T has to derive from Renderer: SpriteMask and SpriteMeshAnimation sit directly on
// Component and would not compile here.
template <class T>
TypeBuilder<T> WithSorting(TypeBuilder<T> b) {
  return b.Field("sortingLayerName", &T::sortingLayerName)
      .Field("sortingOrder", &T::sortingOrder)
      .Field("maskInteraction", &T::maskInteraction)
      .Field("sharedMaterial", &T::sharedMaterial);
}
}  // namespace

void RegisterRenderComponents(ComponentRegistry& r) {
  // This struct is the element of both SpriteMesh::parts and SpriteMeshAnimation::frames, so a
  // field added to it belongs here once and serves both lists.
  r.Record<SpriteMeshPart>("SpriteMeshPart")
      .Field("name", &SpriteMeshPart::name)
      .Field("look", &SpriteMeshPart::look)
      .Field("offset", &SpriteMeshPart::offset)
      .Field("size", &SpriteMeshPart::size)
      .Field("rotation", &SpriteMeshPart::rotation);
  r.Record<ParticleBurst>("ParticleBurst")
      .Field("time", &ParticleBurst::time)
      .Field("count", &ParticleBurst::count);
  r.Record<SplineProfile>("SplineProfile")
      .Field("look", &SplineProfile::look)
      .Field("thickness", &SplineProfile::thickness);

  r.Register<Camera>("Camera")
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("backgroundColor", &Camera::backgroundColor);
  // `size` counts in the Sized and Tiled modes; Simple draws at the look's own size and ignores
  // it.
  WithSorting(r.Register<SpriteRenderer>("SpriteRenderer"))
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("drawMode", &SpriteRenderer::drawMode)
      .Field("size", &SpriteRenderer::size);
  WithSorting(r.Register<SpriteMesh>("SpriteMesh"))
      .Field("parts", &SpriteMesh::parts)
      .Field("color", &SpriteMesh::color)
      .Field("alpha", &SpriteMesh::alpha);
  // `spriteMesh` may stay unset, since OnCreate then takes the SpriteMesh on the same object.
  r.Register<SpriteMeshAnimation>("SpriteMeshAnimation")
      .Field("frames", &SpriteMeshAnimation::frames)
      .Field("spriteMesh", &SpriteMeshAnimation::spriteMesh);
  WithSorting(r.Register<LineRenderer>("LineRenderer"))
      .Field("points", &LineRenderer::points)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("width", &LineRenderer::width)
      .Field("color", &LineRenderer::color)
      .Field("dotted", &LineRenderer::dotted)
      .Field("dotSpacing", &LineRenderer::dotSpacing);
  WithSorting(r.Register<TextMesh>("TextMesh"))
      .Field("text", &TextMesh::text)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("color", &TextMesh::color)
      .Field("alignment", &TextMesh::alignment)
      .Field("wrapWidth", &TextMesh::wrapWidth);
  WithSorting(r.Register<SplineGround>("SplineGround"))
      .Field("points", &SplineGround::points)
      .Field("fillMode", &SplineGround::fillMode)
      .Field("depth", &SplineGround::depth)
      .Field("subdivisions", &SplineGround::subdivisions)
      .Field("color", &SplineGround::color)
      .Field("profile", &SplineGround::profile);
  r.Register<SpriteMask>("SpriteMask")
      .Field("shape", &SpriteMask::shape)
      .Field("size", &SpriteMask::size)
      .Field("offset", &SpriteMask::offset);
  // The operations go by their registered names, not the C++ ones: an event has to say "Stop" to
  // reach StopEmitting.
  WithSorting(r.Register<ParticleSystem>("ParticleSystem"))
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("looping", &ParticleSystem::looping)
      .Field("duration", &ParticleSystem::duration)
      .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("shapeRadius", &ParticleSystem::shapeRadius)
      .Field("shapeArc", &ParticleSystem::shapeArc)
      .Field("simulationSpace", &ParticleSystem::simulationSpace)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("fadeOut", &ParticleSystem::fadeOut)
      .Field("sprite", &ParticleSystem::sprite)
      .Operation("Play", &ParticleSystem::PlayAll)
      .Operation("Stop", &ParticleSystem::StopEmitting);
  r.Register<Animator>("Animator")
      .Field("controllerPath", &Animator::controllerPath)
      .Field("speed", &Animator::speed)
      .Operation("SetTrigger", &Animator::SetTriggerByName);
}

void InstallAnimationEventRouting() {
  Animator::SetEventRouter([](Animator& animator, const AnimationEvent& event) {
    // Like a message to the object: every component with the operation receives it.
    bool handled = false;
    for (auto& c : animator.Object().Components()) {
      OperationArg arg;
      // At most one argument is sent, chosen in the order string, int, float: with "Run" and 3
      // both set, "Run" goes out and 3 is dropped. Empty and zero count as not set, so int 0 with
      // float 0.5 sends 0.5, and an event with nothing set leaves `arg` as constructed.
      if (!event.stringParameter.empty()) {
        arg = event.stringParameter;
      } else if (event.intParameter != 0) {
        arg = event.intParameter;
      } else if (event.floatParameter != 0.0f) {
        arg = event.floatParameter;
      }
      // When the argument is refused, the operation is called again without one, so a parameter
      // left on the event does not keep it from an operation that takes none.
      auto result = ComponentRegistry::Instance().Call(*c, event.function, arg);
      if (result == ComponentRegistry::CallResult::BadArgument)
        result = ComponentRegistry::Instance().Call(*c, event.function);
      // The call comes before this test, so a receiver found early does not keep later components
      // from getting the event.
      handled = handled || result == ComponentRegistry::CallResult::Called;
    }
    // Checked once after the loop, because a single component lacking the operation is normal; it
    // is an error when none was called.
    if (!handled)
      Log::Error("animation event \"" + event.function + "\" on \"" + animator.Object().Name() +
                 "\" found no receiver");
  });
}

}  // namespace engine

#pragma once

namespace engine {

class GameObject;
class Component;

// An engine service that lives with a scene (physics world, tweens, renderer state) and takes part in
// the frame at fixed points. Every hook is optional.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // One fixed step: effectors, world step, joint breaks, pose sync, contact dispatch.
  virtual void FixedStep(float /*dt*/) {}
  // After the routine phase, before LateTick (tweens run here).
  virtual void AfterRoutines() {}
  // An object is being destroyed: called before its OnDeactivate/OnDestroyed notices (tweens drop here).
  virtual void OnObjectDestroying(GameObject& /*object*/) {}
  virtual void OnLayerChanged(GameObject& /*object*/) {}
  // The non-kept objects of the scene are about to go (scene change).
  virtual void OnSceneUnloading() {}
  virtual void OnSceneLoaded() {}
};

}  // namespace engine

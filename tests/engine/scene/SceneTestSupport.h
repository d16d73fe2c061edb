/*
 * Shared support for the scene tests: a scene that is stepped by hand and a component that writes
 * down what happens to it. Tests derive from SceneFixture or create one, attach Recorder
 * components that share a Journal, call Frames, and compare the collected lines in order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace enginetest {

// Every notification appends "<name>.<Notice>" to one shared journal.
struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& s) { lines.push_back(s); }
  void Clear() { lines.clear(); }
};

// Holds only a reference to the journal, which must therefore outlive the component, including its
// teardown notifications.
class Recorder : public engine::Component {
 public:
  Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void OnCreate() override { journal_.Add(name_ + ".OnCreate"); }
  void OnActivate() override { journal_.Add(name_ + ".OnActivate"); }
  void OnDeactivate() override { journal_.Add(name_ + ".OnDeactivate"); }
  void OnFirstFrame() override { journal_.Add(name_ + ".OnFirstFrame"); }
  void Tick() override { journal_.Add(name_ + ".Tick"); }
  void LateTick() override { journal_.Add(name_ + ".LateTick"); }
  void PhysicsTick() override { journal_.Add(name_ + ".PhysicsTick"); }
  void OnDestroyed() override { journal_.Add(name_ + ".OnDestroyed"); }
  void OnRemoved() override { journal_.Add(name_ + ".OnRemoved"); }

 private:
  Journal& journal_;
  std::string name_;
};

// A scene stepping frames of a fixed length; the clock is the test's own (a fresh engine context).
class SceneFixture {
 public:
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) loop.RunFrame(dt);
  }
  // Declared before the loop, which is built from it and is destroyed first.
  engine::Scene scene;
  engine::FrameLoop loop{scene};
};

}  // namespace enginetest

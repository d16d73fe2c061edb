/*
 * Shared equipment for the data tests: two sample components, their registration, and a throwaway
 * data folder. A fixture built on DataFixture registers the types, installs the data layer and
 * redirects the data root before its scene is built. Tests then write JSON into the folder,
 * instantiate it and read back what the components recorded. The hooks of Probe also append to one
 * journal shared by the whole process, which is emptied whenever a fixture is built.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "tests/engine/platform/PlatformTestSupport.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace datatest {

// Templates write this enum as its number, so "mode": 2 must keep meaning Frantic.
enum class Mode { Calm = 0, Angry = 1, Frantic = 2 };

// Registered as a record, so it can sit inside a component field or be loaded as a data file of
// its own. Tests rely on the defaults: range stays 2.5 when the data omits it or gives the wrong
// kind.
struct Stats {
  int damage = 1;
  float range = 2.5f;
  std::vector<int> levels;
};

// Every notice and hook appends to one journal, so tests can pin their order.
inline std::vector<std::string>& Journal() {
  // A static local of an inline function is one object for the whole program, so every test source
  // that includes this header shares the list.
  static std::vector<std::string> lines;
  return lines;
}

// The receiving end of events: each operation leaves a trace in a field that tests can read.
// Between them the parameters cover nothing, a float, a string, an object, a pointer and a
// reference.
class Door : public engine::Component {
 public:
  int opened = 0;
  float amount = 0.0f;
  std::string said;
  engine::GameObject* given = nullptr;
  void Open() { ++opened; }
  void OpenBy(float a) { amount = a; }
  void Say(const std::string& s) { said = s; }
  void Take(engine::GameObject* o) { given = o; }
  int touches = 0;
  int hits = 0;
  // Touch takes a pointer and can be called with null, while Hit takes a reference and needs a
  // real contact.
  void Touch(engine::Collider2D*) { ++touches; }
  void Hit(const engine::Contact2D&) { ++hits; }
};

class Probe : public engine::Component {
 public:
  bool flag = false;
  int count = 3;
  float speed = 1.5f;
  double precise = 0.25;
  std::string label = "none";
  engine::Vec2 direction{0, 1};
  engine::Vec3 offset;
  engine::Color tint = engine::Color::White();
  Mode mode = Mode::Calm;
  std::vector<float> weights;
  std::vector<std::string> names;
  Stats stats;
  engine::ObjectRef target;
  std::vector<engine::ObjectRef> targets;
  engine::Ref<Probe> peer;
  engine::Ref<Door> door;
  engine::AssetRef<std::string> note;
  engine::Event<> onFire;
  engine::Event<float> onValue;

  int fired = 0;
  // The hooks copy here what they saw when they ran; -1 means the hook has not run yet.
  float speedSeenByEdited = -1.0f;
  bool targetSeenByEdited = false;
  float speedSeenByCreate = -1.0f;

  void Fire() {
    ++fired;
    onFire.Raise();
  }
  void SetSpeed(float s) { speed = s; }
  // Bound through ValuesEdited at registration, not by overriding a hook. Copying speed and target
  // shows whether values and references were already in place at that moment.
  void Edited() {
    speedSeenByEdited = speed;
    targetSeenByEdited = static_cast<bool>(target);
    Journal().push_back(Object().Name() + ".Edited");
  }
  void OnCreate() override {
    speedSeenByCreate = speed;
    Journal().push_back(Object().Name() + ".OnCreate");
  }
  void OnActivate() override { Journal().push_back(Object().Name() + ".OnActivate"); }
};

// Each fixture calls this again on the same process-wide registry, so registration is repeated
// many times in one run. The order of the fields matters, because defaults are written in that
// order and a test expects "flag" first. The counters and the SeenBy fields are left out, so
// templates cannot set them.
inline void RegisterTestTypes() {
  auto& r = engine::ComponentRegistry::Instance();
  r.Record<Stats>("Stats")
      .Field("damage", &Stats::damage)
      .Field("range", &Stats::range)
      .Field("levels", &Stats::levels);
  r.Register<Door>("Door")
      .Operation("Open", &Door::Open)
      .Operation("OpenBy", &Door::OpenBy)
      .Operation("Say", &Door::Say)
      .Operation("Take", &Door::Take)
      .Operation("Touch", &Door::Touch)
      .Operation("Hit", &Door::Hit);
  r.Register<Probe>("Probe")
      .Field("flag", &Probe::flag)
      .Field("count", &Probe::count)
      .Field("speed", &Probe::speed)
      .Field("precise", &Probe::precise)
      .Field("label", &Probe::label)
      .Field("direction", &Probe::direction)
      .Field("offset", &Probe::offset)
      .Field("tint", &Probe::tint)
      .Field("mode", &Probe::mode)
      .Field("weights", &Probe::weights)
      .Field("names", &Probe::names)
      .Field("stats", &Probe::stats)
      .Field("target", &Probe::target)
      .Field("targets", &Probe::targets)
      .Field("peer", &Probe::peer)
      .Field("door", &Probe::door)
      .Field("note", &Probe::note)
      .Field("onFire", &Probe::onFire)
      .Field("onValue", &Probe::onValue)
      .Operation("Fire", &Probe::Fire)
      .Operation("SetSpeed", &Probe::SetSpeed)
      .ValuesEdited(&Probe::Edited);
}

// A data folder of its own (with the real project table), pointed at for one test.
class TempData {
 public:
  TempData() : previous_(engine::Resources::DataRoot()) {
    static std::atomic<int> counter{0};
    // The process id keeps parallel runs apart and the counter keeps folders of one run apart,
    // giving names such as ts-data-4711-0.
    root = std::filesystem::temp_directory_path() /
           ("ts-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a folder left by an earlier run could otherwise mix its files
    // into this test.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Resources");
    std::filesystem::copy_file(std::filesystem::path(TS_SOURCE_DIR) / "data" / "Project.json",
                               root / "Project.json");
    engine::Resources::SetDataRoot(root);
  }
  ~TempData() {
    // The old root is put back before the folder goes, so the engine is not left pointing at a
    // deleted place. The error_code overload keeps a failed removal from throwing out of the
    // destructor.
    engine::Resources::SetDataRoot(previous_);
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  // A copy would delete the same folder twice and reset the data root while the other was still in
  // use.
  TempData(const TempData&) = delete;
  TempData& operator=(const TempData&) = delete;

  // A file under Resources/ ("Prefabs/Enemy.json").
  void Write(const std::string& path, const std::string& text) const {
    std::filesystem::path file = root / "Resources" / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete when Write
    // returns.
    std::ofstream(file, std::ios::binary) << text;
  }

  std::filesystem::path root;

 private:
  std::filesystem::path previous_;
};

// Members in the order they must be torn down: the scene before the data folder and the log capture.
struct DataFixtureBase {
  DataFixtureBase() {
    RegisterTestTypes();
    engine::InstallDataLayer();
    Journal().clear();
  }
  engine::test::LogCapture log;
  TempData data;
};

// The base order does the work: the scene is listed second, so it is built last and destroyed
// first, while the data folder and log still exist.
struct DataFixture : DataFixtureBase, enginetest::SceneFixture {
  // Compares whole lines, whatever their level, so the expected text must match to the last
  // character.
  bool Logged(const std::string& line) const {
    for (auto& [level, text] : log.lines)
      if (text == line) return true;
    return false;
  }
};

}  // namespace datatest

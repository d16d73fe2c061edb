// One physics-and-logic frame (no drawing) of a busy level made from the game's own templates: the gun
// character, ten enemies turned to ragdolls at once, twenty destructible boxes and five bullets bouncing
// between the walls. The level is built anew for every iteration, outside the timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "app/GameRegistration.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Template.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/player/BulletBehaviour.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float FIXED_STEP = 0.02f;                   // one physics step and one logic frame
constexpr int FRAMES_PER_SECOND = 50;                 // at that step
constexpr int SETTLE_FRAMES = 30;                     // boxes land and the enemies start before the kill
constexpr float CAMERA_SIZE = 8.0f;                   // half-height; 9:16 gives a half-width of 4.5
constexpr float ROOM_HALF_WIDTH = 4.5f;               // walls on the camera's edges
constexpr float FLOOR_Y = -7.0f;                      // top of the ground
constexpr float CEILING_Y = 7.0f;                     // bullets never leave the room
constexpr float LEDGE_Y = 0.0f;                       // the enemies stand on it
constexpr float FEET_BELOW_ROOT = 0.8f;               // humanoid collider bottom under its root
constexpr float KILL_FORCE = 50.0f;                   // a bullet's push on an enemy
constexpr Vec2 EXTRA_ENEMY_AT{0.0f, LEDGE_Y + 3.0f};  // above the ledge's crowd, for the switch case

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// The game's data and every game component, one scene and its frame loop.
class Level {
 public:
  Level() {
    engine::Log::SetQuiet(true);  // the game's data folder is the default root
    RegisterGameComponents(engine::ComponentRegistry::Instance());
    engine::InstallDataLayer();
  }
  ~Level() { Clear(); }

  // False when a template did not build.
  bool Build() {
    Clear();
    BulletBehaviour::DESTROY_BULLETS = false;
    Room();
    if (!Props() || !Player() || !Enemies()) return false;
    Run(SETTLE_FRAMES);
    return Bullets();
  }

  void KillEnemies() {
    for (std::size_t i = 0; i < enemies_.size(); ++i) Kill(*enemies_[i], i % 2 ? 1.0f : -1.0f);
  }

  static void Kill(NPCEntity& enemy, float side) {
    const Vec2 at = enemy.GetTransform().Position().XY() + Vec2{0, 0.5f};
    enemy.Kill(at, Vec2{side, 0.6f} * KILL_FORCE);
  }

  NPCEntity* Enemy(Vec2 at) {
    engine::GameObject* body = engine::Instantiate("Prefabs/Enemies/EnemyStandard", nullptr, Vec3(at));
    return body ? body->GetComponent<NPCEntity>() : nullptr;
  }

  // A new enemy after the frame that starts it, as a placed one would be; the busy level may kill one
  // in that frame, so another is made in its place.
  NPCEntity* StartedEnemy(Vec2 at) {
    for (int tries = 0; tries < 10; ++tries) {
      engine::Ref<NPCEntity> enemy = Enemy(at);
      Run(1);
      if (NPCEntity* alive = enemy.Get(); alive && !alive->IsDead()) return alive;
    }
    return nullptr;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) loop_.RunFrame(FIXED_STEP);
  }

  // Kept out of line so an instruction counter can collect exactly the measured frames.
  [[gnu::noinline]] void MeasuredFrame() { loop_.RunFrame(FIXED_STEP); }

  engine::Scene& GetScene() { return scene_; }
  std::size_t EnemyCount() const { return enemies_.size(); }

 private:
  void Clear() {
    enemies_.clear();
    for (engine::GameObject* root : std::vector<engine::GameObject*>(scene_.Roots())) scene_.DestroyNow(root);
  }

  // Camera, effect pool and enemy looks come first: the enemies look them up when they are made.
  void Room() {
    engine::GameObject* eye = scene_.CreateObject("Camera");
    eye->GetTransform().SetPosition({0, 0, -10});
    eye->AddComponent<engine::Camera>()->orthographicSize = CAMERA_SIZE;
    engine::Instantiate("Prefabs/Effects/EffectsPool");
    static const auto looks = engine::Template::Parse("EnemiesSkins", "Bench/EnemiesSkins.json", R"({
        "name": "EnemiesSkins", "components": [{"type": "Skins.EnemiesSkinsSetter",
        "worldsVisuals": "WorldLooks/WorldsVisuals", "currentWorldId": 1}]})");
    if (looks) engine::Instantiate(*looks);
    const float height = CEILING_Y - FLOOR_Y;
    Wall("Ground", {0, FLOOR_Y - 0.5f}, {ROOM_HALF_WIDTH * 2 + 2, 1});
    Wall("Ceiling", {0, CEILING_Y + 0.5f}, {ROOM_HALF_WIDTH * 2 + 2, 1});
    Wall("WallLeft", {-ROOM_HALF_WIDTH - 0.5f, 0}, {1, height});
    Wall("WallRight", {ROOM_HALF_WIDTH + 0.5f, 0}, {1, height});
    Wall("Ledge", {0, LEDGE_Y - 0.25f}, {ROOM_HALF_WIDTH * 2 - 1, 0.5f});
  }

  void Wall(const char* name, Vec2 centre, Vec2 size) {
    engine::GameObject* wall = scene_.CreateObject(name);
    wall->GetTransform().SetPosition(Vec3(centre));
    wall->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  }

  // Two towers of ten boxes on the ground, either side of the player's spot.
  bool Props() {
    for (int i = 0; i < 20; ++i) {
      const float column = (i % 4 < 2 ? -1.5f : 2.0f) + static_cast<float>(i % 2);
      const Vec2 at{column, FLOOR_Y + 0.5f + static_cast<float>(i / 4)};
      if (!engine::Instantiate("Prefabs/Props/DestructibleBox", nullptr, Vec3(at))) return false;
    }
    return true;
  }

  bool Player() {
    const Vec2 at{-3.5f, FLOOR_Y + FEET_BELOW_ROOT};
    return engine::Instantiate("Prefabs/Player/PlayerGun", nullptr, Vec3(at)) != nullptr;
  }

  bool Enemies() {
    for (int i = 0; i < 10; ++i) {
      NPCEntity* enemy = Enemy({-3.6f + 0.8f * static_cast<float>(i), LEDGE_Y + FEET_BELOW_ROOT});
      if (!enemy) return false;
      enemies_.push_back(enemy);
    }
    return true;
  }

  // Fired through the upper half, clear of everything at first, at angles that keep them bouncing.
  bool Bullets() {
    static constexpr Vec2 aims[] = {{1, 0.3f}, {-1, 0.45f}, {0.6f, 1}, {-0.35f, -1}, {1, -0.7f}};
    for (int i = 0; i < 5; ++i) {
      const Vec2 at{-3.0f + 1.5f * static_cast<float>(i), 4.5f};
      engine::GameObject* shot = engine::Instantiate("Prefabs/Weapons/Bullet", nullptr, Vec3(at));
      BulletBehaviour* bullet = shot ? shot->GetComponent<BulletBehaviour>() : nullptr;
      if (!bullet) return false;
      bullet->Shoot(Vec3(aims[i].Normalized()));
    }
    return true;
  }

  engine::EngineContext context_;
  engine::Scene scene_;
  engine::FrameLoop loop_{scene_};
  std::vector<NPCEntity*> enemies_;
};

double Median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// One iteration is the first second after the ten ragdolls switch on; its time is that second's median
// frame, so the switching frame itself does not swamp the figure.
void BM_BusyLevelFrame(benchmark::State& state) {
  Level level;
  std::vector<double> frames(FRAMES_PER_SECOND);
  double slowest = 0.0;
  double bulletsLeft = 0.0;
  for (auto _ : state) {
    if (!level.Build()) {
      state.SkipWithError("a level template did not build");
      return;
    }
    level.KillEnemies();
    for (double& frame : frames) {
      const auto start = Clock::now();
      level.MeasuredFrame();
      frame = Seconds(Clock::now() - start);
    }
    slowest = std::max(slowest, *std::max_element(frames.begin(), frames.end()));
    state.SetIterationTime(Median(frames));
    bulletsLeft += BulletBehaviour::BULLETS_EXISTS;
  }
  state.counters["slowest_ms"] = slowest * 1e3;
  // Shows the bullets were still flying when the second ended.
  state.counters["bullets_left"] = benchmark::Counter(bulletsLeft, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BusyLevelFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// One more enemy dying in the busy level: ragdoll bones, hinges, blood and the killed look.
void BM_RagdollSwitchOnInLevel(benchmark::State& state) {
  Level level;
  constexpr int KILLS_PER_LEVEL = 25;  // the busy level's first second, two frames a kill
  int kills = KILLS_PER_LEVEL;
  for (auto _ : state) {
    if (kills == KILLS_PER_LEVEL) {
      if (!level.Build()) {
        state.SkipWithError("a level template did not build");
        return;
      }
      level.KillEnemies();
      kills = 0;
    }
    NPCEntity* enemy = level.StartedEnemy(EXTRA_ENEMY_AT);
    if (!enemy) {
      state.SkipWithError("no enemy lived through its first frame");
      return;
    }
    engine::GameObject& body = enemy->Object();  // its entity goes once it is dead
    const auto start = Clock::now();
    Level::Kill(*enemy, 1.0f);
    state.SetIterationTime(Seconds(Clock::now() - start));
    level.GetScene().Destroy(&body);
    level.Run(1);
    ++kills;
  }
}
BENCHMARK(BM_RagdollSwitchOnInLevel)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

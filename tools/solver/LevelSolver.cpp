// Checks the levels the mode catalogues name and proves each winnable: the real game, booted headless
// with --play, is played through the pointer at the fixed step, a level restarted through the game's own
// restart for every attempt. A win found here is written as an input script and replayed through the
// game's executable to prove it.
//
//   level_solver --all [--jobs N] [--check-only] [--out DIR]    every level, one process each
//   level_solver --level Gun:1:2 [--check-only] [--out DIR]     one level; prints one result line
//   level_solver --replay FILE --level Gun:1:2                   does the script win that level?
//   level_solver --replay-scripts DIR                              one script of each mode, played twice

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "core/GameActions.h"
#include "core/bosses/IBoss.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/RunConfig.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "gameplay/bosses/BossMoneyHeistController.h"
#include "gameplay/bosses/BossRockController.h"
#include "gameplay/bosses/BossRockHand.h"
#include "gameplay/bosses/BossRockHead.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/MedicEnemy.h"
#include "gameplay/player/BulletBehaviour.h"
#include "gameplay/player/CharacterForce.h"
#include "gameplay/player/DirectionInput.h"
#include "gameplay/player/ForceInteractor.h"
#include "gameplay/player/GrenadeBehaviour.h"
#include "gameplay/player/Joystick.h"
#include "gameplay/player/Luchador.h"
#include "gameplay/player/ProjectileShooter.h"
#include "gameplay/player/ThrowingInput.h"
#include "gameplay/room/GameController.h"
#include "meta/achievements/MissingRecordLine.h"
#include "ui/tutorial/TutorialController.h"

extern char** environ;

namespace fs = std::filesystem;
using engine::Vec2;

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr float CANVAS_W = 1080.0f;
constexpr float CANVAS_H = 1920.0f;
constexpr std::uint32_t SEED = 7;
constexpr int RANDOM_SHOTS = 200;
// Frames after the level starts before the first shot: everyone has settled on the ground.
constexpr int SETTLE_FRAMES = 45;
// A shot has played out when nothing it fired is alive and no enemy died for this long.
constexpr int QUIET_FRAMES = 150;
constexpr int SHOT_FRAMES_MAX = 900;
constexpr int BOOT_FRAMES_MAX = 3000;
// Sequences keep this many best prefixes per depth.
constexpr int BEAM = 3;
constexpr int REPLAY_TAIL_FRAMES = 400;
// A boss gives its moment for a shot within this many frames, or the fight has stalled.
constexpr int BOSS_MOMENT_FRAMES_MAX = 1800;
// The moment must hold this long, so a thrown character has landed before it is thrown again.
constexpr int BOSS_MOMENT_STEADY_FRAMES = 30;
constexpr int BOSS_SHOTS_MAX = 12;
// Frames between the force mode's grab and its throw: the body has settled at the hold point.
constexpr int FORCE_HOLD_FRAMES = 45;
// The stick's knob is dragged this share of the pad's half width from its centre.
constexpr float STICK_REACH = 0.8f;
constexpr float PI = 3.14159265f;

// ---- levels named by the catalogues ----------------------------------------------------------------

struct LevelEntry {
  std::string mode;
  int world = 0;
  int level = 0;
  int absolute = 0;
  int bullets = 3;
  bool firstOfWorld = false;
  bool lastOfWorld = false;

  std::string Play() const { return mode + ":" + std::to_string(world) + ":" + std::to_string(level); }
  std::string FileStem() const { return mode + "_" + std::to_string(world) + "_" + std::to_string(level); }
};

std::vector<LevelEntry> CatalogueLevels(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  std::vector<LevelEntry> levels;
  for (const fs::path& file : files) {
    std::ifstream in(file);
    const auto data = nlohmann::json::parse(in, nullptr, false);
    if (!data.is_object() || !data.contains("worldsData")) continue;
    for (const auto& world : data["worldsData"]) {
      const auto& list = world.value("levels", nlohmann::json::array());
      for (std::size_t i = 0; i < list.size(); ++i) {
        LevelEntry e;
        e.mode = file.stem().string();
        e.world = list[i].value("worldId", 0);
        e.level = list[i].value("levelId", 0);
        e.absolute = list[i].value("absoluteLevelId", 0);
        e.bullets = list[i].value("goldBulletCount", 0) + 3;
        e.firstOfWorld = i == 0;
        e.lastOfWorld = i + 1 == list.size();
        levels.push_back(e);
      }
    }
  }
  return levels;
}

std::optional<LevelEntry> FindLevel(const fs::path& folder, const std::string& play) {
  for (const LevelEntry& e : CatalogueLevels(folder))
    if (e.Play() == play) return e;
  return std::nullopt;
}

// ---- processes -------------------------------------------------------------------------------------

struct Child {
  pid_t pid = -1;
  std::string outputFile;
};

// Runs `args` with its standard output and error in files; the arguments never pass through a shell.
Child Spawn(const std::vector<std::string>& args, const std::string& outFile, const std::string& errFile) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  Child child;
  child.outputFile = outFile;
  if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) child.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

int Wait(const Child& child) {
  if (child.pid < 0) return -1;
  int status = 0;
  if (waitpid(child.pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

fs::path SelfPath() {
  return fs::read_symlink("/proc/self/exe");
}

// ---- the game's data folder ------------------------------------------------------------------------

// A folder whose record already answered the consent question, made by the game itself: one run that
// presses the pop-up's accept button.
bool PrepareDataFolder(const fs::path& work, const fs::path& data) {
  fs::remove_all(data);
  fs::create_directories(work);
  const fs::path accept = work / "accept.txt";
  std::ofstream(accept) << "120 down 540 1452\n122 up 540 1452\n";
  const Child run = Spawn({TS_GAME_EXE, "--headless", "--frames", "400", "--config", "ads.delay_s=0",
                           "--data-dir", data.string(), "--input-script", accept.string()},
                          (work / "prepare.out").string(), (work / "prepare.err").string());
  return Wait(run) == 0 && ReadText(data / "settings.json").find("\"cons\":1") != std::string::npos;
}

// ---- shots -----------------------------------------------------------------------------------------

// An aim: a direction (degrees, counter-clockwise from the right) and a strength share of the longest
// aim the input allows; the gun's aim has no strength.
struct Shot {
  Shot(float angle = 0.0f, float strength = 1.0f, float throwAngle = 0.0f)  // NOLINT
      : angle(angle), strength(strength), throwAngle(throwAngle) {}
  float angle = 0.0f;
  float strength = 1.0f;
  // The force mode's second aim, the throw of what the first one grabbed.
  float throwAngle = 0.0f;
  // A steered missile's course: each leg a stick direction (degrees) held for some frames.
  struct Leg {
    float angle = 0.0f;
    int frames = 0;
  };
  std::vector<Leg> legs;
};

// How a level's character turns the pointer into shots.
enum class Aim { Throw, Gun, Force, Missile };

struct Event {
  int frame = 0;  // from the level's start
  std::string kind;
  Vec2 at;  // canvas pixels
};

Vec2 Round(Vec2 v) {
  return {std::round(v.x * 10.0f) / 10.0f, std::round(v.y * 10.0f) / 10.0f};
}

// The game's camera maps the world onto the canvas.
struct View {
  Vec2 centre;
  float halfHeight = 6.0f;
  float PixelsPerMetre() const { return CANVAS_H / (2.0f * halfHeight); }
  float HalfWidth() const { return halfHeight * CANVAS_W / CANVAS_H; }
  Vec2 ToCanvas(Vec2 w) const {
    return {CANVAS_W / 2 + (w.x - centre.x) * PixelsPerMetre(),
            CANVAS_H / 2 - (w.y - centre.y) * PixelsPerMetre()};
  }
  bool Contains(Vec2 w, float margin = 0.0f) const {
    return std::abs(w.x - centre.x) <= HalfWidth() - margin &&
           std::abs(w.y - centre.y) <= halfHeight - margin;
  }
};

// ---- the game in this process ----------------------------------------------------------------------

struct Heard {
  static inline int shots = 0;
  static inline int deaths = 0;
  static inline bool unfinished = false;
  static inline int switches = 0;
  static void Shot(engine::GameObject&) { ++shots; }
  static void Switch() { ++switches; }
  static void Death(DeathCause) { ++deaths; }
  static void Unfinished() { unfinished = true; }
};

struct AttemptResult {
  bool won = false;
  int kills = 0;
  int fired = 0;
  int switches = 0;  // levers and buttons the shots set off
  std::vector<Event> events;
  int endFrame = 0;  // from the level's start
  bool lost = false;
  int bossProgress = 0;  // steps of a boss fight taken so far
};

// The game as `tumblestrike --headless` runs it, stepped frame by frame from here.
class GameSession {
 public:
  bool Boot(const fs::path& data, const std::string& play) {
    engine::Device::SetRecordUrlsOnly(true);
    window_ = std::make_unique<engine::Window>(engine::WindowHooks());
    if (!window_->Start(true)) return false;
    engine::DataFolder::SetPath(data);
    engine::Log::OpenFile((data / "log.txt").string());
    engine::RunConfig::Set("ads.delay_s", "0");
    engine::Random::Seed(SEED);
    engine::LaunchOptions options;
    if (!window_->Open(options.screenWidth, options.screenHeight, "Tumblestrike")) return false;
    options.headless = true;
    options.play = play;
    options.seed = SEED;
    scene_ = std::make_unique<engine::Scene>();
    loop_ = std::make_unique<engine::FrameLoop>(*scene_);
    loop_->sampleInput = [] { engine::Input::BeginFrame(); };
    GameActions::OnPlayerShoot.Register(Observable::Callback<engine::GameObject&>::Of(&Heard::Shot));
    GameActions::OnEnemyDeath.Register(Observable::Callback<DeathCause>::Of(&Heard::Death));
    GameActions::OnLevelUnfinished.Add(Observable::Callback<>::Of(&Heard::Unfinished));
    GameActions::OnLeverSwitched.Add(Observable::Callback<>::Of(&Heard::Switch));
    GameActions::OnButtonPropPressed.Add(Observable::Callback<>::Of(&Heard::Switch));
    if (!Game::Start(*scene_, options)) return false;
    if (!FramesUntil([this] { return InLevel(); }, BOOT_FRAMES_MAX)) return false;
    levelStartFrame_ = frame_;
    // The enemies announce themselves on their first frames.
    Frames(2);
    return true;
  }
  ~GameSession() {
    if (scene_)
      for (engine::GameObject* root : std::vector<engine::GameObject*>(scene_->Roots()))
        scene_->DestroyNow(root);
    Game::Stop();
    loop_.reset();
    scene_.reset();
    window_.reset();
    engine::Log::CloseFile();
  }

  int FramesRun() const { return frame_; }
  // Frames from the run's first to the level's first, as a fresh run with --play counts them.
  int BootFrames() const { return firstLevelStart_; }

  AttemptResult Attempt(const std::vector<Shot>& shots) {
    AttemptResult result;
    if (!RestartFresh()) return result;
    Heard::shots = Heard::deaths = Heard::switches = 0;
    Heard::unfinished = false;
    while (frame_ - levelStartFrame_ < SETTLE_FRAMES) Frames(1);
    DismissTutorial(result.events);
    for (std::size_t i = 0; i < shots.size() && !Decided(); ++i) {
      if (BossLevel() && !WaitForBossMoment()) break;
      const std::vector<Event> gesture = Gesture(shots[i]);
      if (gesture.empty()) break;
      PlayGesture(gesture, result.events);
      WaitForShotToPlayOut();
    }
    // A boss shot counts only if the character lives to the boss's next moment.
    if (BossLevel() && !Decided()) WaitForBossMoment();
    result.won = Won();
    result.kills = Heard::deaths;
    result.fired = Heard::shots;
    result.switches = Heard::switches;
    result.endFrame = frame_ - levelStartFrame_;
    result.lost = Decided() && !result.won;
    result.bossProgress = BossProgress();
    return result;
  }

  bool BossLevel() const { return !scene_->FindObjectsOfType<IBoss>().empty(); }

  GameController* Controller() const { return scene_->FindObjectOfType<GameController>(); }
  engine::Scene& GetScene() { return *scene_; }
  View CurrentView() const {
    View view;
    if (const engine::Camera* camera = engine::Camera::Main()) {
      view.centre = camera->GetTransform().Position().XY();
      view.halfHeight = camera->orthographicSize;
    }
    return view;
  }

 private:
  bool InLevel() const {
    const GameController* c = Controller();
    return engine::SceneManager::ActiveSceneName() == "GameRoom" && c && !c->isGameExiting && c->level;
  }
  bool Decided() const {
    const GameController* c = Controller();
    return !c || c->specialPanelVisible || c->isGameExiting;
  }
  bool Won() const {
    const GameController* c = Controller();
    return c && c->specialPanelVisible && !Heard::unfinished;
  }

  // ---- boss fights: one shot per moment the boss gives ----

  bool InputOn() const {
    if (const ThrowingInput* input = scene_->FindObjectOfType<ThrowingInput>()) return input->inputEnable;
    if (const DirectionInput* input = scene_->FindObjectOfType<DirectionInput>()) return input->inputEnabled;
    return false;
  }
  static bool ZoneShown(IBossAttackingPart& part) {
    engine::ObjectRef zone;
    if (auto* hand = dynamic_cast<BossRockHand*>(&part)) zone = hand->dangerZone;
    if (auto* head = dynamic_cast<BossRockHead*>(&part)) zone = head->dangerZone;
    return zone && zone->ActiveInHierarchy() && !zone->IsDestroying();
  }
  // The part the rock boss fights with now: the first not yet defeated.
  IBossAttackingPart* RockPart() const {
    const BossRockController* rock = scene_->FindObjectOfType<BossRockController>();
    if (!rock) return nullptr;
    for (IBossAttackingPart* part : rock->AttackingParts())
      if (!part->Defeated()) return part;
    return nullptr;
  }
  // The rock boss wants the character out of a shown zone, then at the part once its blow has landed;
  // a staged boss wants a shot whenever it stands ready in a stage.
  // A thrown character is aimed again only once it has come to rest.
  bool CharacterAtRest() const {
    const Luchador* luchador = scene_->FindObjectOfType<Luchador>();
    if (!luchador) return false;
    for (const engine::Rigidbody2D* body : luchador->Object().GetComponentsInChildren<engine::Rigidbody2D>())
      if (body->IsDynamic() && body->Velocity().Length() > 0.3f) return false;
    return true;
  }
  bool BossMoment() const {
    if (!InputOn() || !CharacterAtRest()) return false;
    if (scene_->FindObjectOfType<BossRockController>()) {
      IBossAttackingPart* part = RockPart();
      if (!part || part->HitByPlayer()) return false;
      if (!part->PunchReady()) return part->DangerZoneReady() && ZoneShown(*part);
      return part->FinishedPunch();
    }
    if (const BossMoneyHeistController* staged = scene_->FindObjectOfType<BossMoneyHeistController>())
      return !staged->IsHit();
    return true;
  }
  bool WaitForBossMoment() {
    int steady = 0;
    for (int i = 0; i < BOSS_MOMENT_FRAMES_MAX && !Decided(); ++i) {
      steady = BossMoment() ? steady + 1 : 0;
      if (steady >= BOSS_MOMENT_STEADY_FRAMES) return true;
      Frames(1);
    }
    return false;
  }
  // Fled zones and countered parts of the rock boss; counted hits of a staged boss.
  int BossProgress() const {
    int progress = 0;
    if (const BossRockController* rock = scene_->FindObjectOfType<BossRockController>())
      for (IBossAttackingPart* part : rock->AttackingParts())
        progress += (part->PunchReady() ? 1 : 0) + (part->FinishedPunch() && part->HitByPlayer() ? 1 : 0);
    if (const BossMoneyHeistController* staged = scene_->FindObjectOfType<BossMoneyHeistController>())
      progress += staged->CurrentStage();
    return progress;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      loop_->RunFrame(FRAME);
      ++frame_;
    }
  }
  template <class F>
  bool FramesUntil(F done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  // The first attempt plays the level as the boot left it; every later one restarts it as the HUD's
  // restart button does, with the random numbers seeded as at the boot.
  bool RestartFresh() {
    if (firstAttempt_) {
      firstAttempt_ = false;
      firstLevelStart_ = levelStartFrame_;
      return true;
    }
    engine::Random::Seed(SEED);
    // The old controller is leaving from here on, so the next one in play is the new level.
    GameActions::OnRestartLevel.Rise();
    const bool ok = !InLevel() && FramesUntil([this] { return InLevel(); }, BOOT_FRAMES_MAX);
    levelStartFrame_ = frame_;
    return ok;
  }

  std::vector<Event> Gesture(const Shot& shot) {
    engine::Scene& scene = *scene_;
    const View view = CurrentView();
    const float radians = shot.angle * 3.14159265f / 180.0f;
    const Vec2 dir{std::cos(radians), std::sin(radians)};
    const int at = frame_ - levelStartFrame_;
    if (scene.FindObjectOfType<ForceMode::CharacterForce>()) return ForceGesture(shot, view, at);
    if (scene.FindObjectOfType<ProjectileShooter>()) return MissileGesture(shot, at);
    if (ThrowingInput* input = scene.FindObjectOfType<ThrowingInput>()) {
      // A press in the middle of the view, then one move that turns the starting aim into the wanted one.
      const Vec2 press = view.centre + Vec2{0.0f, -0.5f};
      const float side = press.x - input->GetTransform().Position().x >= 0.0f ? 1.0f : -1.0f;
      const Vec2 start = Vec2(side * 0.01f, 0.01f).Normalized() * input->inputSize.x;
      const float length = std::max(shot.strength * input->inputSize.y, input->inputSize.x * 0.05f);
      const Vec2 finger = press + (dir * length - start) * (1.0f / input->inputModifier);
      return {{at, "down", Round(view.ToCanvas(press))},
              {at + 1, "move", Round(view.ToCanvas(finger))},
              {at + 3, "up", Round(view.ToCanvas(finger))}};
    }
    if (DirectionInput* input = scene.FindObjectOfType<DirectionInput>()) {
      // A tap along the direction from the gun, as far out as the view allows.
      const Vec2 origin = input->AimPosition().XY();
      float reach = 3.0f;
      while (reach > 0.3f && !view.Contains(origin + dir * reach, 0.2f)) reach -= 0.1f;
      const Vec2 finger = Round(view.ToCanvas(origin + dir * reach));
      return {{at, "down", finger}, {at + 1, "up", finger}};
    }
    return {};
  }

  // Two taps: the first grabs along its direction, the second throws once the body hangs at the hold point.
  std::vector<Event> ForceGesture(const Shot& shot, const View& view, int at) const {
    const DirectionInput* input = scene_->FindObjectOfType<DirectionInput>();
    if (!input) return {};
    const Vec2 grab = TapAlong(*input, view, shot.angle);
    const Vec2 toss = TapAlong(*input, view, shot.throwAngle);
    const int later = at + 2 + FORCE_HOLD_FRAMES;
    return {{at, "down", grab}, {at + 1, "up", grab}, {later, "down", toss}, {later + 1, "up", toss}};
  }
  static Vec2 TapAlong(const DirectionInput& input, const View& view, float degrees) {
    const Vec2 origin = input.AimPosition().XY();
    const Vec2 dir{std::cos(degrees * PI / 180.0f), std::sin(degrees * PI / 180.0f)};
    float reach = 3.0f;
    while (reach > 0.3f && !view.Contains(origin + dir * reach, 0.2f)) reach -= 0.1f;
    return Round(view.ToCanvas(origin + dir * reach));
  }

  // A press on the stick's pad sets the missile off; each leg holds the knob toward its direction; the
  // release leaves the missile flying on straight.
  std::vector<Event> MissileGesture(const Shot& shot, int at) const {
    const Joystick* stick = scene_->FindObjectOfType<Joystick>();
    Vec2 centre;
    float radius = 0.0f;
    if (!stick || shot.legs.empty() || !PadOnCanvas(*stick, centre, radius)) return {};
    std::vector<Event> events{{at, "down", Round(centre)}};
    int frame = at + 1;
    for (const Shot::Leg& leg : shot.legs) {
      const float r = leg.angle * PI / 180.0f;
      events.push_back(
          {frame, "move", Round(centre + Vec2{std::cos(r), -std::sin(r)} * (radius * STICK_REACH))});
      frame += std::max(1, leg.frames);
    }
    events.push_back({frame, "up", events.back().at});
    return events;
  }
  // The pad's centre and half width in canvas pixels, where the pointer is given.
  static bool PadOnCanvas(const Joystick& stick, Vec2& centre, float& radius) {
    const auto* pad = stick.Object().GetComponent<engine::RectTransform>();
    int x = 0, y = 0, w = 0, h = 0;
    engine::UiScreen::Area(x, y, w, h);
    if (!pad || w <= 0 || h <= 0) return false;
    Vec2 corners[4];
    pad->ScreenCorners(corners);
    const Vec2 scale{static_cast<float>(engine::Graphics::CANVAS_WIDTH) / w,
                     static_cast<float>(engine::Graphics::CANVAS_HEIGHT) / h};
    auto toCanvas = [&](Vec2 p) { return Vec2{(p.x - x) * scale.x, (p.y - y) * scale.y}; };
    centre = (toCanvas(corners[0]) + toCanvas(corners[2])) * 0.5f;
    radius = std::abs(toCanvas(corners[1]).x - toCanvas(corners[0]).x) * 0.5f;
    return radius > 0.0f;
  }

  bool MissileFlying() const {
    for (const TargetedMissile* missile : scene_->FindObjectsOfType<TargetedMissile>())
      if (missile->setOff) return true;
    return false;
  }

  void PlayGesture(const std::vector<Event>& gesture, std::vector<Event>& log) {
    for (const Event& e : gesture) {
      while (frame_ - levelStartFrame_ < e.frame) Frames(1);
      if (e.kind == "down") engine::Input::QueuePointerDown(e.at);
      if (e.kind == "move") engine::Input::QueuePointerMove(e.at);
      if (e.kind == "up") engine::Input::QueuePointerUp(e.at);
      log.push_back(e);
    }
    Frames(1);
  }

  void WaitForShotToPlayOut() {
    int quiet = 0;
    int deaths = Heard::deaths;
    for (int i = 0; i < SHOT_FRAMES_MAX && !Decided(); ++i) {
      Frames(1);
      const bool alive = BulletBehaviour::BULLETS_EXISTS > 0 || GrenadeBehaviour::GRENADES_EXISTS > 0 ||
                         MissileFlying() || MedicEnemy::AnyAtWork(*scene_);
      quiet = (alive || Heard::deaths != deaths) ? 0 : quiet + 1;
      deaths = Heard::deaths;
      if (quiet >= QUIET_FRAMES) break;
    }
    // The win or a loss may still be on its way (the enemy-death delay, the empty-row wait).
    FramesUntil([this] { return Decided(); }, 60);
  }

  // A level's tutorial panel holds play until its OK button is pressed, as a player would.
  void DismissTutorial(std::vector<Event>& log) {
    const TutorialController* tutorial = scene_->FindObjectOfType<TutorialController>();
    const engine::Button* ok =
        tutorial ? tutorial->Object().GetComponentInChildren<engine::Button>() : nullptr;
    const engine::RectTransform* rect = ok ? ok->Object().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    const int at = frame_ - levelStartFrame_;
    const Vec2 centre = Round(OutputToCanvas(rect->LocalToScreen().Apply(rect->Rect().Center())));
    PlayGesture({{at, "down", centre}, {at + 1, "up", centre}}, log);
    const engine::ObjectRef panel(&tutorial->Object());
    FramesUntil([&panel] { return !panel; }, BOOT_FRAMES_MAX);
  }
  static Vec2 OutputToCanvas(Vec2 output) {
    int x, y, w, h;
    engine::UiScreen::Area(x, y, w, h);
    return {(output.x - static_cast<float>(x)) * CANVAS_W / static_cast<float>(w),
            (output.y - static_cast<float>(y)) * CANVAS_H / static_cast<float>(h)};
  }

  engine::EngineContext context_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<engine::FrameLoop> loop_;
  int frame_ = 0;
  int levelStartFrame_ = 0;
  int firstLevelStart_ = 0;
  bool firstAttempt_ = true;
};

// ---- the level check -------------------------------------------------------------------------------

struct CheckResult {
  bool ok = false;
  std::vector<std::string> problems;
};

// The log file writes "error: " before each error's message.
bool IsKeptError(std::string_view line) {
  constexpr std::string_view MARK = "error: ";
  return line.starts_with(MARK) && IsMissingRecordError(line.substr(MARK.size()));
}

std::vector<std::string> ErrorLines(const fs::path& log) {
  std::vector<std::string> lines;
  std::istringstream in(ReadText(log));
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("error:") && !IsKeptError(line)) lines.push_back(line);
  return lines;
}

CheckResult CheckLevel(GameSession& game, const fs::path& data) {
  CheckResult check;
  for (const std::string& line : ErrorLines(data / "log.txt")) check.problems.push_back(line);
  const GameController* controller = game.Controller();
  // Staged bosses never announce themselves: the level is theirs.
  if (!controller || (controller->totalEnemies < 1 && !game.BossLevel()))
    check.problems.push_back("the level has no enemy");
  const View view = game.CurrentView();
  const engine::GameObject* player = nullptr;
  if (auto* t = game.GetScene().FindObjectOfType<ThrowingInput>()) player = &t->Object();
  if (auto* d = game.GetScene().FindObjectOfType<DirectionInput>()) player = &d->Object();
  if (auto* m = game.GetScene().FindObjectOfType<ProjectileShooter>()) player = &m->Object();
  if (!player)
    check.problems.push_back("the level has no character to aim with");
  else if (!view.Contains(player->GetTransform().Position().XY()))
    check.problems.push_back("the character stands outside the view");
  check.ok = check.problems.empty();
  return check;
}

// ---- the replay ------------------------------------------------------------------------------------

void WriteScript(const fs::path& file, const LevelEntry& level, const AttemptResult& win, int bootFrames) {
  std::ofstream out(file);
  out << "# a win of " << level.Play() << ": tumblestrike --headless --seed " << SEED << " --play "
      << level.Play() << " --input-script " << file.filename().string() << " --frames "
      << bootFrames + win.endFrame + REPLAY_TAIL_FRAMES << "\n";
  for (const Event& e : win.events)
    out << bootFrames + e.frame << " " << e.kind << " " << e.at.x << " " << e.at.y << "\n";
}

int ScriptFrames(const fs::path& script) {
  std::istringstream in(ReadText(script));
  std::string line;
  std::getline(in, line);
  const auto at = line.rfind("--frames ");
  return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 9);
}

// Plays the script in a fresh run of the game on a fresh copy of the data folder; a win is the level's
// finish reported to the analytics record.
bool ReplayWins(const fs::path& script, const LevelEntry& level, const fs::path& seedData,
                const fs::path& work) {
  const fs::path data = work / "replay-data";
  fs::remove_all(data);
  fs::copy(seedData, data, fs::copy_options::recursive);
  const int frames = ScriptFrames(script);
  const Child run =
      Spawn({TS_GAME_EXE, "--headless", "--seed", std::to_string(SEED), "--config", "ads.delay_s=0",
             "--data-dir", data.string(), "--play", level.Play(), "--input-script", script.string(),
             "--frames", std::to_string(frames > 0 ? frames : 3000)},
            (work / "replay.out").string(), (work / "replay.err").string());
  if (Wait(run) != 0) return false;
  const std::string finished = "\"event\":\"LevelFinished\",\"parameters\":{\"GameMode\":\"" + level.mode +
                               "\",\"WorldId\":" + std::to_string(level.world) +
                               ",\"LevelId\":" + std::to_string(level.absolute) + "}";
  return ReadText(data / "analytics.log").find(finished) != std::string::npos;
}

// ---- the search ------------------------------------------------------------------------------------

struct Candidate {
  std::vector<Shot> shots;
  AttemptResult result;
};

class Solver {
 public:
  Solver(GameSession& game, const LevelEntry& level, Aim aim)
      : game_(game), level_(level), gun_(aim == Aim::Gun), aim_(aim) {
    // Taken from the level as it starts, before any attempt moves its bodies.
    if (aim_ == Aim::Force) grabAngles_ = GrabAngles(game_.GetScene());
    if (aim_ == Aim::Missile) courses_ = PlannedCourses(game_.GetScene());
  }

  double RandomShare() {
    std::mt19937 random(SEED * 1000u + static_cast<unsigned>(level_.absolute));
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    std::uniform_real_distribution<float> strength(0.0f, 1.0f);
    int wins = 0;
    for (int i = 0; i < RANDOM_SHOTS; ++i) {
      Shot shot{angle(random), gun_ ? 1.0f : strength(random)};
      if (aim_ == Aim::Force) shot.throwAngle = angle(random);
      if (aim_ == Aim::Missile) shot.legs = {{shot.angle, 20}};
      if (Try({shot}).result.won) ++wins;
    }
    return static_cast<double>(wins) / RANDOM_SHOTS;
  }

  // The wins found so far, or those of a search that stops at its first.
  std::vector<Candidate> Search() {
    if (HasWin()) return wins_;
    if (aim_ == Aim::Force) return SearchForce();
    if (aim_ == Aim::Missile) return SearchMissile();
    std::vector<Candidate> singles;
    for (const Shot& s : Grid(gun_ ? 120 : 48, gun_ ? 1 : 4)) {
      singles.push_back(Try({s}));
      if (HasWin()) return wins_;
    }
    // Refine around the shots that killed most.
    for (const Candidate& best : Best(singles, BEAM))
      for (const Shot& s : Around(best.shots.back())) singles.push_back(Try({s}));
    if (HasWin()) return wins_;
    std::vector<Candidate> prefixes = Best(singles, BEAM);
    for (int depth = 2; depth <= level_.bullets && !HasWin(); ++depth) {
      std::vector<Candidate> next;
      for (const Candidate& prefix : prefixes) {
        if (!Promising(prefix.result)) continue;
        for (const Shot& s : Grid(gun_ ? 60 : 24, gun_ ? 1 : 3)) {
          std::vector<Shot> shots = prefix.shots;
          shots.push_back(s);
          next.push_back(Try(shots));
          if (HasWin()) return wins_;
        }
      }
      prefixes = Best(next, BEAM);
    }
    return wins_;
  }

  // A boss fight, one shot at a time: each step keeps the first shot that takes the fight a step on
  // without losing, and the next shot is searched after it.
  std::vector<Candidate> SearchBossFight() {
    std::vector<Shot> fought;
    int progress = 0;
    const int shotsMax = gun_ ? level_.bullets : BOSS_SHOTS_MAX;
    for (int depth = 1; depth <= shotsMax && !HasWin(); ++depth) {
      std::optional<Candidate> step;
      for (const Shot& s : BossGrid()) {
        std::vector<Shot> shots = fought;
        shots.push_back(s);
        Candidate c = Try(shots);
        if (HasWin()) return wins_;
        // A throw that lands by a hair does not stay landed from one run to the next: a step must
        // take the fight on twice.
        if (!Steps(c, progress)) continue;
        const Candidate again = Try(shots);
        if (HasWin()) return wins_;
        if (Steps(again, progress)) {
          step = c;
          break;
        }
      }
      if (!step) break;
      fought = step->shots;
      progress = step->result.bossProgress;
    }
    return wins_;
  }

  static bool Steps(const Candidate& c, int progress) {
    return !c.result.lost && c.result.bossProgress > progress;
  }

  int Attempts() const { return attempts_; }
  const std::vector<Candidate>& Wins() const { return wins_; }
  void ForgetWins() { wins_.clear(); }
  // From now on a win counts only when `proof` accepts it (a fresh run replays it).
  void RequireProof(std::function<bool(const Candidate&)> proof) { proof_ = std::move(proof); }

 private:
  Candidate Try(const std::vector<Shot>& shots) {
    ++attempts_;
    Candidate c{shots, game_.Attempt(shots)};
    if (c.result.won && wins_.size() < 8 && (!proof_ || proof_(c))) wins_.push_back(c);
    return c;
  }
  bool HasWin() const { return !wins_.empty(); }

  std::vector<Shot> Grid(int angles, int strengths) const {
    std::vector<Shot> grid;
    for (int s = strengths; s >= 1; --s)
      for (int a = 0; a < angles; ++a)
        grid.push_back({360.0f * a / angles, static_cast<float>(s) / strengths});
    return grid;
  }
  // Middle strengths first: a fleeing or striking throw rarely wants the longest.
  std::vector<Shot> BossGrid() const {
    if (gun_) return Grid(120, 1);
    std::vector<Shot> grid;
    for (float strength : {0.5f, 0.75f, 0.25f, 1.0f})
      for (int a = 0; a < 48; ++a) grid.push_back({360.0f * a / 48, strength});
    return grid;
  }
  std::vector<Shot> Around(const Shot& centre) const {
    std::vector<Shot> near;
    for (int da = -2; da <= 2; ++da)
      for (int ds = gun_ ? 0 : -1; ds <= (gun_ ? 0 : 1); ++ds) {
        if (da == 0 && ds == 0) continue;
        near.push_back({centre.angle + da * (gun_ ? 1.0f : 2.5f),
                        std::clamp(centre.strength + ds * 0.08f, 0.05f, 1.0f)});
      }
    return near;
  }
  // A shot that opens the way (a lever, a button) is worth following even when it killed no one.
  static bool Promising(const AttemptResult& r) { return r.kills > 0 || r.switches > 0; }
  static bool Better(const AttemptResult& a, const AttemptResult& b) {
    if (a.kills != b.kills) return a.kills > b.kills;
    return a.switches > b.switches;
  }
  static std::vector<Candidate> Best(std::vector<Candidate> all, int n) {
    std::stable_sort(all.begin(), all.end(),
                     [](const Candidate& a, const Candidate& b) { return Better(a.result, b.result); });
    if (static_cast<int>(all.size()) > n) all.resize(n);
    return all;
  }

  // Grab-and-throw pairs: a grab toward each body the force can take, a throw all around; a body at a
  // time, the pairs that killed most going on to the next.
  std::vector<Candidate> SearchForce() {
    std::vector<Candidate> prefixes{Candidate{}};
    const int bodies = std::max(1, static_cast<int>(grabAngles_.size() / GRAB_JITTER.size()));
    for (int depth = 1; depth <= bodies && !HasWin(); ++depth) {
      std::vector<Candidate> next;
      for (const Candidate& prefix : prefixes) {
        if (depth > 1 && prefix.result.kills == 0) continue;
        for (float grab : grabAngles_)
          for (int t = 0; t < FORCE_THROWS; ++t) {
            std::vector<Shot> shots = prefix.shots;
            shots.push_back({grab, 1.0f, 360.0f * t / FORCE_THROWS});
            next.push_back(Try(shots));
            if (HasWin()) return wins_;
          }
      }
      prefixes = Best(next, BEAM);
    }
    return wins_;
  }
  static constexpr int FORCE_THROWS = 72;
  static constexpr std::array<float, 3> GRAB_JITTER{0.0f, -3.0f, 3.0f};
  static std::vector<float> GrabAngles(engine::Scene& scene) {
    std::vector<float> angles;
    const DirectionInput* input = scene.FindObjectOfType<DirectionInput>();
    if (!input) return angles;
    const Vec2 origin = input->AimPosition().XY();
    for (const ForceMode::ForceInteractor* body : scene.FindObjectsOfType<ForceMode::ForceInteractor>()) {
      const Vec2 to = body->Position() - origin;
      for (float jitter : GRAB_JITTER) angles.push_back(std::atan2(to.y, to.x) * 180.0f / PI + jitter);
    }
    return angles;
  }

  // Courses planned on the level's walls, shortest first, then straight flights all around.
  std::vector<Candidate> SearchMissile() {
    for (const Shot& course : courses_) {
      Try({course});
      if (HasWin()) return wins_;
    }
    for (const Shot& s : Grid(72, 1)) {
      Shot straight = s;
      straight.legs = {{s.angle, 20}};
      Try({straight});
      if (HasWin()) return wins_;
    }
    return wins_;
  }
  static std::vector<Shot> PlannedCourses(engine::Scene& scene) {
    std::vector<Shot> courses;
    const ProjectileShooter* shooter = scene.FindObjectOfType<ProjectileShooter>();
    if (!shooter) return courses;
    const engine::GameObject* muzzle = shooter->ProjectileOriginPoint.Get();
    const Vec2 start = (muzzle ? muzzle : &shooter->Object())->GetTransform().Position().XY();
    const TargetedMissile* waiting = shooter->Projectile.Get();
    const float speed = waiting ? waiting->MovementSpeed : 10.0f;
    std::vector<Vec2> targets;
    for (const EnemyController* enemy : scene.FindObjectsOfType<EnemyController>())
      targets.push_back(enemy->GetTransform().Position().XY() + Vec2{0.0f, 0.3f});
    for (float clearance : {0.3f, 0.22f, 0.4f, 0.18f})
      if (auto course = Course(scene, start, targets, clearance, speed)) courses.push_back(*course);
    return courses;
  }
  // The shortest way on a grid of turning points from the muzzle to an enemy with `clearance` of every
  // wall, each turn costing a little, as stick legs at the missile's speed.
  static std::optional<Shot> Course(engine::Scene& scene, Vec2 start, const std::vector<Vec2>& targets,
                                    float clearance, float speed) {
    const engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(scene);
    const engine::QueryFilter walls(engine::LayerBit(0), false);
    std::vector<Vec2> nodes{start};
    const std::size_t firstTarget = nodes.size();
    nodes.insert(nodes.end(), targets.begin(), targets.end());
    const std::size_t firstPoint = nodes.size();
    for (float x = -2.7f; x <= 2.71f; x += 0.3f)
      for (float y = -3.0f; y <= 5.71f; y += 0.3f)
        if (!physics.OverlapCircle({x, y}, clearance, walls)) nodes.push_back({x, y});
    auto clear = [&](Vec2 a, Vec2 b, bool toTarget) {
      const Vec2 d = b - a;
      const float length = d.Length() - (toTarget ? 0.5f : 0.0f);
      return length <= 0.0f || !physics.CircleCast(a, clearance, d.Normalized(), length, walls);
    };
    constexpr float TURN_COST = 0.4f;
    std::vector<float> cost(nodes.size(), 1e9f);
    std::vector<int> from(nodes.size(), -1);
    std::vector<bool> done(nodes.size(), false);
    cost[0] = 0.0f;
    int reached = -1;
    for (;;) {
      int best = -1;
      for (std::size_t i = 0; i < nodes.size(); ++i)
        if (!done[i] && cost[i] < 1e8f && (best < 0 || cost[i] < cost[best])) best = static_cast<int>(i);
      if (best < 0) break;
      done[best] = true;
      if (best >= static_cast<int>(firstTarget) && best < static_cast<int>(firstPoint)) {
        reached = best;
        break;
      }
      for (std::size_t j = 1; j < nodes.size(); ++j) {
        if (done[j]) continue;
        const float c = cost[best] + (nodes[j] - nodes[best]).Length() + TURN_COST;
        if (c >= cost[j]) continue;
        if (!clear(nodes[best], nodes[j], j >= firstTarget && j < firstPoint)) continue;
        cost[j] = c;
        from[j] = best;
      }
    }
    if (reached < 0) return std::nullopt;
    std::vector<Vec2> path;
    for (int i = reached; i >= 0; i = from[i]) path.insert(path.begin(), nodes[i]);
    Shot course;
    for (std::size_t i = 1; i < path.size(); ++i) {
      const Vec2 d = path[i] - path[i - 1];
      const int frames = static_cast<int>(std::lround(d.Length() / (speed * FRAME)));
      course.legs.push_back({std::atan2(d.y, d.x) * 180.0f / PI, frames});
    }
    course.angle = course.legs.front().angle;
    course.legs.back().frames += 10;
    return course;
  }

  GameSession& game_;
  LevelEntry level_;
  bool gun_;
  Aim aim_;
  std::vector<float> grabAngles_;
  std::vector<Shot> courses_;
  std::vector<Candidate> wins_;
  std::function<bool(const Candidate&)> proof_;
  int attempts_ = 0;
};

std::string Describe(const std::vector<Shot>& shots, Aim aim) {
  const bool gun = aim == Aim::Gun;
  std::ostringstream text;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    if (i) text << " then ";
    if (aim == Aim::Force) {
      text << "grab " << std::lround(shots[i].angle) << "deg throw " << std::lround(shots[i].throwAngle)
           << "deg";
      continue;
    }
    if (aim == Aim::Missile) {
      for (std::size_t l = 0; l < shots[i].legs.size(); ++l)
        text << (l ? "," : "steer ") << std::lround(shots[i].legs[l].angle) << "deg/"
             << shots[i].legs[l].frames;
      continue;
    }
    text << std::lround(shots[i].angle) << "deg";
    if (!gun) text << "@" << std::lround(shots[i].strength * 100) << "%";
  }
  return text.str();
}

// ---- one level in this process ---------------------------------------------------------------------

Aim LevelAim(engine::Scene& scene) {
  if (scene.FindObjectOfType<ForceMode::CharacterForce>()) return Aim::Force;
  if (scene.FindObjectOfType<ProjectileShooter>()) return Aim::Missile;
  return scene.FindObjectOfType<DirectionInput>() ? Aim::Gun : Aim::Throw;
}

// The first of the wins that a fresh run of the game replays to a win, its script left at `script`.
std::optional<Candidate> FirstReplayedWin(const std::vector<Candidate>& wins, const fs::path& script,
                                          const LevelEntry& level, const fs::path& seedData,
                                          const fs::path& work, const GameSession& game) {
  for (const Candidate& win : wins) {
    WriteScript(script, level, win.result, game.BootFrames());
    if (ReplayWins(script, level, seedData, work)) return win;
  }
  return std::nullopt;
}

// Wins found by earlier searches are kept beside the level modules. A fresh run that replays one to a win
// proves its level without a new search; one that no longer wins (the level changed) is searched again.
fs::path KeptProof(const LevelEntry& level) {
  return fs::path(TS_DATA_DIR).parent_path() / "tools" / "levels" / "proofs" / (level.FileStem() + ".txt");
}

bool KeptProofWins(const LevelEntry& level, const fs::path& script, const fs::path& seedData,
                   const fs::path& work) {
  const fs::path kept = KeptProof(level);
  if (!fs::exists(kept)) return false;
  fs::copy_file(kept, script, fs::copy_options::overwrite_existing);
  return ReplayWins(script, level, seedData, work);
}

int RunLevel(const LevelEntry& level, const fs::path& out, bool checkOnly) {
  const fs::path work = out / "work" / level.FileStem();
  const fs::path seedData = work / "seed-data";
  const fs::path data = work / "data";
  nlohmann::json report = {{"level", level.Play()}};
  if (!PrepareDataFolder(work, seedData)) {
    report["check"] = "the game could not prepare a data folder";
    std::printf("%s\n", report.dump().c_str());
    return 1;
  }
  fs::remove_all(data);
  fs::copy(seedData, data, fs::copy_options::recursive);
  GameSession game;
  if (!game.Boot(data, level.Play())) {
    report["check"] = "the level was never reached";
    std::printf("%s\n", report.dump().c_str());
    return 1;
  }
  const CheckResult check = CheckLevel(game, data);
  report["check"] = check.ok ? "ok" : check.problems.front();
  if (!check.ok || checkOnly) {
    std::printf("%s\n", report.dump().c_str());
    return check.ok ? 0 : 1;
  }
  const Aim aim = LevelAim(game.GetScene());
  Solver solver(game, level, aim);
  const auto started = std::chrono::steady_clock::now();
  // The random shots come first: a win among them needs no search, once a fresh run replays it. A win
  // that does not replay (in-process runs are not bit-identical to a fresh boot) sends the search on.
  const fs::path script = out / (level.FileStem() + ".txt");
  // A boss fight takes a shot per moment of the boss, and in-process runs drift apart over many attempts:
  // its search goes first, on a fresh game, and its random shots after it.
  const bool bossFight = game.BossLevel();
  double share = bossFight ? 0.0 : solver.RandomShare();
  const bool kept = KeptProofWins(level, script, seedData, work);
  std::vector<Candidate> wins = kept ? std::vector<Candidate>() : solver.Wins();
  std::optional<Candidate> proven =
      kept ? std::nullopt : FirstReplayedWin(wins, script, level, seedData, work, game);
  if (!kept && !proven) {
    solver.ForgetWins();
    solver.RequireProof([&](const Candidate& win) {
      WriteScript(script, level, win.result, game.BootFrames());
      return ReplayWins(script, level, seedData, work);
    });
    wins = game.BossLevel() ? solver.SearchBossFight() : solver.Search();
    if (!wins.empty()) proven = wins.front();
    if (proven) WriteScript(script, level, proven->result, game.BootFrames());
  }
  if (bossFight) share = solver.RandomShare();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  report["attempts"] = solver.Attempts();
  report["frames"] = game.FramesRun();
  report["attempts_per_second"] = solver.Attempts() / std::max(seconds, 1e-6);
  report["random_share"] = share;
  report["winnable"] = kept || proven.has_value();
  if (kept) {
    report["shot"] = "kept win " + KeptProof(level).filename().string();
    report["script"] = script.string();
  } else if (proven) {
    report["shot"] = Describe(proven->shots, aim);
    report["script"] = script.string();
  } else {
    fs::remove(script);
  }
  report["replays_found_wins"] = kept || !wins.empty();
  std::printf("%s\n", report.dump().c_str());
  return 0;
}

// ---- every level, one process each -----------------------------------------------------------------

struct Rules {
  static std::string Broken(const LevelEntry& level, const nlohmann::json& r) {
    if (r.value("check", "") != "ok") return "check: " + r.value("check", std::string("no answer"));
    if (!r.contains("winnable")) return "";
    if (!r.value("winnable", false)) return "no winning shot";
    const double share = r.value("random_share", 1.0);
    if (level.lastOfWorld && share >= 0.1) return "random share of a world's last level is not under a tenth";
    if (!level.firstOfWorld && share >= 1.0 / 3.0) return "random share is not under a third";
    return "";
  }
};

int RunAll(const fs::path& out, int jobs, bool checkOnly) {
  const std::vector<LevelEntry> levels = CatalogueLevels(fs::path(TS_DATA_DIR) / "Resources" / "GameModes");
  if (levels.empty()) {
    std::fprintf(stderr, "no levels in the catalogues\n");
    return 1;
  }
  fs::create_directories(out / "work");
  const auto started = std::chrono::steady_clock::now();
  std::vector<nlohmann::json> results(levels.size());
  std::map<pid_t, std::size_t> running;
  std::vector<Child> children(levels.size());
  std::size_t next = 0;
  auto collect = [&](pid_t pid, int) {
    const std::size_t i = running[pid];
    running.erase(pid);
    std::istringstream lines(ReadText(children[i].outputFile));
    for (std::string line; std::getline(lines, line);)
      if (auto j = nlohmann::json::parse(line, nullptr, false); j.is_object() && j.contains("level"))
        results[i] = j;
  };
  while (next < levels.size() || !running.empty()) {
    while (next < levels.size() && static_cast<int>(running.size()) < jobs) {
      const LevelEntry& level = levels[next];
      std::vector<std::string> args = {SelfPath().string(), "--level", level.Play(), "--out", out.string()};
      if (checkOnly) args.push_back("--check-only");
      const fs::path base = out / "work" / level.FileStem();
      children[next] = Spawn(args, base.string() + ".out", base.string() + ".err");
      if (children[next].pid > 0) running[children[next].pid] = next;
      ++next;
    }
    int status = 0;
    const pid_t done = wait(&status);
    if (done < 0) break;
    if (running.count(done)) collect(done, status);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  int failures = 0;
  std::printf("%-16s %-5s %-9s %-8s %-7s %-28s %s\n", "level", "check", "winnable", "random", "att/s", "shot",
              "rules");
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const nlohmann::json& r = results[i];
    const std::string broken = Rules::Broken(levels[i], r);
    if (!broken.empty()) ++failures;
    char share[16] = "-";
    char rate[16] = "-";
    if (r.contains("random_share"))
      std::snprintf(share, sizeof share, "%.3f", r["random_share"].get<double>());
    if (r.contains("attempts_per_second"))
      std::snprintf(rate, sizeof rate, "%.1f", r["attempts_per_second"].get<double>());
    std::printf("%-16s %-5s %-9s %-8s %-7s %-28s %s\n", levels[i].Play().c_str(),
                r.value("check", std::string("?")) == "ok" ? "ok" : "FAIL",
                !r.contains("winnable") ? "-" : (r["winnable"].get<bool>() ? "yes" : "NO"), share, rate,
                r.value("shot", std::string("-")).c_str(), broken.empty() ? "hold" : broken.c_str());
  }
  std::printf("%zu levels in %.1f s with %d processes; %d failing\n", levels.size(), seconds, jobs, failures);
  return failures == 0 ? 0 : 1;
}

// One scripted win of each mode, played twice by fresh runs: both must win.
int ReplayScripts(const fs::path& scripts, const fs::path& out) {
  const std::vector<LevelEntry> levels = CatalogueLevels(fs::path(TS_DATA_DIR) / "Resources" / "GameModes");
  const fs::path work = out / "work" / "replay";
  if (!PrepareDataFolder(work, work / "seed-data")) return 1;
  std::vector<std::string> modes;
  for (const LevelEntry& e : levels)
    if (std::find(modes.begin(), modes.end(), e.mode) == modes.end()) modes.push_back(e.mode);
  int failures = 0;
  for (const std::string& mode : modes) {
    const auto level = std::find_if(levels.begin(), levels.end(), [&](const LevelEntry& e) {
      return e.mode == mode && fs::exists(scripts / (e.FileStem() + ".txt"));
    });
    if (level == levels.end()) {
      std::printf("%s: no level of the mode has a winning script\n", mode.c_str());
      ++failures;
      continue;
    }
    const fs::path script = scripts / (level->FileStem() + ".txt");
    const bool first = ReplayWins(script, *level, work / "seed-data", work);
    const bool second = ReplayWins(script, *level, work / "seed-data", work);
    std::printf("%s: %s, %s\n", level->Play().c_str(), first ? "wins" : "does not win",
                second ? "wins again" : "does not win again");
    if (!first || !second) ++failures;
  }
  return failures == 0 ? 0 : 1;
}

int Usage() {
  std::fprintf(stderr,
               "usage: level_solver --all [--jobs N] [--check-only] [--out DIR]\n"
               "       level_solver --level MODE:W:L [--check-only] [--out DIR]\n"
               "       level_solver --replay FILE --level MODE:W:L [--out DIR]\n"
               "       level_solver --replay-scripts DIR [--out DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string level;
  std::string replay;
  std::string scripts;
  fs::path out = fs::temp_directory_path() / "level_solver";
  bool all = false;
  bool checkOnly = false;
  int jobs = static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--all")
      all = true;
    else if (a == "--check-only")
      checkOnly = true;
    else if (a == "--level" && hasValue)
      level = argv[++i];
    else if (a == "--replay" && hasValue)
      replay = argv[++i];
    else if (a == "--replay-scripts" && hasValue)
      scripts = argv[++i];
    else if (a == "--out" && hasValue)
      out = argv[++i];
    else if (a == "--jobs" && hasValue)
      jobs = std::max(1, std::atoi(argv[++i]));
    else
      return Usage();
  }
  out = fs::absolute(out);
  if (all) return RunAll(out, jobs, checkOnly);
  if (!scripts.empty()) return ReplayScripts(fs::absolute(scripts), out);
  if (level.empty()) return Usage();
  const auto entry = FindLevel(fs::path(TS_DATA_DIR) / "Resources" / "GameModes", level);
  if (!entry) {
    std::fprintf(stderr, "no catalogue names the level %s\n", level.c_str());
    return 2;
  }
  if (!replay.empty()) {
    const fs::path work = out / "work" / ("replay_" + entry->FileStem());
    if (!PrepareDataFolder(work, work / "seed-data")) return 1;
    const bool won = ReplayWins(fs::absolute(replay), *entry, work / "seed-data", work);
    std::printf("%s: %s\n", entry->Play().c_str(), won ? "the script wins" : "the script does not win");
    return won ? 0 : 1;
  }
  return RunLevel(*entry, out, checkOnly);
}

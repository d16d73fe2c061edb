/*
 * Boots the game headless and plays scripted shots on one level, frame by frame, reporting how
 * each attempt ended. Boot must succeed before Attempt; each Attempt then restarts the level,
 * closes its tutorial, and for each shot queues a pointer gesture and runs frames until the shot
 * has played out. The outcome comes from two places: the GameController's panel and exit flags,
 * and the static Heard counters that the game's events fill. Event times are counted from
 * levelStartFrame_, so they do not depend on how long the boot or a restart took.
 */
#include "GameSession.h"

#include "BossMoments.h"
#include "ShotGestures.h"
#include "app/Game.h"
#include "core/GameActions.h"
#include "core/bosses/IBoss.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/RunConfig.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/enemies/MedicEnemy.h"
#include "gameplay/player/BulletBehaviour.h"
#include "gameplay/player/GrenadeBehaviour.h"
#include "gameplay/room/GameController.h"
#include "ui/tutorial/TutorialController.h"

namespace fs = std::filesystem;

namespace solver {

namespace {

void HeardShot(engine::GameObject&) {
  ++Heard::shots;
}
void HeardSwitch() {
  ++Heard::switches;
}
void HeardDeath(DeathCause) {
  ++Heard::deaths;
}
void HeardUnfinished() {
  Heard::unfinished = true;
}

}  // namespace

GameSession::GameSession() = default;

// Any failed step returns false and leaves the session partly built, which the destructor allows
// for by testing the scene before using it.
bool GameSession::Boot(const fs::path& data, const std::string& play) {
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
  // The listeners go on before the game starts, so what it raises while loading reaches them too;
  // Attempt zeroes the counts before it plays.
  GameActions::OnPlayerShoot.Register(Observable::Callback<engine::GameObject&>::Of(&HeardShot));
  GameActions::OnEnemyDeath.Register(Observable::Callback<DeathCause>::Of(&HeardDeath));
  GameActions::OnLevelUnfinished.Add(Observable::Callback<>::Of(&HeardUnfinished));
  GameActions::OnLeverSwitched.Add(Observable::Callback<>::Of(&HeardSwitch));
  GameActions::OnButtonPropPressed.Add(Observable::Callback<>::Of(&HeardSwitch));
  if (!Game::Start(*scene_, options)) return false;
  if (!FramesUntil([this] { return InLevel(); }, BOOT_FRAMES_MAX)) return false;
  // Taken before the two frames below, so they already count towards the level's own frames.
  levelStartFrame_ = frame_;
  // The enemies announce themselves on their first frames.
  Frames(2);
  return true;
}

GameSession::~GameSession() {
  // Walks a copy of the root list, since destroying a root may change the scene's own. The frame
  // loop holds a reference to the scene and therefore goes before it.
  if (scene_)
    for (engine::GameObject* root : std::vector<engine::GameObject*>(scene_->Roots()))
      scene_->DestroyNow(root);
  Game::Stop();
  loop_.reset();
  scene_.reset();
  window_.reset();
  engine::Log::CloseFile();
}

AttemptResult GameSession::Attempt(const std::vector<Shot>& shots) {
  AttemptResult result;
  // A failed restart gives the default result, neither won nor lost and with no events.
  if (!RestartFresh()) return result;
  // Cleared only after the restart, so nothing raised while the old level was leaving counts for
  // this attempt.
  Heard::shots = Heard::deaths = Heard::switches = 0;
  Heard::unfinished = false;
  while (frame_ - levelStartFrame_ < SETTLE_FRAMES) Frames(1);
  DismissTutorial(result.events);
  for (std::size_t i = 0; i < shots.size() && !Decided(); ++i) {
    // If the boss gives no moment in time, the remaining shots are dropped and the attempt is
    // judged as it stands.
    if (BossLevel() && !WaitForBossMoment()) break;
    const std::vector<Event> gesture =
        ShotGesture(*scene_, CurrentView(), shots[i], frame_ - levelStartFrame_);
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
  // An attempt that ran out of shots with the level still undecided is neither won nor lost; the
  // boss search builds on such results.
  result.lost = Decided() && !result.won;
  result.bossProgress = BossProgress(*scene_);
  return result;
}

bool GameSession::BossLevel() const {
  return !scene_->FindObjectsOfType<IBoss>().empty();
}

GameController* GameSession::Controller() const {
  return scene_->FindObjectOfType<GameController>();
}

View GameSession::CurrentView() const {
  View view;
  if (const engine::Camera* camera = engine::Camera::Main()) {
    view.centre = camera->GetTransform().Position().XY();
    view.halfHeight = camera->orthographicSize;
  }
  return view;
}

bool GameSession::InLevel() const {
  const GameController* c = Controller();
  return engine::SceneManager::ActiveSceneName() == "GameRoom" && c && !c->isGameExiting && c->level;
}

// A missing controller counts as decided, which ends the waiting loops instead of letting them run
// to their limits.
bool GameSession::Decided() const {
  const GameController* c = Controller();
  return !c || c->specialPanelVisible || c->isGameExiting;
}

// The panel shows for a loss as well, so a win also needs that no unfinished event was heard since
// Attempt cleared the flag.
bool GameSession::Won() const {
  const GameController* c = Controller();
  return c && c->specialPanelVisible && !Heard::unfinished;
}

// The moment must hold for BOSS_MOMENT_STEADY_FRAMES checks in a row; a single frame without it
// starts the count again. Gives false when the level is decided or the frame limit runs out.
bool GameSession::WaitForBossMoment() {
  int steady = 0;
  for (int i = 0; i < BOSS_MOMENT_FRAMES_MAX && !Decided(); ++i) {
    steady = BossMoment(*scene_) ? steady + 1 : 0;
    if (steady >= BOSS_MOMENT_STEADY_FRAMES) return true;
    Frames(1);
  }
  return false;
}

// Every frame the session runs passes through here, which keeps frame_ in step with the game.
void GameSession::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    loop_->RunFrame(FRAME);
    ++frame_;
  }
}

// The first attempt plays the level as the boot left it; every later one restarts it as the HUD's
// restart button does, with the random numbers seeded as at the boot.
bool GameSession::RestartFresh() {
  if (firstAttempt_) {
    firstAttempt_ = false;
    // BootFrames answers with this value, so it is 0 until the first attempt; later restarts move
    // levelStartFrame_ but leave this alone.
    firstLevelStart_ = levelStartFrame_;
    return true;
  }
  engine::Random::Seed(SEED);
  // The old controller is leaving from here on, so the next one in play is the new level.
  GameActions::OnRestartLevel.Rise();
  // If the old level still counted as in play here, the wait would end at once on it, so that case
  // is reported as a failed restart.
  const bool ok = !InLevel() && FramesUntil([this] { return InLevel(); }, BOOT_FRAMES_MAX);
  levelStartFrame_ = frame_;
  return ok;
}

// Events carry level frames in rising order. Those of the same frame are queued together before it
// runs, and one whose frame has already passed is queued at once. The log receives each event as
// given, ready to be written to a script.
void GameSession::PlayGesture(const std::vector<Event>& gesture, std::vector<Event>& log) {
  for (const Event& e : gesture) {
    while (frame_ - levelStartFrame_ < e.frame) Frames(1);
    if (e.kind == "down") engine::Input::QueuePointerDown(e.at);
    if (e.kind == "move") engine::Input::QueuePointerMove(e.at);
    if (e.kind == "up") engine::Input::QueuePointerUp(e.at);
    log.push_back(e);
  }
  // Runs the frame that takes in the last queued event.
  Frames(1);
}

// A shot is over after QUIET_FRAMES frames in a row with no bullet, grenade or missile about, no
// medic at work and no new death. With a count of 5, a death on the next frame sets it back to 0.
// SHOT_FRAMES_MAX bounds the wait for a shot that never settles.
void GameSession::WaitForShotToPlayOut() {
  int quiet = 0;
  int deaths = Heard::deaths;
  for (int i = 0; i < SHOT_FRAMES_MAX && !Decided(); ++i) {
    Frames(1);
    const bool alive = BulletBehaviour::BULLETS_EXISTS > 0 || GrenadeBehaviour::GRENADES_EXISTS > 0 ||
                       MissileFlying(*scene_) || MedicEnemy::AnyAtWork(*scene_);
    quiet = (alive || Heard::deaths != deaths) ? 0 : quiet + 1;
    deaths = Heard::deaths;
    if (quiet >= QUIET_FRAMES) break;
  }
  // The win or a loss may still be on its way (the enemy-death delay, the empty-row wait).
  FramesUntil([this] { return Decided(); }, 60);
}

// A level's tutorial panel holds play until its OK button is pressed, as a player would.
void GameSession::DismissTutorial(std::vector<Event>& log) {
  const TutorialController* tutorial = scene_->FindObjectOfType<TutorialController>();
  const engine::Button* ok = tutorial ? tutorial->Object().GetComponentInChildren<engine::Button>() : nullptr;
  const engine::RectTransform* rect = ok ? ok->Object().GetComponent<engine::RectTransform>() : nullptr;
  // No panel, button or rectangle means there is nothing to press, and play goes on.
  if (!rect) return;
  // Pressed now and released a frame later: at level frame 30 the events are 30 and 31. They enter
  // the log as well, because a replayed script meets the same panel.
  const int at = frame_ - levelStartFrame_;
  const Vec2 centre = Round(OutputToCanvas(rect->LocalToScreen().Apply(rect->Rect().Center())));
  PlayGesture({{at, "down", centre}, {at + 1, "up", centre}}, log);
  // The reference turns empty once the panel is destroyed, which is what the wait looks for; a
  // plain pointer could not tell.
  const engine::ObjectRef panel(&tutorial->Object());
  FramesUntil([&panel] { return !panel; }, BOOT_FRAMES_MAX);
}

}  // namespace solver

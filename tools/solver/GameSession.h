#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Shot.h"
#include "engine/EngineContext.h"

namespace engine {
class FrameLoop;
class GameObject;
class Scene;
class Window;
}  // namespace engine
class GameController;

namespace solver {

// What the game's events told of the attempt being played.
struct Heard {
  static inline int shots = 0;
  static inline int deaths = 0;
  static inline bool unfinished = false;
  static inline int switches = 0;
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
  GameSession();
  ~GameSession();
  // Starts the game on `data` with --play and steps it until the level is in play.
  bool Boot(const std::filesystem::path& data, const std::string& play);

  int FramesRun() const { return frame_; }
  // Frames from the run's first to the level's first, as a fresh run with --play counts them.
  int BootFrames() const { return firstLevelStart_; }

  // Plays the shots on a fresh start of the level, each once the last has played out.
  AttemptResult Attempt(const std::vector<Shot>& shots);

  bool BossLevel() const;
  GameController* Controller() const;
  engine::Scene& GetScene() { return *scene_; }
  View CurrentView() const;

 private:
  bool InLevel() const;
  bool Decided() const;
  bool Won() const;

  // Boss fights take one shot per moment the boss gives.
  bool WaitForBossMoment();

  void Frames(int n);
  template <class F>
  bool FramesUntil(F done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  bool RestartFresh();
  void PlayGesture(const std::vector<Event>& gesture, std::vector<Event>& log);
  void WaitForShotToPlayOut();
  void DismissTutorial(std::vector<Event>& log);

  engine::EngineContext context_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<engine::FrameLoop> loop_;
  int frame_ = 0;
  int levelStartFrame_ = 0;
  int firstLevelStart_ = 0;
  bool firstAttempt_ = true;
};

}  // namespace solver

/*
 * Brings the engine up, drives it frame by frame and takes it down again. Start makes the window,
 * applies the launch options to the platform, then builds the scene and the loop and hands the
 * scene to Game. Run pumps events, feeds scripted input, steps the loop and draws the frames that
 * are wanted. Run uses the window, scene and loop unchecked, so Start must have returned true
 * first.
 */
#include "app/Application.h"

#include <cstdint>
#include <ctime>

#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/RunConfig.h"
#include "engine/platform/Time.h"
#include "engine/render/Graphics.h"

using namespace engine;

namespace {
constexpr float HEADLESS_FRAME = 1.0f / 60.0f;
constexpr std::uint32_t WINDOW_FRAME_MS = 16;
constexpr const char* EVERY_FRAME_KEY = "render.every_frame";
}  // namespace

Application::Application(LaunchOptions options) : options_(std::move(options)) {}

// Also runs after a failed Start, when some of these pointers are still null; resetting an empty
// one does nothing. The loop was built on the scene, so it goes first, and the log closes last so
// that the teardown can still write to it.
Application::~Application() {
  Game::Stop();
  loop_.reset();
  scene_.reset();
  window_.reset();
  Log::CloseFile();
}

// The data folder comes first because the paths of the log and the config file are built from it.
void Application::SetUpPlatform() {
  if (!options_.dataDir.empty()) DataFolder::SetPath(options_.dataDir);
  Log::OpenFile((DataFolder::Path() / "log.txt").string());
  RunConfig::LoadFile(DataFolder::Path() / RunConfig::FILE_NAME);
  // Applied after the file, so that an argument has the later word on a key the file also sets.
  for (const std::string& kv : options_.config) RunConfig::SetFromArgument(kv);
  if (options_.offline) Device::SetInternetReachable(false);
  if (!options_.language.empty()) Device::SetLanguageOverride(options_.language);
  if (options_.safeTop > 0) RunConfig::Set("ui.safe_top", std::to_string(options_.safeTop));
  // Tests whether a seed was given, not its value: a seed of 0 is used as it stands.
  Random::Seed(options_.seed ? *options_.seed
                             : static_cast<std::uint32_t>(Window::Ticks() ^ std::time(nullptr)));
}

bool Application::Start() {
  if (options_.headless) Device::SetRecordUrlsOnly(true);
  window_ = std::make_unique<Window>(WindowHooks());
  if (!window_->Start(options_.headless)) return false;
  SetUpPlatform();
  if (!window_->Open(options_.screenWidth, options_.screenHeight, "Tumblestrike")) return false;
  // Can only be read once SetUpPlatform has filled RunConfig from the file and the arguments.
  drawEveryFrame_ = RunConfig::GetBool(EVERY_FRAME_KEY, false);
  if (!options_.inputScript.empty() && !script_.Load(options_.inputScript)) return false;

  scene_ = std::make_unique<Scene>();
  loop_ = std::make_unique<FrameLoop>(*scene_);
  loop_->sampleInput = [] { Input::BeginFrame(); };
  return Game::Start(*scene_, options_);
}

// Frames count from 0. With a budget of 100 and no chosen frame, the one due is frame 99; with
// neither, no frame is due.
bool Application::ScreenshotDue(long long frame, bool last) const {
  if (options_.screenshot.empty() || screenshotTaken_) return false;
  return options_.screenshotAt ? frame == *options_.screenshotAt : last;
}

// Nobody sees a headless frame: only the one a screenshot keeps is drawn (logic runs every frame).
bool Application::ShouldDraw(long long frame, bool last) const {
  return !options_.headless || drawEveryFrame_ || ScreenshotDue(frame, last);
}

void Application::MaybeScreenshot(long long frame, bool last) {
  if (!ScreenshotDue(frame, last)) return;
  // Set before the write, so a failed save is not tried again and Run can tell a failed write from
  // a frame that never came.
  screenshotTaken_ = true;
  if (Graphics::SavePng(options_.screenshot)) {
    Log::Info("screenshot written to " + options_.screenshot);
  } else {
    screenshotFailed_ = true;
  }
}

int Application::Run() {
  std::uint64_t previous = Window::Ticks();
  long long frame = 0;
  for (;; ++frame) {
    // Checked before any work, so a budget of 0 runs no frame at all.
    if (options_.frames && frame >= *options_.frames) break;
    if (!window_->PumpEvents() || Game::QuitRequested()) break;
    script_.Feed(frame);

    // Headless runs advance by a fixed step, so game time does not depend on how fast the machine
    // is.
    float dt = HEADLESS_FRAME;
    if (!options_.headless) {
      std::uint64_t now = Window::Ticks();
      dt = static_cast<float>(now - previous) / 1000.0f;
      previous = now;
    }
    loop_->RunFrame(dt);
    const bool last = options_.frames && frame + 1 == *options_.frames;
    if (ShouldDraw(frame, last)) {
      Graphics::RenderFrame(*scene_);
      ++framesDrawn_;
      MaybeScreenshot(frame, last);
      window_->Present();
    }
    if (!options_.headless) {
      // Vsync is off: hold about 60 frames a second.
      std::uint64_t spent = Window::Ticks() - previous;
      // In a window, `previous` is this frame's start: after 5 ms of work it sleeps 11. The test
      // also keeps the unsigned subtraction from wrapping on a slow frame.
      if (spent < WINDOW_FRAME_MS) Window::Sleep(static_cast<std::uint32_t>(WINDOW_FRAME_MS - spent));
    }
  }
  scene_->BroadcastAppPause(true);
  if (options_.headless)
    Log::Info("frames drawn: " + std::to_string(framesDrawn_) + " of " + std::to_string(frame));
  if (!options_.screenshot.empty() && !screenshotTaken_) {
    Log::Error("no screenshot: the run ended before frame " +
               std::to_string(options_.screenshotAt ? *options_.screenshotAt : 0));
    return 1;
  }
  return screenshotFailed_ ? 1 : 0;
}

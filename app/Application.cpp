#include "app/Application.h"

#include <SDL.h>

#include <cstdlib>

#include "app/Game.h"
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
constexpr Uint32 WINDOW_FRAME_MS = 16;
constexpr const char* EVERY_FRAME_KEY = "render.every_frame";
}  // namespace

Application::Application(LaunchOptions options) : options_(std::move(options)) {}

Application::~Application() {
  Game::Stop();
  loop_.reset();
  scene_.reset();
  Graphics::Shutdown();
  SDL_Quit();
  Log::CloseFile();
}

void Application::SetUpPlatform() {
  if (!options_.dataDir.empty()) DataFolder::SetPath(options_.dataDir);
  Log::OpenFile((DataFolder::Path() / "log.txt").string());
  RunConfig::LoadFile(DataFolder::Path() / RunConfig::FILE_NAME);
  for (const std::string& kv : options_.config) RunConfig::SetFromArgument(kv);
  if (options_.offline) Device::SetInternetReachable(false);
  if (!options_.language.empty()) Device::SetLanguageOverride(options_.language);
  if (options_.safeTop > 0) RunConfig::Set("ui.safe_top", std::to_string(options_.safeTop));
  Random::Seed(options_.seed ? *options_.seed
                             : static_cast<std::uint32_t>(SDL_GetTicks64() ^ std::time(nullptr)));
}

bool Application::Start() {
  if (options_.headless) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Device::SetRecordUrlsOnly(true);
  }
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Log::Error(std::string("SDL could not start: ") + SDL_GetError());
    return false;
  }
  SetUpPlatform();
  if (!Graphics::Init(options_.headless, options_.screenWidth, options_.screenHeight, "Tumblestrike"))
    return false;
  if (!options_.headless) SDL_DisableScreenSaver();
  drawEveryFrame_ = RunConfig::GetBool(EVERY_FRAME_KEY, false);
  if (!options_.inputScript.empty() && !script_.Load(options_.inputScript)) return false;

  scene_ = std::make_unique<Scene>();
  loop_ = std::make_unique<FrameLoop>(*scene_);
  loop_->sampleInput = [] { Input::BeginFrame(); };
  return Game::Start(*scene_, options_);
}

bool Application::PollWindowEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) return false;
    if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          Graphics::OnResized();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          scene_->BroadcastFocus(false);
          scene_->BroadcastAppPause(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          scene_->BroadcastFocus(true);
          scene_->BroadcastAppPause(false);
          break;
        default:
          break;
      }
    }
    Input::HandleSdlEvent(e, Graphics::Viewport());
  }
  return true;
}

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
  screenshotTaken_ = true;
  if (Graphics::SavePng(options_.screenshot)) {
    Log::Info("screenshot written to " + options_.screenshot);
  } else {
    screenshotFailed_ = true;
  }
}

int Application::Run() {
  Uint64 previous = SDL_GetTicks64();
  long long frame = 0;
  for (;; ++frame) {
    if (options_.frames && frame >= *options_.frames) break;
    if (!PollWindowEvents() || Game::QuitRequested()) break;
    script_.Feed(frame);

    float dt = HEADLESS_FRAME;
    if (!options_.headless) {
      Uint64 now = SDL_GetTicks64();
      dt = static_cast<float>(now - previous) / 1000.0f;
      previous = now;
    }
    loop_->RunFrame(dt);
    const bool last = options_.frames && frame + 1 == *options_.frames;
    if (ShouldDraw(frame, last)) {
      Graphics::RenderFrame(*scene_);
      ++framesDrawn_;
      MaybeScreenshot(frame, last);
      Graphics::Present();
    }
    if (!options_.headless) {
      // Vsync is off: hold about 60 frames a second.
      Uint64 spent = SDL_GetTicks64() - previous;
      if (spent < WINDOW_FRAME_MS) SDL_Delay(static_cast<Uint32>(WINDOW_FRAME_MS - spent));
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

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/EngineContext.h"

namespace {

// Every test starts from a fresh engine context: time, input, settings, registry, project table,
// caches and scene-object services made anew, so no test sees what another left behind.
class FreshContextPerTest : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    context_ = std::make_unique<engine::EngineContext>();
  }
  void OnTestEnd(const ::testing::TestInfo&) override { context_.reset(); }

 private:
  std::unique_ptr<engine::EngineContext> context_;
};

// The run's own context holds what suites set up outside their tests; each test's context sits on top.
class EngineEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { context_ = std::make_unique<engine::EngineContext>(); }
  void TearDown() override { context_.reset(); }

 private:
  std::unique_ptr<engine::EngineContext> context_;
};

}  // namespace

int main(int argc, char** argv) {
  // Every test runs without a display or a sound card.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new EngineEnvironment);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshContextPerTest);
  return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/player/AimListenerCompact.h"
#include "gameplay/player/DirectionInput.h"
#include "gameplay/player/Luchador.h"
#include "gameplay/player/ThrowTrajectory.h"
#include "gameplay/player/ThrowingInput.h"
#include "tests/gameplay/player/PlayerTestSupport.h"

using playertest::AimRecorder;
using playertest::ExpectNear;
using playertest::PanelStandIn;

namespace {

constexpr const char* DRAG_CHARACTER = "Prefabs/Player/Luchador";
constexpr const char* POINT_CHARACTER = "Prefabs/Player/LuchadorGun";
// The drag character's template: 1.5 long at the press, at most 4; the aim moves twice the finger.
constexpr float START_LENGTH = 1.5f;
constexpr float MAX_LENGTH = 4.0f;
const float DIAGONAL = START_LENGTH / std::sqrt(2.0f);

class AimInputTest : public playertest::PlayerFixture {};

struct DragCase {
  const char* name;
  engine::Vec2 press;               // world, the character stands at (0, -2)
  std::vector<engine::Vec2> moves;  // finger positions, world
  engine::Vec2 aimAtRelease;
};

}  // namespace

// A drag through the pointer: the aim starts at 45 degrees toward the finger's side and follows the
// finger's movement, twice as far, never longer than the greatest length.
TEST_F(AimInputTest, ADragReportsTheAimVectorOfTheFingersMovement) {
  const std::vector<DragCase> cases = {
      {"press right, no move", {1, 0}, {}, {DIAGONAL, DIAGONAL}},
      {"press at the character's x leans right", {0, 1}, {}, {DIAGONAL, DIAGONAL}},
      {"press left", {-1, 0}, {}, {-DIAGONAL, DIAGONAL}},
      {"finger up and left", {1, 0}, {{0.5f, 1.0f}}, {DIAGONAL - 1.0f, DIAGONAL + 2.0f}},
      {"in steps", {1, 0}, {{1.25f, 0}, {1.5f, 0.25f}}, {DIAGONAL + 1.0f, DIAGONAL + 0.5f}},
      {"far drag stops at the greatest length",
       {1, 0},
       {{4, 3}},
       engine::Vec2{1, 1}.Normalized() * MAX_LENGTH},
      {"against the aim, through zero", {1, 0}, {{0.25f, -0.5f}}, {DIAGONAL - 1.5f, DIAGONAL - 1.0f}},
  };
  for (const DragCase& c : cases) {
    engine::GameObject* character = Spawn(DRAG_CHARACTER, {0, -2, 0});
    ASSERT_NE(character, nullptr);
    AimRecorder* recorder = Listen(*character);
    Press(c.press);
    ASSERT_EQ(recorder->Count("begin"), 1) << c.name;
    ExpectNear(
        recorder->Last().point,
        c.moves.empty() ? c.aimAtRelease : engine::Vec2{DIAGONAL * (c.press.x < 0 ? -1.f : 1.f), DIAGONAL},
        1e-3f, c.name);
    for (engine::Vec2 finger : c.moves) MoveTo(finger);
    const engine::Vec2 last = c.moves.empty() ? c.press : c.moves.back();
    Release(last);
    ASSERT_EQ(recorder->Last().kind, "end") << c.name;
    ExpectNear(recorder->Last().point, c.aimAtRelease, 1e-3f, c.name);
    EXPECT_LE(recorder->Last().point.Length(), MAX_LENGTH + 1e-4f) << c.name;
    // Every held frame is an update, each with the aim as it then was.
    EXPECT_EQ(recorder->Count("update"), static_cast<int>(c.moves.size())) << c.name;
    ExpectNear(character->GetComponent<ThrowingInput>()->AimPosition(), c.press, 1e-3f, c.name);
    world.scene.DestroyNow(character);
  }
}

// The force a launcher gives the aim reaches the preview: its first dot is one step of flight along the
// aim at |aim| x force x physics step / mass.
TEST_F(AimInputTest, TheAimedPreviewStartsAlongTheAimAtTheSpeedOfTheForce) {
  engine::GameObject* character = Spawn(DRAG_CHARACTER, {0, -2, 0});
  AimRecorder* recorder = Listen(*character);
  recorder->throwForce = 250.0f;
  recorder->mass = 2.0f;
  Press({1, 0});
  MoveTo({1.5f, 0.5f});
  const engine::Vec2 aim{DIAGONAL + 1.0f, DIAGONAL + 1.0f};
  ExpectNear(recorder->Last().point, aim, 1e-3f, "aim");
  auto* preview = character->GetComponent<ThrowTrajectory>();
  ASSERT_EQ(preview->points.size(), 20u);
  EXPECT_TRUE(preview->trajectoryPointsParentObject->ActiveInHierarchy());
  const engine::Vec2 velocity = aim * 250.0f * 0.02f / 2.0f;
  const float t = 0.05f;
  const engine::Vec3 first = preview->points.front()->GetTransform().Position();
  EXPECT_NEAR(first.x, velocity.x * t, 1e-3f);
  EXPECT_NEAR(first.y, -2.0f + velocity.y * t - 0.5f * 9.81f * t * t, 1e-3f);
  Release({1.5f, 0.5f});
  EXPECT_FALSE(preview->trajectoryPointsParentObject->ActiveInHierarchy());
}

// A release whose aim came back to nothing carries a vector that is no shot, and with the pointing input
// a release on the aim's origin gives a zero direction, never NaN.
TEST_F(AimInputTest, AReleaseWithAZeroAimIsNoShot) {
  engine::GameObject* dragger = Spawn(DRAG_CHARACTER, {0, -2, 0});
  AimRecorder* dragRecorder = Listen(*dragger);
  Press({1, 0});
  MoveTo({1.0f - DIAGONAL / 2.0f, -DIAGONAL / 2.0f});
  Release({1.0f - DIAGONAL / 2.0f, -DIAGONAL / 2.0f});
  ASSERT_EQ(dragRecorder->Last().kind, "end");
  EXPECT_TRUE(AimVector::IsNearZero(dragRecorder->Last().point));
  world.scene.DestroyNow(dragger);

  // The gun arm, the pointing origin, stands on the screen's centre pixel.
  engine::GameObject* pointer = Spawn(POINT_CHARACTER, {-0.2f, -0.2f, 0});
  AimRecorder* pointRecorder = Listen(*pointer);
  // The idle breathing scales the body, which would move the origin off that pixel.
  pointer->GetComponent<engine::Animator>()->SetEnabled(false);
  const engine::Vec2 origin = pointer->GetComponent<DirectionInput>()->AimPosition().XY();
  ASSERT_EQ(origin, (engine::Vec2{0, 0}));
  engine::GameObject* arm = pointer->FindChild("Body/GunArm");
  Press({origin.x + 1.0f, origin.y + 1.0f});
  const float aimedAngle = arm->GetTransform().EulerAngles().z;
  EXPECT_NEAR(aimedAngle, 45.0f, 0.01f);
  MoveTo(origin);
  Release(origin);
  ASSERT_EQ(pointRecorder->Last().kind, "end");
  const engine::Vec3 end = pointRecorder->Last().point;
  EXPECT_FALSE(std::isnan(end.x) || std::isnan(end.y));
  EXPECT_TRUE(AimVector::IsNearZero(end));
  // The arm was not swung to some made-up angle by the direction-less updates.
  EXPECT_NEAR(arm->GetTransform().EulerAngles().z, aimedAngle, 0.01f);
  EXPECT_FALSE(AimVector::IsNearZero({0.01f, 0.0f, 0.0f}));
}

// Without a connection a press opens the no-internet panel and aims nothing, even while input is off;
// with no panel in the scene the press is dropped all the same.
TEST_F(AimInputTest, APressOfflineOpensTheNoInternetPanelAndAimsNothing) {
  for (const char* character : {DRAG_CHARACTER, POINT_CHARACTER}) {
    engine::GameObject* player = Spawn(character, {0, -2, 0});
    AimRecorder* recorder = Listen(*player);
    int inputs = 0;
    GameActions::OnInput.Add(Observable::Callback<>::Of(recorder, 1, [&inputs] { ++inputs; }));
    engine::RunConfig::Set("net.reachable", "false");
    Press({1, 0});
    Release({1, 0});
    EXPECT_TRUE(recorder->notices.empty()) << character;

    engine::GameObject* panelObject = world.scene.CreateObject("UI_NoInternetPanel");
    auto* panel = panelObject->AddComponent<PanelStandIn>();
    Press({1, 0});
    Release({1, 0});
    GameActions::OnInputEnableChanged.Rise(false);
    Press({1, 0});
    Release({1, 0});
    EXPECT_EQ(panel->shown, 2) << character;
    EXPECT_TRUE(recorder->notices.empty()) << character;
    EXPECT_EQ(inputs, 0) << character;
    EXPECT_FALSE(player->GetComponent<ThrowTrajectory>() &&
                 player->GetComponent<ThrowTrajectory>()->trajectoryPointsParentObject->ActiveSelf());

    engine::RunConfig::Set("net.reachable", "true");
    GameActions::OnInputEnableChanged.Rise(true);
    Press({1, 0});
    EXPECT_EQ(recorder->Count("begin"), 1) << character;
    EXPECT_EQ(panel->shown, 2) << character;
    Release({1, 0});
    world.scene.DestroyNow(player);
    world.scene.DestroyNow(panelObject);
  }
}

// A press that lands on an interface element begins no aim.
TEST_F(AimInputTest, APressOverTheInterfaceDoesNotAim) {
  engine::GameObject* canvas = world.scene.CreateObject("Hud");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  engine::GameObject* button = world.scene.CreateObject("PauseButton", canvas);
  auto& rect = engine::RequireRect(*button);
  rect.anchoredPosition = {0, 0};
  rect.sizeDelta = {300, 300};
  button->AddComponent<engine::Image>();
  for (const char* character : {DRAG_CHARACTER, POINT_CHARACTER}) {
    engine::GameObject* player = Spawn(character, {0, -2, 0});
    AimRecorder* recorder = Listen(*player);
    Press({0, 0});  // the screen's centre, on the button
    MoveTo({0.3f, 0.3f});
    Release({0.3f, 0.3f});
    EXPECT_TRUE(recorder->notices.empty()) << character;
    Press({1.5f, 3});
    EXPECT_EQ(recorder->Count("begin"), 1) << character;
    Release({1.5f, 3});
    world.scene.DestroyNow(player);
  }
}

// The pointing input: a unit direction from the origin to the finger, fresh for each notice; the release
// frame brings an update and then the end; every accepted press raises OnInput.
TEST_F(AimInputTest, ThePointingInputReportsUnitDirectionsFromItsOrigin) {
  engine::GameObject* player = Spawn(POINT_CHARACTER, {0, -2, 0});
  AimRecorder* recorder = Listen(*player);
  int inputs = 0;
  GameActions::OnInput.Add(Observable::Callback<>::Of(recorder, 1, [&inputs] { ++inputs; }));
  const engine::Vec2 origin = player->GetComponent<DirectionInput>()->AimPosition().XY();
  Press(origin + engine::Vec2{0, 2});
  MoveTo(origin + engine::Vec2{-3, 0});
  Release(origin + engine::Vec2{3, 4});
  std::vector<std::string> kinds;
  for (const auto& n : recorder->notices) kinds.push_back(n.kind);
  EXPECT_EQ(kinds, (std::vector<std::string>{"begin", "update", "update", "end"}));
  ExpectNear(recorder->notices[0].point, {0, 1}, 1e-4f, "begin");
  ExpectNear(recorder->notices[1].point, {-1, 0}, 1e-4f, "held");
  ExpectNear(recorder->notices[2].point, {0.6f, 0.8f}, 1e-4f, "release update");
  ExpectNear(recorder->notices[3].point, {0.6f, 0.8f}, 1e-4f, "end");
  EXPECT_EQ(inputs, 1);
}

// Turning input off mid-aim: the drag input forgets the aim without an end notice; the pointing input
// keeps it and carries on with updates once input is back.
TEST_F(AimInputTest, InputSwitchedOffMidAimEndsTheDragButPausesThePointing) {
  engine::GameObject* dragger = Spawn(DRAG_CHARACTER, {0, -2, 0});
  AimRecorder* dragRecorder = Listen(*dragger);
  Press({1, 0});
  GameActions::OnInputEnableChanged.Rise(false);
  MoveTo({2, 0});
  GameActions::OnInputEnableChanged.Rise(true);
  MoveTo({2.5f, 0});
  Release({2.5f, 0});
  EXPECT_EQ(dragRecorder->notices.size(), 1u);
  world.scene.DestroyNow(dragger);

  engine::GameObject* pointer = Spawn(POINT_CHARACTER, {0, -2, 0});
  AimRecorder* pointRecorder = Listen(*pointer);
  Press({1, 0});
  GameActions::OnInputEnableChanged.Rise(false);
  MoveTo({2, 0});
  EXPECT_EQ(pointRecorder->notices.size(), 1u);
  GameActions::OnInputEnableChanged.Rise(true);
  MoveTo({2.5f, 0});
  Release({2.5f, 0});
  EXPECT_EQ(pointRecorder->Count("update"), 2);
  EXPECT_EQ(pointRecorder->Last().kind, "end");
}

// The fan-out list: listeners on the input's object at its creation come first, in component order; the
// same listener registered twice hears each notice once; one that never registered leaves changes nothing.
TEST_F(AimInputTest, ListenersHearEachNoticeOnceInListOrder) {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<AimRecorder>("AimRecorder");
  auto t = engine::Template::Parse("Character", "Prefabs/Character.json", R"({
    "components": [{"type": "AimRecorder"}, {"type": "ThrowingInput", "inputSize": [1, 2]},
                   {"type": "AimRecorder"}]})");
  engine::GameObject* character = engine::Instantiate(*t);
  auto recorders = character->GetComponents<AimRecorder>();
  ASSERT_EQ(recorders.size(), 2u);
  auto* input = character->GetComponent<ThrowingInput>();
  ASSERT_EQ(input->aimListener.listeners.size(), 2u);
  EXPECT_EQ(input->aimListener.listeners[0].Get(), recorders[0]);
  engine::GameObject* enemy = world.scene.CreateObject("Enemy");
  auto* watcher = enemy->AddComponent<AimRecorder>();
  auto* stranger = enemy->AddComponent<AimRecorder>();
  input->Register(*watcher);
  input->Register(*watcher);
  input->Unregister(*stranger);
  input->Register(*recorders[0]);
  EXPECT_EQ(input->aimListener.listeners.size(), 3u);
  Press({1, 0});
  Release({1, 0});
  for (AimRecorder* r : {recorders[0], recorders[1], watcher}) EXPECT_EQ(r->notices.size(), 2u);
  EXPECT_TRUE(stranger->notices.empty());
  // A listener destroyed with its enemy is never called again.
  world.scene.DestroyNow(enemy);
  Press({1, 0});
  Release({1, 0});
  EXPECT_EQ(recorders[1]->notices.size(), 4u);
}

// A character thrown out of view says so once, when its distance from the camera (its depth offset
// included) first passes twice the orthographic size, and switches itself off.
TEST_F(AimInputTest, ACharacterOutOfViewIsReportedOnce) {
  engine::GameObject* character = Spawn(DRAG_CHARACTER, {0, 0, 0});
  int reports = 0;
  auto* owner = world.scene.CreateObject("Room")->AddComponent<AimRecorder>();
  GameActions::OnPlayerOutsideScreen.Add(Observable::Callback<>::Of(owner, 2, [&reports] { ++reports; }));
  Frames(1);
  // sqrt(10^2 + 3^2) is 10.44: inside twice the size of 5.25.
  camera->orthographicSize = 5.25f;
  character->GetTransform().SetPosition({3, 0, 0});
  Frames(2);
  EXPECT_EQ(reports, 0);
  character->GetTransform().SetPosition({3.5f, 0, 0});  // 10.59
  Frames(3);
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(character->ActiveSelf());
  character->SetActive(true);
  EXPECT_TRUE(character->GetComponent<Luchador>()->Input() != nullptr);
}

// The idle character grows impatient first after twice the delay (2.9 s), then every 1.45 s, until the
// player first aims; a switched-off animator ends the loop.
TEST_F(AimInputTest, TheIdleCharacterGrowsImpatientUntilThePlayerAims) {
  engine::GameObject* idle = Spawn(DRAG_CHARACTER, {0, -2, 0});
  auto* animator = idle->GetComponent<engine::Animator>();
  for (int frame = 0; frame < 172; ++frame) {  // up to 2.87 s
    Frames(1);
    ASSERT_TRUE(animator->IsInState("Idle")) << "frame " << frame;
  }
  Frames(6);
  EXPECT_TRUE(animator->IsInState("Impatient"));
  world.scene.DestroyNow(idle);

  engine::GameObject* aimed = Spawn(DRAG_CHARACTER, {0, -2, 0});
  animator = aimed->GetComponent<engine::Animator>();
  Frames(60);
  Press({1, 0});
  Release({1, 0});
  bool impatient = false;
  for (int frame = 0; frame < 360; ++frame) {
    Frames(1);
    impatient = impatient || animator->IsInState("Impatient");
  }
  EXPECT_FALSE(impatient);
}

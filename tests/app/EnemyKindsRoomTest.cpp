/*
 * Plays shipped levels in the booted game to check how medics, hostages and the hostage tutorial
 * decide when a level is won, lost or held back. The lists of levels are worked out from the
 * game's JSON data before the tests run: catalogues lead to level files, and the game room scene
 * tells which levels open with the tutorial. Those lists feed the parameterized suites, whose
 * tests load a level, act on it and step frames until a condition holds. Objects that may vanish
 * meanwhile are held by references that turn false when the object is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "GameRoomFixture.h"
#include "engine/data/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/HealthPack.h"
#include "gameplay/enemies/HostageBubble.h"
#include "gameplay/enemies/HostageController.h"
#include "gameplay/enemies/MedicEnemy.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/player/BulletBehaviour.h"
#include "gameplay/player/GrenadeBehaviour.h"
#include "ui/panels/UI_LosePanel.h"
#include "ui/panels/UI_WinPanel.h"
#include "ui/tutorial/TutorialController.h"

namespace {

const std::filesystem::path RESOURCES = std::filesystem::path(TS_SOURCE_DIR) / "data" / "Resources";
const std::string HOSTAGE_TUTORIAL = "Prefabs/UI/UI_Tutorial_Hostages";

// A file that is absent or does not parse gives a null value. For a level file its dump is then
// the bare text null, so the level stays listed but matches no template.
engine::OrderedJson Shipped(const std::filesystem::path& file) {
  std::ifstream in(RESOURCES / file);
  std::ostringstream text;
  text << in.rdbuf();
  return engine::ParseJson(text.str()).value_or(engine::OrderedJson());
}

// The shipped levels, in play order, as "Mode:world:level" with the templates each places.
std::vector<std::pair<std::string, std::string>> ShippedLevels() {
  std::vector<std::pair<std::string, std::string>> levels;
  for (const char* mode : {"Standard", "Gun", "Grenades"}) {
    const engine::OrderedJson catalogue = Shipped(std::string("GameModes/") + mode + ".json");
    for (const auto& world : catalogue["worldsData"])
      for (const auto& level : world["levels"]) {
        const std::string w = std::to_string(level["worldId"].get<int>());
        const std::string l = std::to_string(level["levelId"].get<int>());
        // World 1, level 2 of Standard becomes "Standard:1:2" for playing and
        // Levels/Standard/Level1_2.json for reading.
        const auto file = Shipped(std::string("Levels/") + mode + "/Level" + w + "_" + l + ".json");
        // The second half of the pair is the whole level as text, which LevelsPlacing searches
        // without knowing the layout of a level.
        levels.emplace_back(std::string(mode) + ":" + w + ":" + l, file.dump());
      }
  }
  return levels;
}

// The quotes around the path make the match exact: a search for Prefabs/Enemies/Hostage does not
// hit a longer name that merely begins that way. Play order is kept, and the test for the first
// hostage level of each mode relies on it.
std::vector<std::string> LevelsPlacing(const std::string& templatePath) {
  std::vector<std::string> found;
  for (const auto& [play, text] : ShippedLevels())
    if (text.find("\"" + templatePath + "\"") != std::string::npos) found.push_back(play);
  return found;
}

// The levels the game room opens with the hostage tutorial.
std::vector<std::string> HostageTutorialLevels() {
  // Indexed by the gameMode number in the scene file, so the order must follow that numbering: 2
  // gives "Gun".
  static const char* MODES[] = {"Non", "Standard", "Gun", "Grenades"};
  std::vector<std::string> levels;
  // The function is stored under a name so that it can call itself for the children. Objects
  // without components, tutorials or children fall back to empty arrays and need no case of their
  // own.
  std::function<void(const engine::OrderedJson&)> visit = [&](const engine::OrderedJson& object) {
    for (const auto& component : object.value("components", engine::OrderedJson::array()))
      for (const auto& t : component.value("tutorials", engine::OrderedJson::array()))
        if (t["tutorialObject"] == HOSTAGE_TUTORIAL)
          levels.push_back(std::string(MODES[t["gameMode"].get<int>()]) + ":" +
                           std::to_string(t["worldId"].get<int>()) + ":" +
                           std::to_string(t["levelId"].get<int>()));
    for (const auto& child : object.value("children", engine::OrderedJson::array())) visit(child);
  };
  const engine::OrderedJson scene = Shipped("Scenes/GameRoom.json");
  for (const auto& root : scene["objects"]) visit(root);
  return levels;
}

// "Gun:2:3" gives "Gun"; a text without a colon comes back whole.
std::string Mode(const std::string& play) {
  return play.substr(0, play.find(':'));
}

// The enemy kinds and hostages in the booted game's level, placed in the air beside its own enemies
// (their bodies stay put until they die).
class EnemyKindsRoom : public GameRoomRun {
 protected:
  // The dead stay in the scene as bodies, so they have to be filtered out. The pointers are meant
  // for use at once, before further frames can destroy what they point to.
  std::vector<NPCEntity*> Living() const {
    std::vector<NPCEntity*> living;
    for (NPCEntity* npc : world.scene.FindObjectsOfType<NPCEntity>())
      if (!npc->IsDead()) living.push_back(npc);
    return living;
  }
  std::size_t LivingEnemies() const {
    const std::vector<NPCEntity*> living = Living();
    // Hostages are NPC entities too; the enemy controller is what tells an enemy from them.
    return static_cast<std::size_t>(std::count_if(living.begin(), living.end(), [](NPCEntity* npc) {
      return npc->Object().GetComponent<EnemyController>() != nullptr;
    }));
  }
  // Where it stands, so no body is thrown at a hostage or the judge.
  static void Kill(NPCEntity& npc) { npc.Kill(npc.GetTransform().Position().XY(), {0.0f, 0.0f}); }
  // A pack counts as flying for as long as its object exists in the scene.
  bool PackInFlight() const { return world.scene.FindObjectOfType<HealthPack>() != nullptr; }
};

// Test names may hold only letters, digits and underscores, so "Gun:1:2" becomes "Gun_1_2".
std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace(name.begin(), name.end(), ':', '_');
  return name;
}

class MedicLevelRoom : public EnemyKindsRoom, public ::testing::WithParamInterface<std::string> {};

// Every enemy falls in the same frame, so the medic has a queue of bodies and throws one pack after
// another: the level is won only after the last of them, never while one flies or between two.
TEST_P(MedicLevelRoom, TheWinWaitsForTheMedicsLastPack) {
  Play(GetParam());
  world.Frames(2);
  const std::size_t medics = world.scene.FindObjectsOfType<MedicEnemy>().size();
  ASSERT_GT(medics, 0u);
  const int level = Controller()->CurrentLevelID();
  std::size_t fallen = 0;
  // The list is complete before the first kill, so the deaths do not disturb the loop. No frame
  // passes between them, which is what gives the medic a queue.
  for (NPCEntity* npc : Living())
    if (npc->Object().GetComponent<EnemyController>()) {
      Kill(*npc);
      ++fallen;
    }

  // Remembers each pack once, although the same pack is found again on many frames. The total must
  // come to one pack per medic for each fallen enemy: 3 bodies and 2 medics make 6.
  std::vector<engine::ObjectRef> packs;
  bool packWhenWon = false;
  const bool won = FramesUntil(
      [&] {
        for (HealthPack* pack : world.scene.FindObjectsOfType<HealthPack>()) {
          const engine::ObjectRef ref(&pack->Object());
          if (std::find(packs.begin(), packs.end(), ref) != packs.end()) continue;
          packs.push_back(ref);
          // The size is 2 only just after the second pack was added, so the picture is taken once.
          // The zero is a filler index, since the name is built from the level alone.
          if (packs.size() == 2) Picture("medic-pack-" + TestName({GetParam(), 0}));
        }
        // Noted at the moment the win shows, because a pack still flying then could have landed by
        // the time the loop is over.
        if (Controller()->specialPanelVisible) packWhenWon = PackInFlight();
        return Controller()->specialPanelVisible;
      },
      1200);
  ASSERT_TRUE(won) << "the level is won once the packs have landed";
  EXPECT_FALSE(packWhenWon) << "won with a pack in the air";
  EXPECT_EQ(packs.size(), fallen * medics) << "won before every fallen body had its pack";
  EXPECT_TRUE(FramesUntil(
      [&] {
        // While the next level loads there may be no controller to ask, so InLevel is tested
        // before the level number is read.
        return world.scene.FindObjectOfType<UI_WinPanel>() ||
               (InLevel() && Controller()->CurrentLevelID() != level);
      },
      300))
      << "a win: the world's win panel or the next level";
}

// The levels come from the data, so one that is newly given a medic is tested without a change
// here.
INSTANTIATE_TEST_SUITE_P(Shipped, MedicLevelRoom,
                         ::testing::ValuesIn(LevelsPlacing("Prefabs/Enemies/EnemyMedic")), TestName);

TEST_F(EnemyKindsRoom, ABulletIntoAHostageLosesTheLevelWithTheHostagePanel) {
  Play("Gun:1:1");
  engine::GameObject* hostage = engine::Instantiate("Prefabs/Enemies/Hostage", nullptr, {2.0f, 4.0f, 0});
  world.Frames(2);
  // The bullet starts 1.2 units to the left of the hostage and flies right, so nothing depends on
  // aiming.
  engine::GameObject* shot = engine::Instantiate("Prefabs/Weapons/Bullet", nullptr, {0.8f, 4.2f, 0});
  shot->GetComponent<BulletBehaviour>()->Shoot({1, 0, 0});
  // The raw pointer must not be used once the bullet is destroyed; this reference can still be
  // asked whether it exists.
  const engine::ObjectRef bullet(shot);
  ASSERT_TRUE(FramesUntil([&] { return !bullet; }, 30)) << "the bullet that kills a hostage is gone";
  EXPECT_TRUE(hostage->GetComponent<NPCEntity>()->IsDead());
  EXPECT_TRUE(Controller()->specialPanelVisible);
  // At 60 frames a second the delay of 1.5 s is 90 frames: past the 60 after which no panel may
  // show, and within the 60 more that are allowed for it.
  world.Frames(60);
  EXPECT_EQ(world.scene.FindObjectOfType<UI_LosePanel>(), nullptr) << "the panel waits 1.5 s";
  ASSERT_TRUE(FramesUntil([this] { return world.scene.FindObjectOfType<UI_LosePanel>() != nullptr; }, 60));
  EXPECT_EQ(world.scene.FindObjectOfType<UI_LosePanel>()->type, LoseType::HostageDead);
  Picture("hostage-lost");
}

// Every mode's first level with a hostage opens with the hostage tutorial.
TEST(EnemyKindsLevels, TheFirstHostageLevelOfEachModeTeachesHostages) {
  const std::vector<std::string> taught = HostageTutorialLevels();
  std::map<std::string, std::string> first;
  // An emplace does not replace an existing entry, so each mode keeps the earliest level in play
  // order: after "Gun:1:4", a later "Gun:2:1" is ignored.
  for (const std::string& play : LevelsPlacing("Prefabs/Enemies/Hostage")) first.emplace(Mode(play), play);
  ASSERT_FALSE(first.empty()) << "no level holds a hostage";
  for (const auto& [mode, play] : first)
    EXPECT_NE(std::find(taught.begin(), taught.end(), play), taught.end())
        << play << " has no hostage tutorial";
}

class HostageTutorialRoom : public EnemyKindsRoom, public ::testing::WithParamInterface<std::string> {
 protected:
  // Null once the panel has left. The helpers below use the result directly and so need an open
  // panel.
  TutorialController* Tutorial() const { return world.scene.FindObjectOfType<TutorialController>(); }
  // The card rests at 0; negative values lie below that place and positive ones above it.
  float CardY() const {
    return Tutorial()->Object().FindChild("Card")->GetComponent<engine::RectTransform>()->anchoredPosition.y;
  }
  // The OK button's middle in canvas pixels.
  engine::Vec2 OkButton() const {
    const auto* rect = Tutorial()
                           ->Object()
                           .FindChild("Card")
                           ->FindChild("Content")
                           ->FindChild("OkButton")
                           ->GetComponent<engine::RectTransform>();
    const engine::Vec2 output = rect->LocalToScreen().Apply(rect->Rect().Center());
    // Taps are given on a canvas of 1080 by 1920, whatever the output size: on an output 540 wide,
    // x = 270 becomes 540.
    return {output.x * 1080.0f / engine::UiScreen::Width(), output.y * 1920.0f / engine::UiScreen::Height()};
  }
  // An aim at the open middle of the room, as the mode takes it.
  void AimAndShoot() {
    // Gun fires at the tapped point, while the other modes aim by dragging. Using the wrong
    // gesture would make the check that nothing fires pass for no reason.
    if (Mode(GetParam()) == "Gun")
      Tap(Screen({0.0f, 3.0f}));
    else
      Drag({0.0f, 0.0f}, {-0.8f, -0.8f});
    world.Frames(2);
  }
  // Both counters are read because the weapon depends on the mode.
  static bool SomethingFired() {
    return BulletBehaviour::BULLETS_EXISTS > 0 || GrenadeBehaviour::GRENADES_EXISTS > 0;
  }
};

// The panel slides in over the level, holds play until OK, then slides out and lets the player shoot.
TEST_P(HostageTutorialRoom, TheTutorialHoldsPlayUntilOk) {
  Play(GetParam());
  ASSERT_NE(Tutorial(), nullptr) << "the level opens with its tutorial";
  // Inactive labels are included, so text that is hidden at this moment is checked too.
  for (const engine::Text* label : Tutorial()->Object().GetComponentsInChildren<engine::Text>(true))
    EXPECT_EQ(label->GetText().find('<'), std::string::npos) << "markup shown as text: " << label->GetText();
  EXPECT_LT(CardY(), -1000.0f) << "it comes in from below";
  world.Frames(60);
  EXPECT_EQ(CardY(), 0.0f);
  Picture("hostage-tutorial-" + Mode(GetParam()));
  // The same gesture is made again after the panel has gone and must fire then, which proves that
  // the panel, and not a poor aim, stopped this one.
  AimAndShoot();
  EXPECT_FALSE(SomethingFired()) << "the panel takes the pointer";
  // A long wait without input shows that the panel does not close by itself.
  world.Frames(240);
  ASSERT_NE(Tutorial(), nullptr) << "it waits for OK";

  // Taken before the tap, since Tutorial can no longer find the panel once it is destroyed.
  const engine::ObjectRef panel(&Tutorial()->Object());
  Tap(OkButton());
  // Three frames are enough for the card to start moving but must not finish the exit: the panel
  // has to exist still for its position to be read.
  world.Frames(3);
  ASSERT_TRUE(panel);
  EXPECT_GT(CardY(), 0.0f) << "it leaves upwards";
  ASSERT_TRUE(FramesUntil([&] { return !panel; }, 60));
  AimAndShoot();
  EXPECT_TRUE(SomethingFired()) << "play goes on";
}

// The hostage falls while its plea shows: the body tumbles, the bubble stays where it was, upright, the
// only one, facing the same way, and still shrinks away on time.
TEST_P(HostageTutorialRoom, TheBubbleOfAFallenHostageStaysUprightAndShrinksAway) {
  Play(GetParam());
  const engine::ObjectRef panel(&Tutorial()->Object());
  // The handler is called directly because the tap on the button is covered by the test above.
  Tutorial()->OnOkButtonPressed();
  ASSERT_TRUE(FramesUntil([&] { return !panel; }, 60));
  // The search includes inactive objects, so the bubble is found even while it is hidden.
  HostageBubble* bubble = world.scene.FindObjectOfType<HostageBubble>(true);
  ASSERT_NE(bubble, nullptr);
  engine::Transform& plea = bubble->SpeechBubble.Get()->GetTransform();
  ASSERT_TRUE(FramesUntil([&] { return plea.LocalScale().x >= 1.0f; }, 90)) << "the bubble pops in";
  // The bubble's own turn is its animation; what the body does must not reach it.
  engine::Transform& holder = bubble->GetTransform();
  // Place and facing are recorded before the kill, as the standard for the frames that follow. A
  // negative horizontal scale means the bubble is mirrored.
  const engine::Vec3 shown = holder.Position();
  const bool mirrored = holder.LossyScale().x < 0.0f;

  NPCEntity* hostage = world.scene.FindObjectOfType<HostageController>()->entity.Get();
  const engine::ObjectRef body(&hostage->Object());
  // Unlike the fixture's Kill, this one passes a push, because the body has to turn for the test
  // to mean anything.
  hostage->Kill(hostage->GetTransform().Position().XY(), {6.0f, 3.0f});
  float bodyTurn = 0.0f;
  float worstTurn = 0.0f;
  float worstDrift = 0.0f;
  bool flipped = false;
  const bool shrunk = FramesUntil(
      [&] {
        EXPECT_EQ(world.scene.FindObjectsOfType<HostageBubble>(true).size(), 1u) << "one bubble";
        // The remainder brings an angle into the range from -180 to 180, so 350 degrees counts as
        // a turn of 10. The largest value over all frames is kept, so a brief tilt is not missed.
        bodyTurn =
            std::max(bodyTurn, std::fabs(std::remainder(body.Get()->GetTransform().EulerAngles().z, 360.0f)));
        worstTurn = std::max(worstTurn, std::fabs(std::remainder(holder.EulerAngles().z, 360.0f)));
        worstDrift = std::max(worstDrift, (holder.Position() - shown).Length());
        flipped = flipped || (holder.LossyScale().x < 0.0f) != mirrored;
        // The exact zero in world scale is the end of the shrinking; the frame limit turns a
        // bubble that stays into a failure.
        return plea.LossyScale().x == 0.0f;
      },
      150);
  // Guards the checks below: beside a body that never turned, an upright bubble would prove
  // nothing.
  EXPECT_GT(bodyTurn, 20.0f) << "the fallen body tumbles";
  EXPECT_LT(worstTurn, 1.0f) << "the plea stays upright";
  EXPECT_LT(worstDrift, 0.01f) << "the plea stays where it was, above the hostage's place";
  EXPECT_FALSE(flipped) << "the plea keeps facing the middle";
  EXPECT_TRUE(shrunk) << "the plea shrinks away";
  Picture("hostage-bubble-after-fall-" + Mode(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Shipped, HostageTutorialRoom, ::testing::ValuesIn(HostageTutorialLevels()),
                         TestName);

// In the Gun level that teaches hostages, a bullet aimed straight at the hostage loses it.
TEST_F(EnemyKindsRoom, AShotAtTheTaughtHostageLosesWithTheHostagePanel) {
  const std::vector<std::string> taught = HostageTutorialLevels();
  const auto gun =
      std::find_if(taught.begin(), taught.end(), [](const std::string& p) { return Mode(p) == "Gun"; });
  // Must be fatal, since the iterator is dereferenced on the next line.
  ASSERT_NE(gun, taught.end());
  Play(*gun);
  const engine::ObjectRef panel(&world.scene.FindObjectOfType<TutorialController>()->Object());
  world.scene.FindObjectOfType<TutorialController>()->OnOkButtonPressed();
  ASSERT_TRUE(FramesUntil([&] { return !panel; }, 60));
  HostageController* hostage = world.scene.FindObjectOfType<HostageController>();
  ASSERT_NE(hostage, nullptr);
  // Counted before the shot, so that an enemy hit by the same bullet would show as a difference at
  // the end.
  const std::size_t enemies = LivingEnemies();

  // Aims half a unit above the hostage's position, through the same tap a player makes, so the
  // shot has to cross the level as it is shipped.
  Tap(Screen(hostage->GetTransform().Position().XY() + engine::Vec2{0.0f, 0.5f}));
  ASSERT_TRUE(FramesUntil([&] { return hostage->Object().GetComponent<NPCEntity>()->IsDead(); }, 60));
  ASSERT_TRUE(FramesUntil([this] { return world.scene.FindObjectOfType<UI_LosePanel>() != nullptr; }, 150));
  EXPECT_EQ(world.scene.FindObjectOfType<UI_LosePanel>()->type, LoseType::HostageDead);
  EXPECT_EQ(world.scene.FindObjectOfType<UI_WinPanel>(), nullptr);
  EXPECT_EQ(LivingEnemies(), enemies) << "the bullet ends in the hostage";
  Picture("hostage-shot-in-level");
}

}  // namespace

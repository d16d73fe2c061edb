/*
 * Dresses player and enemy bodies built from the game's templates and reads the result back from
 * their sprite meshes. A player skin goes from SkinsManager to the character and on to its skin
 * elements, which swap looks by part name and add loose pieces. An enemy look goes through
 * EnemiesSkinsSetter, which picks an atlas by world, look type and whether the enemy is alive. The
 * enemy atlases sit in static state shared by the setters, so the fixture clears it around each
 * test. The last two tests render pictures and check only that they were saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreRegistration.h"
#include "core/GameActions.h"
#include "core/save/UserPreferences.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteMeshAnimation.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTestSupport.h"
#include "gameplay/enemies/EnemiesRegistration.h"
#include "gameplay/props/PropsRegistration.h"
#include "meta/skins/CharacterSkin.h"
#include "meta/skins/EnemiesSkinsSetter.h"
#include "meta/skins/EnemySkin.h"
#include "meta/skins/SkinChangeEffect.h"
#include "meta/skins/SkinsManager.h"
#include "meta/skins/SkinsRegistration.h"

using Skins::EnemySkinType;

namespace {

constexpr const char* PLAYER_BODY = "Skins/Bodies/PlayerBody";
// The names double as the last segment of the mesh names: for the skin Robot, the part Head is
// expected to look like "Skins/Robot/Head".
const char* const BODY_PARTS[] = {"Torso",     "Head",      "EyeL",      "EyeR",      "Mouth",
                                  "UpperArmL", "LowerArmL", "UpperArmR", "LowerArmR", "UpperLegL",
                                  "LowerLegL", "UpperLegR", "LowerLegR"};

// The loaded atlas list and its world id are static and would outlive a test. With -1, which is no
// world used here, the next dressing has to load again, and the tests that count reload messages
// rely on that.
void ForgetEnemyLooks() {
  Skins::EnemiesSkinsSetter::LoadedSkinAtlas() = engine::AssetRef<Skins::EnemyAtlasesList>();
  Skins::EnemiesSkinsSetter::loadedAtlasWorldId = -1;
}

// The game's data folder and components, a fresh player record, and a scene stepping frames.
class SkinApplication : public ::testing::Test {
 protected:
  // Templates name their components by strings such as "Skins.EnemySkin", so the data root and the
  // registry are set up before a test builds its first body.
  SkinApplication() {
    engine::Resources::SetDataRoot(std::string(TS_SOURCE_DIR) + "/data");
    auto& registry = engine::ComponentRegistry::Instance();
    engine::RegisterEngineComponents(registry);
    RegisterCoreComponents(registry);
    RegisterEnemiesComponents(registry);
    RegisterPropsComponents(registry);
    RegisterSkinsComponents(registry);
    engine::InstallDataLayer();
    ForgetEnemyLooks();
  }
  // A destructor's body runs before the members are destroyed, so the static hold on the enemy
  // atlases is dropped while the scene, log and folder still exist.
  ~SkinApplication() override { ForgetEnemyLooks(); }

  PlayerData& Record() { return UserPreferences::Instance()->playerData; }
  Skins::SkinsManager& Manager() { return *Skins::SkinsManager::Instance(); }
  void Frames(int n) { world.Frames(n); }
  // The record loaded and the catalogue made, as at the end of the boot; then the player equips.
  void Wearing(const char* skinId) {
    Record();
    Manager();
    Frames(1);
    Manager().EquipSkin(skinId);
  }

  // A template that does not parse fails the test through EXPECT_TRUE and yields null, which
  // callers have to expect.
  engine::GameObject* Build(const std::string& json) {
    auto t = engine::Template::Parse("Fixture", "Prefabs/Fixture.json", json);
    EXPECT_TRUE(t);
    return t ? engine::Instantiate(*t) : nullptr;
  }
  // An enemy body with the look types a template would give it.
  engine::GameObject* Enemy(EnemySkinType alive, EnemySkinType dead) {
    // The body is a child of a holder object because the template reference sits in a child entry,
    // where the components list can set the look types. They are written as plain integers, so a
    // value outside the enum, such as 99, reaches the component as well.
    engine::GameObject* holder =
        Build(R"({"name": "Enemy", "children": [{"template": "Skins/Bodies/EnemyBody",
        "components": [{"type": "Skins.EnemySkin", "aliveAtlasType": )" +
              std::to_string(static_cast<int>(alive)) + R"(, "deadAtlasType": )" +
              std::to_string(static_cast<int>(dead)) + "}]}]}");
    return holder ? holder->FindChild("EnemyBody") : nullptr;
  }
  // Each call builds another setter object in the scene, which stands for entering another level.
  // The scene owns it, and the reference is good only as long as that object lives.
  Skins::EnemiesSkinsSetter& Setter(int worldId) {
    engine::GameObject* o =
        Build(R"({"name": "EnemiesSkins", "components": [{"type": "Skins.EnemiesSkinsSetter",
        "worldsVisuals": "WorldLooks/WorldsVisuals", "currentWorldId": )" +
              std::to_string(worldId) + "}]}");
    return *o->GetComponent<Skins::EnemiesSkinsSetter>();
  }

  // Returns the first part of that name in any mesh under the body. The pointer leads into the
  // mesh's parts, so do not keep it across a skin change, which can add or remove parts.
  static const engine::SpriteMeshPart* Part(engine::GameObject* body, const std::string& name) {
    for (engine::SpriteMesh* mesh : body->GetComponentsInChildren<engine::SpriteMesh>(true))
      if (const engine::SpriteMeshPart* p = mesh->Part(name)) return p;
    return nullptr;
  }
  // A missing part gives a text instead of a null access, so the comparison fails with a message
  // such as "<no part Head>".
  static std::string Look(engine::GameObject* body, const std::string& part) {
    const engine::SpriteMeshPart* p = Part(body, part);
    return p ? p->look : "<no part " + part + ">";
  }
  // The pieces a skin added to the body, in drawing order of each mesh.
  static std::vector<std::string> Worn(engine::GameObject* body) {
    // The slash tells added pieces from the body's own parts: "Torso/Belt" is a piece worn on
    // Torso, while "Torso" itself is skipped.
    std::vector<std::string> worn;
    for (engine::SpriteMesh* mesh : body->GetComponentsInChildren<engine::SpriteMesh>(true))
      for (const auto& p : mesh->parts)
        if (p.name.find('/') != std::string::npos) worn.push_back(p.name);
    return worn;
  }
  // The order of the parts vector is the drawing order, the first being drawn furthest back. The
  // bone is a path below the body, such as "Torso/Head".
  static std::vector<std::string> DrawOrder(engine::GameObject* body, const std::string& bone) {
    std::vector<std::string> names;
    for (const auto& p : body->FindChild(bone)->GetComponent<engine::SpriteMesh>()->parts)
      names.push_back(p.name);
    return names;
  }

  engine::test::TempDataFolder folder;
  engine::test::LogCapture log;
  enginetest::SceneFixture world;
};

struct SkinCase {
  const char* skinId;
  std::vector<std::string> worn;
};

// One body goes through all the cases, so each skin starts with the pieces of the one before. Worn
// must match exactly: a Pirate hat left on the Robot fails, and the closing Default must end with
// no pieces at all.
TEST_F(SkinApplication, EachSkinDressesEveryPartByNameAndTakesOffTheLastSkinsPieces) {
  Wearing("Default");
  engine::GameObject* body = engine::Instantiate(PLAYER_BODY);
  ASSERT_TRUE(body);
  Frames(1);
  EXPECT_EQ(Look(body, "Torso"), "Character/Torso");
  // The default limbs share one mesh, so the look does not always end in the part's name. This is
  // why the loop below leaves Default out of its name check.
  EXPECT_EQ(Look(body, "LowerLegR"), "Character/Limb");
  EXPECT_TRUE(Worn(body).empty());

  const SkinCase cases[] = {
      {"Pirate", {"Torso/Belt", "Torso/Buckle", "Head/Hat", "Head/Trim", "Head/Strap", "EyeR/Patch"}},
      {"Robot", {"Torso/Panel", "Torso/Light", "Head/Antenna", "Head/Bulb"}},
      {"Vundo", {"Torso/Bolt", "Head/Mohawk", "Head/Shades"}},
      {"Default", {}},
  };
  for (const SkinCase& c : cases) {
    SCOPED_TRACE(c.skinId);
    Manager().EquipSkin(c.skinId);
    if (std::string(c.skinId) != "Default") {
      for (const char* part : BODY_PARTS)
        EXPECT_EQ(Look(body, part), std::string("Skins/") + c.skinId + "/" + part);
    }
    EXPECT_EQ(Worn(body), c.worn);
  }
  EXPECT_EQ(Look(body, "EyeL"), "Character/Eye");
  EXPECT_EQ(Look(body, "Head"), "Character/Head");
}

// The mohawk comes before Head and the shades right after it, still ahead of EyeL. Pieces
// therefore stay next to the part they belong to and are not put at either end of the mesh.
TEST_F(SkinApplication, PiecesBehindAPartAreDrawnBeforeItAndPiecesOverItAfter) {
  Wearing("Vundo");
  engine::GameObject* body = engine::Instantiate(PLAYER_BODY);
  Frames(1);
  EXPECT_EQ(DrawOrder(body, "Torso/Head"),
            (std::vector<std::string>{"Head/Mohawk", "Head", "Head/Shades", "EyeL", "EyeR", "Mouth"}));
}

TEST_F(SkinApplication, PartsAnAtlasDoesNotNameKeepTheirLookAndAMissingMeshIsLogged) {
  Wearing("Default");
  engine::GameObject* body = engine::Instantiate(PLAYER_BODY);
  Frames(1);
  Skins::SkinAtlas partial;
  // Three kinds of entry: Head matches a part and has a mesh, Tail matches no part of the body,
  // and Torso matches a part but its mesh does not exist. EyeR and the limbs are not named at all.
  partial.meshes = {"Skins/Pirate/Head", "Skins/Pirate/Tail", "Skins/Nowhere/Torso"};
  // Sets the atlas on the elements directly, as it is made by hand and has no catalogue id to
  // equip.
  for (const auto& element : body->GetComponent<Skins::CharacterSkin>()->skinElements)
    element.Get()->Set(partial);

  EXPECT_EQ(Look(body, "Head"), "Skins/Pirate/Head");
  EXPECT_EQ(Worn(body), (std::vector<std::string>{"Head/Hat", "Head/Trim", "Head/Strap"}));
  EXPECT_EQ(Look(body, "Torso"), "Character/Torso") << "its mesh does not exist";
  EXPECT_TRUE(log.Mentions("no sprite mesh \"Skins/Nowhere/Torso\""));
  EXPECT_EQ(Look(body, "EyeR"), "Character/Eye");
  EXPECT_EQ(Look(body, "LowerLegR"), "Character/Limb");
}

// The two unknown ids are handled differently. One already in the record when a body first dresses
// is replaced by Default, in the record too; one passed to EquipSkin is refused, so Ninja stays
// both worn and recorded.
TEST_F(SkinApplication, AnUnknownStoredSkinWearsTheDefaultAndAnUnknownIdChangesNothing) {
  Wearing("Default");
  Record().equipedSkinId = "NoSuchSkin";  // a record written by a build that had more skins
  engine::GameObject* body = engine::Instantiate(PLAYER_BODY);
  Frames(1);
  EXPECT_EQ(Record().equipedSkinId, "Default");
  EXPECT_EQ(Look(body, "Torso"), "Character/Torso");
  Manager().EquipSkin("Ninja");
  Manager().EquipSkin("AlsoNoSkin");
  EXPECT_EQ(Record().equipedSkinId, "Ninja");
  EXPECT_EQ(Look(body, "Torso"), "Skins/Ninja/Torso");
}

// Equipping Blue before a body exists takes no hold, so the hold belongs to the character and not
// to the manager. Equipping the same skin twice must not add a second hold, since one release
// would then leave the atlas loaded for good.
TEST_F(SkinApplication, TheWornAtlasIsHeldOnceAndLetGoWithTheCharacter) {
  Wearing("Blue");
  engine::GameObject* body = engine::Instantiate(PLAYER_BODY);
  EXPECT_EQ(engine::Resources::HoldCount<Skins::SkinAtlas>("Skins/Blue"), 0) << "loaded at the first frame";
  Frames(1);
  EXPECT_EQ(engine::Resources::HoldCount<Skins::SkinAtlas>("Skins/Blue"), 1);
  Manager().EquipSkin("Blue");
  EXPECT_EQ(engine::Resources::HoldCount<Skins::SkinAtlas>("Skins/Blue"), 1);
  Manager().EquipSkin("Robot");
  EXPECT_EQ(engine::Resources::HoldCount<Skins::SkinAtlas>("Skins/Blue"), 0);
  EXPECT_EQ(engine::Resources::HoldCount<Skins::SkinAtlas>("Skins/Robot"), 1);
  // The hold is looked at only after a frame has run since the destroy.
  world.scene.Destroy(body);
  Frames(1);
  EXPECT_EQ(engine::Resources::HoldCount<Skins::SkinAtlas>("Skins/Robot"), 0);
}

// A change made while the body is inactive does not reach it, but activating it brings it up to
// the recorded skin.
TEST_F(SkinApplication, AnInactiveCharacterPicksUpTheSkinEquippedMeanwhile) {
  Wearing("Default");
  engine::GameObject* body = engine::Instantiate(PLAYER_BODY);
  int effects = 0;
  body->GetComponent<Skins::SkinChangeEffect>()->onSkinChanged.Connect([&effects] { ++effects; });
  Frames(1);
  body->SetActive(false);
  Manager().EquipSkin("Pirate");
  EXPECT_EQ(Look(body, "Torso"), "Character/Torso");
  EXPECT_EQ(effects, 0);
  body->SetActive(true);
  EXPECT_EQ(Look(body, "Torso"), "Skins/Pirate/Torso");
  Manager().EquipSkin("Blue");
  EXPECT_EQ(Look(body, "Torso"), "Skins/Blue/Torso");
  // One effect in total for both the return to active and the live change to Blue. Had catching up
  // on Pirate counted as a change, this would be 2.
  EXPECT_EQ(effects, 1);
}

// The two folder names are the segment after "Skins/Enemies/" in the expected look, one for the
// living enemy and one for its ragdoll.
struct EnemyCase {
  EnemySkinType alive, dead;
  const char* aliveFolder;
  const char* deadFolder;
};

TEST_F(SkinApplication, AnEnemyWearsItsWorldsLivingLookAndItsRagdollTheKilledOne) {
  Skins::EnemiesSkinsSetter& setter = Setter(2);
  const EnemyCase cases[] = {
      {EnemySkinType::Janitor, EnemySkinType::JanitorKilled, "Janitor", "JanitorKilled"},
      {EnemySkinType::Medic, EnemySkinType::MedicKilled, "Medic", "MedicKilled"},
      {EnemySkinType::Hostage, EnemySkinType::HostageKilled, "Hostage", "HostageKilled"},
  };
  for (const EnemyCase& c : cases) {
    SCOPED_TRACE(c.aliveFolder);
    engine::GameObject* enemy = Enemy(c.alive, c.dead);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(Look(enemy, "Torso"), "Character/Torso") << "the template's look until spawned";
    // Spawning passes no world, so the setter uses its own currentWorldId, here 2. The ragdoll
    // below is given the world explicitly.
    setter.OnEnemySpawn(*enemy);
    EXPECT_EQ(Look(enemy, "Torso"), std::string("Skins/Enemies/") + c.aliveFolder + "/Torso");
    EXPECT_EQ(Look(enemy, "EyeL"), std::string("Skins/Enemies/") + c.aliveFolder + "/EyeL");

    engine::GameObject* ragdoll = Enemy(c.alive, c.dead);
    auto* skin = ragdoll->GetComponent<Skins::EnemySkin>();
    // Must come before SetEnemySkin, which reads this state to choose between the living and the
    // killed atlas. Calling it afterwards would leave the ragdoll in the living look.
    skin->SetAlive(false);
    setter.SetEnemySkin(*skin, 2);
    EXPECT_EQ(Look(ragdoll, "Torso"), std::string("Skins/Enemies/") + c.deadFolder + "/Torso");
    // Killed eyes share one mesh across these enemy types, unlike the torso, which comes from the
    // type's own folder.
    EXPECT_EQ(Look(ragdoll, "EyeL"), "Character/Killed/Eye");
  }
  // Six bodies were dressed in one world, yet the atlases were loaded once.
  EXPECT_EQ(log.Count("Reloading Enemies Skins Atlas!"), 1);
  EXPECT_EQ(log.Errors(), 0);
}

// The two Setter(2) calls are separate objects, so the single reload shows that the atlases
// outlast one setter. Moving to world 3 loads its list and lets go of world 2's, leaving one
// world's list held at a time.
TEST_F(SkinApplication, LevelsOfOneWorldShareTheEnemyLooksAndAnotherWorldReloadsThem) {
  engine::GameObject* enemy = Enemy(EnemySkinType::Security, EnemySkinType::SecurityKilled);
  auto* skin = enemy->GetComponent<Skins::EnemySkin>();
  Setter(2).SetEnemySkin(*skin, 2);
  Setter(2).SetEnemySkin(*skin, 2);
  EXPECT_EQ(log.Count("Reloading Enemies Skins Atlas!"), 1);
  EXPECT_EQ(engine::Resources::HoldCount<Skins::EnemyAtlasesList>("Skins/Enemies/Worlds/World2"), 1);
  Setter(3).SetEnemySkin(*skin, 3);
  EXPECT_EQ(log.Count("Reloading Enemies Skins Atlas!"), 2);
  EXPECT_EQ(engine::Resources::HoldCount<Skins::EnemyAtlasesList>("Skins/Enemies/Worlds/World2"), 0);
  EXPECT_EQ(engine::Resources::HoldCount<Skins::EnemyAtlasesList>("Skins/Enemies/Worlds/World3"), 1);
  EXPECT_EQ(Look(enemy, "Torso"), "Skins/Enemies/Security/Torso");
}

TEST_F(SkinApplication, AWorldOrLookTypeOutOfRangeLogsAndLeavesTheBodyAsItWas) {
  Skins::EnemiesSkinsSetter& setter = Setter(1);
  engine::GameObject* enemy = Enemy(EnemySkinType::Mascot, EnemySkinType::MascotKilled);
  auto* skin = enemy->GetComponent<Skins::EnemySkin>();
  // World ids start at 1, so 0 is just below the range. It must log one error and leave the
  // template's look on.
  setter.SetEnemySkin(*skin, 0);
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_EQ(Look(enemy, "Torso"), "Character/Torso");

  // Here the world is valid and only the look type is out of range, so the message names the type,
  // 99.
  engine::GameObject* odd = Enemy(static_cast<EnemySkinType>(99), EnemySkinType::DefaultKilled);
  setter.SetEnemySkin(*odd->GetComponent<Skins::EnemySkin>(), 1);
  EXPECT_TRUE(log.Mentions("have no look 99"));
  EXPECT_EQ(Look(odd, "Torso"), "Character/Torso");
  EXPECT_TRUE(Worn(odd).empty());

  // This JSON adds no Skins.EnemySkin, and spawning such a body must leave its look alone.
  engine::GameObject* plain =
      Build(R"({"name": "Plain", "children": [{"template": "Prefabs/Characters/Humanoid"}]})");
  setter.OnEnemySpawn(*plain);
  EXPECT_EQ(Look(plain, "Torso"), "Character/Torso");
}

// The frame is also a part name: when the animator changes the mouth, the mesh part takes the name
// of the frame shown, so a test finds it under "MouthScared" and no longer under "Mouth".
struct MouthCase {
  const char* state;  // what the enemy is doing
  const char* frame;  // the mouth it shows
};

// The game's enemy template, dressed as it is when it spawns, then scared, cheering and killed: the mouth
// the animator picks wears the enemy's look, so does every frame it has not shown yet.
TEST_F(SkinApplication, AnEnemysMouthFramesWearItsLivingLookAndItsKilledOne) {
  Skins::EnemiesSkinsSetter& setter = Setter(1);
  engine::GameObject* enemy = engine::Instantiate("Prefabs/Enemies/EnemyStandard");
  ASSERT_TRUE(enemy);
  auto* skin = enemy->GetComponent<Skins::EnemySkin>();
  // The types are set after the template is built but before OnEnemySpawn, which reads them to
  // choose the atlas.
  skin->aliveAtlasType = EnemySkinType::Janitor;
  skin->deadAtlasType = EnemySkinType::JanitorKilled;
  setter.OnEnemySpawn(*enemy);
  auto* animator = enemy->GetComponent<engine::Animator>();
  Frames(1);
  // Idle stands between the others so that each state is entered from rest, and so that the plain
  // mouth is seen to return with its skin look. Cheer comes last because a level event starts it
  // and nothing here ends it.
  const MouthCase cases[] = {{"Idle", "Mouth"}, {"ScaredArmsUp", "MouthScared"},
                             {"Idle", "Mouth"}, {"ScaredLeanBack", "MouthScared"},
                             {"Idle", "Mouth"}, {"Cheer", "MouthCheer"}};
  for (const MouthCase& c : cases) {
    SCOPED_TRACE(c.state);
    // Aiming leads to a scared state and AnimationIndex says which: 0 gives ScaredArmsUp, 1 gives
    // ScaredLeanBack. With Aiming false the enemy goes back to Idle.
    const bool scared = std::string(c.state).starts_with("Scared");
    animator->SetBool("Aiming", scared);
    animator->SetInteger("AnimationIndex", std::string(c.state) == "ScaredLeanBack" ? 1 : 0);
    if (std::string(c.state) == "Cheer") GameActions::OnLevelUnfinished.Invoke();
    Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), c.state);
    EXPECT_TRUE(Part(enemy, c.frame)) << "the mouth shows its frame";
    EXPECT_EQ(Look(enemy, c.frame), std::string("Skins/Enemies/Janitor/") + c.frame);
  }

  // Killed while grinning: the shown frame and the ones to come take the killed look.
  skin->SetAlive(false);
  setter.SetEnemySkin(*skin, 1);
  EXPECT_EQ(Look(enemy, "MouthCheer"), "Skins/Enemies/JanitorKilled/MouthCheer");
  // Checks the stored frames and not just the visible part. A frame still holding the living look
  // would bring it back as soon as the animator showed it.
  for (const auto& frame :
       enemy->FindChild("Torso/Head")->GetComponent<engine::SpriteMeshAnimation>()->frames)
    EXPECT_EQ(frame.look, "Skins/Enemies/JanitorKilled/" + frame.name);
  EXPECT_EQ(log.Errors(), 0);
}

// A frame that a skin dresses takes the look alone, while the other parts of the same mesh wear their
// pieces: pieces on a frame would be left behind when the next frame comes.
TEST_F(SkinApplication, AFrameTakesTheLookAloneAndAFrameTheAtlasLacksKeepsItsOwn) {
  // EyeR is both a part of the mesh and the first frame of the animation, while Head is only a
  // part. The two skin elements thus meet on EyeR, the case where a piece must not be added.
  engine::GameObject* face = Build(R"({"name": "Face", "components": [
    {"type": "SpriteMesh", "parts": [{"name": "Head", "look": "Character/Head"},
                                     {"name": "EyeR", "look": "Character/Eye"}]},
    {"type": "SpriteMeshAnimation", "frames": [{"name": "EyeR", "look": "Character/Eye"},
                                               {"name": "EyeShut", "look": "Character/Mouth"}]},
    {"type": "Skins.SkinElement"}, {"type": "Skins.SpriteMeshAnimationSkinElement"}]})");
  ASSERT_TRUE(face);
  Skins::SkinAtlas pirate;
  pirate.meshes = {"Skins/Pirate/Head", "Skins/Pirate/EyeR"};  // the patch is worn over the right eye
  face->GetComponent<Skins::SkinElement>()->Set(pirate);

  EXPECT_EQ(Look(face, "EyeR"), "Skins/Pirate/EyeR");
  // The Pirate's EyeR/Patch, worn on a full body, is absent here because EyeR is a frame. Head is
  // no frame and gets its three pieces as usual.
  EXPECT_EQ(Worn(face), (std::vector<std::string>{"Head/Hat", "Head/Trim", "Head/Strap"}));
  auto* animation = face->GetComponent<engine::SpriteMeshAnimation>();
  EXPECT_EQ(animation->frames[0].look, "Skins/Pirate/EyeR");
  EXPECT_EQ(animation->frames[1].look, "Character/Mouth");
  // Going to EyeShut and back shows that the look was stored in the frames, as the part takes it
  // from there again, and that the pieces on Head survive the swaps.
  animation->SetFrame(1);
  EXPECT_EQ(Look(face, "EyeShut"), "Character/Mouth");
  animation->SetFrame(0);
  EXPECT_EQ(Look(face, "EyeR"), "Skins/Pirate/EyeR");
  EXPECT_EQ(Worn(face), (std::vector<std::string>{"Head/Hat", "Head/Trim", "Head/Strap"}));
}

// Every skin of the catalogue side by side, then the standard enemy living and killed, saved as a PNG
// for a person to look at.
TEST_F(SkinApplication, CatalogueAndEnemyLooksPicture) {
  ASSERT_TRUE(engine::Graphics::Init(true, 540, 960, "skins"));
  engine::GameObject* cam = world.scene.CreateObject("Camera");
  cam->GetTransform().SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->orthographicSize = 3.2f;
  // Colour channels run from 0 to 1, so each byte is divided by 255: 0x3A is 58, which gives about
  // 0.23.
  camera->backgroundColor = {0x2B / 255.0f, 0x3A / 255.0f, 0x55 / 255.0f, 1};
  std::vector<engine::GameObject*> players;
  auto& skins = Manager().skinsList.skinsData;
  for (std::size_t i = 0; i < skins.size(); ++i) {
    // Four columns, 0.9 apart, in two rows. Index 5 has 5 % 4 = 1, so it stands at x = -0.45 in
    // the lower row, y = -1.6.
    const float x = -1.35f + 0.9f * static_cast<float>(i % 4), y = i < 4 ? 1.2f : -1.6f;
    players.push_back(engine::Instantiate(PLAYER_BODY, nullptr, engine::Vec3(engine::Vec2{x, y})));
  }
  // A character puts on the recorded skin at its first frame. That has to happen before the bodies
  // get their own skins below, or it would dress them all alike again.
  Frames(1);
  // Each body put in its own skin directly: the catalogue's change would dress them all.
  for (std::size_t i = 0; i < players.size(); ++i)
    players[i]->GetComponent<Skins::CharacterSkin>()->EquipSkin(skins[i]);
  Skins::EnemiesSkinsSetter& setter = Setter(1);
  for (int dead = 0; dead < 2; ++dead) {
    engine::GameObject* enemy = Enemy(EnemySkinType::Default, EnemySkinType::DefaultKilled);
    // Takes the last two places of the lower row, x = 0.45 for the living enemy and 1.35 for the
    // killed one. A catalogue of more than six skins would stand in the same spots.
    enemy->GetTransform().SetPosition({0.45f + 0.9f * dead, -1.6f, 0});
    auto* skin = enemy->GetComponent<Skins::EnemySkin>();
    skin->SetAlive(dead == 0);
    setter.SetEnemySkin(*skin, 1);
  }
  engine::Graphics::RenderFrame(world.scene);
  EXPECT_TRUE(engine::Graphics::SavePng(std::string(TS_BINARY_DIR) + "/skins-540.png"));
  // Graphics is shut down and started again to change the size, while the scene stays as it is.
  // Both sizes have the same 9:16 shape, so the two pictures frame the same view.
  engine::Graphics::Shutdown();
  ASSERT_TRUE(engine::Graphics::Init(true, 1080, 1920, "skins"));
  engine::Graphics::RenderFrame(world.scene);
  EXPECT_TRUE(engine::Graphics::SavePng(std::string(TS_BINARY_DIR) + "/skins-1080.png"));
  engine::Graphics::Shutdown();
}

// Three dressed enemies of the game's template standing, scared and cheering, close up, saved as a PNG
// for a person to look at.
TEST_F(SkinApplication, EnemyMouthsPicture) {
  ASSERT_TRUE(engine::Graphics::Init(true, 540, 960, "mouths"));
  engine::GameObject* cam = world.scene.CreateObject("Camera");
  cam->GetTransform().SetPosition({0, 1.0f, -10});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->orthographicSize = 1.4f;
  camera->backgroundColor = {0x2B / 255.0f, 0x3A / 255.0f, 0x55 / 255.0f, 1};
  Skins::EnemiesSkinsSetter& setter = Setter(1);
  // Looks and states pair up by index: the Janitor stands idle, the Medic leans back scared and
  // the Security enemy cheers. Keep both arrays at three entries, the loop's fixed count.
  const EnemySkinType looks[] = {EnemySkinType::Janitor, EnemySkinType::Medic, EnemySkinType::Security};
  const char* states[] = {"Idle", "ScaredLeanBack", "Cheer"};
  for (int i = 0; i < 3; ++i) {
    // The enemies stand at x = -0.5, 0 and 0.5, which is why they are scaled down to 0.6 below.
    engine::GameObject* enemy = engine::Instantiate("Prefabs/Enemies/EnemyStandard", nullptr,
                                                    engine::Vec3(engine::Vec2{-0.5f + 0.5f * i, 0}));
    enemy->GetTransform().SetLocalScale({0.6f, 0.6f, 1});
    auto* skin = enemy->GetComponent<Skins::EnemySkin>();
    // Only the living look is set, as none of these enemies is killed. It has to be in place
    // before OnEnemySpawn dresses the body.
    skin->aliveAtlasType = looks[i];
    setter.OnEnemySpawn(*enemy);
    // Enters the state by name, without the parameters and the level event used in the mouth
    // frames test. No frame is stepped between this and the render.
    enemy->GetComponent<engine::Animator>()->Play(states[i], 1.0f);
  }
  engine::Graphics::RenderFrame(world.scene);
  EXPECT_TRUE(engine::Graphics::SavePng(std::string(TS_BINARY_DIR) + "/enemy-mouths.png"));
  engine::Graphics::Shutdown();
}

}  // namespace

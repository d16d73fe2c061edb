/*
 * Starts the game from a prewritten record that wears a skin and checks the meshes on the
 * character's body: after boot, after a change of skin, as a ragdoll and as the figure in the lose
 * panel. A skin shows in two ways, as the look of the body's own parts and as extra pieces named
 * "Part/Piece", and the helpers read these separately.
 */
#include <fstream>
#include <string>
#include <vector>

#include "app/GameRoomFixture.h"
#include "core/save/DES.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMesh.h"
#include "gameplay/enemies/Ragdoll2D.h"
#include "gameplay/player/Luchador.h"
#include "meta/skins/SkinsManager.h"
#include "ui/hud/GameRoomUIController.h"
#include "ui/hud/UI_BulletsList.h"
#include "ui/panels/UI_LosePanel.h"

namespace {

// The game booted on a record that already wears a skin, as a player who bought one comes back to it.
class PlayerSkinInGame : public GameRoomRun, public ::testing::WithParamInterface<const char*> {
 protected:
  // Must run before Play, because the boot reads this file. The record is encrypted with the
  // game's own key, and the skin is listed as unlocked as well as equipped. The temporary stream
  // closes at the end of its statement, so the file is complete by then.
  void Wearing(const char* skinId) {
    PlayerData record;
    record.gameRuns = 4;
    record.unlockedSkinsIds = {skinId};
    record.equipedSkinId = skinId;
    std::ofstream(folder.path / "userPreferences.dat")
        << DES::EncryptToBase64(UserPreferences::ToJson(record), UserPreferences::DESKey);
  }
  engine::GameObject* Player() const {
    Luchador* luchador = world.scene.FindObjectOfType<Luchador>();
    return luchador ? &luchador->Object() : nullptr;
  }
  // The first mesh that has the part decides. A missing part gives a text naming it, which matches
  // no skin path and so fails with a readable message.
  static std::string Look(engine::GameObject* body, const std::string& part) {
    for (engine::SpriteMesh* mesh : body->GetComponentsInChildren<engine::SpriteMesh>(true))
      if (const engine::SpriteMeshPart* p = mesh->Part(part)) return p->look;
    return "<no part " + part + ">";
  }
  // The pieces a skin put on the body, as "Part/Piece".
  static std::vector<std::string> Worn(engine::GameObject* body) {
    // The slash tells pieces from body parts: "Torso/Belt" is kept, "Torso" is not. Names stay in
    // mesh and part order, and the expected lists are compared in that same order.
    std::vector<std::string> worn;
    for (engine::SpriteMesh* mesh : body->GetComponentsInChildren<engine::SpriteMesh>(true))
      for (const auto& p : mesh->parts)
        if (p.name.find('/') != std::string::npos) worn.push_back(p.name);
    return worn;
  }
  // Every dressed bone of the body shows the skin's mesh of its part.
  static void ExpectDressedIn(engine::GameObject* body, const std::string& skinId) {
    // For "Pirate" the torso must show "Skins/Pirate/Torso". The checks don't stop at the first
    // mismatch, so one run reports every wrong part.
    for (const char* part : {"Torso", "Head", "EyeL", "Mouth", "LowerArmL", "UpperArmR", "LowerLegR"})
      EXPECT_EQ(Look(body, part), "Skins/" + skinId + "/" + part) << part;
  }
  // False both when the body has no sparkle child and when its burst has ended.
  static bool Sparkling(engine::GameObject* body) {
    engine::GameObject* sparkle = body->FindChild("SkinChangeSparkle");
    return sparkle && sparkle->GetComponent<engine::ParticleSystem>()->IsAlive();
  }
};

const std::vector<std::string> PIRATE_PIECES = {"Torso/Belt", "Torso/Buckle", "Head/Hat",
                                                "Head/Trim",  "Head/Strap",   "EyeR/Patch"};
const std::vector<std::string> ROBOT_PIECES = {"Torso/Panel", "Torso/Light", "Head/Antenna", "Head/Bulb"};

}  // namespace

TEST_P(PlayerSkinInGame, TheCharacterWearsTheStoredSkinAndTakesANewOneAtOnce) {
  Wearing("Pirate");
  Play(std::string(GetParam()) + ":1:1");
  engine::GameObject* player = Player();
  ASSERT_NE(player, nullptr);
  ExpectDressedIn(player, "Pirate");
  EXPECT_EQ(Worn(player), PIRATE_PIECES);
  EXPECT_FALSE(Sparkling(player)) << "wearing the stored skin is no change";

  // No frame runs between the change and the checks, so the new skin has to be on by the time
  // EquipSkin returns.
  Skins::SkinsManager::Instance()->EquipSkin("Robot");
  ExpectDressedIn(player, "Robot");
  EXPECT_EQ(Worn(player), ROBOT_PIECES) << "the pirate's pieces come off";
  EXPECT_TRUE(Sparkling(player));
  world.Frames(60);
  EXPECT_FALSE(Sparkling(player)) << "a short burst";
  EXPECT_EQ(FaultLines(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(EveryMode, PlayerSkinInGame, ::testing::Values("Standard", "Gun", "Grenades"));

using LaunchedPlayerSkin = PlayerSkinInGame;

// The self-launch turns the dressed character into its ragdoll: the skin stays on, and still follows.
TEST_F(LaunchedPlayerSkin, TheRagdollKeepsTheSkinAndFollowsTheNextChange) {
  // This suite's tests are not parameterized, so each names its mode itself and must not call
  // GetParam.
  Wearing("Pirate");
  Play("Standard:1:1");
  engine::GameObject* player = Player();
  ASSERT_NE(player, nullptr);
  Drag({-1.6f, -1.0f}, {-1.1f, -0.9f});
  world.Frames(20);
  // Without this check the skin could be verified on a character that never became a ragdoll.
  ASSERT_TRUE(player->GetComponent<Ragdoll2D>()->RagdollEnabled()) << "the character flies as a ragdoll";
  ExpectDressedIn(player, "Pirate");
  EXPECT_EQ(Worn(player), PIRATE_PIECES);

  Skins::SkinsManager::Instance()->EquipSkin("Ninja");
  ExpectDressedIn(player, "Ninja");
}

// The lose panel shows the player's character falling: it is the player in the skin they wear.
TEST_F(LaunchedPlayerSkin, TheLosePanelsCharacterWearsTheSkin) {
  Wearing("Robot");
  Play("Gun:1:1");
  // Each shot is meant to miss, so the bullets run out and the level is lost. The loop also ends
  // as soon as the panel shows, and the wait after it covers a panel that appears later than the
  // last shot.
  while (!world.scene.FindObjectOfType<UI_LosePanel>() &&
         Controller()->GameRoomUI()->Bullets()->BulletsLeft() > 0) {
    Drag({-1.0f, 0.0f}, {-1.8f, 5.5f});  // straight up, past everyone
    world.Frames(20);
  }
  ASSERT_TRUE(FramesUntil([this] { return world.scene.FindObjectOfType<UI_LosePanel>() != nullptr; }));
  world.Frames(2);
  // The figure is a separate body inside the panel, so the skin has to be put on it as well as on
  // the player in the room.
  engine::GameObject* figure =
      world.scene.FindObjectOfType<UI_LosePanel>()->Object().FindChild("CharacterStage/Figure/Body");
  ASSERT_NE(figure, nullptr);
  ExpectDressedIn(figure, "Robot");
  EXPECT_EQ(Worn(figure), ROBOT_PIECES);
}

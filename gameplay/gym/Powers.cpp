/*
 * Runs two charge-limited powers and the level's material tally against the saved player record.
 * TeleportPower arms the teleport and switches input off, Tick waits for a tap on an acceptable
 * spot, and a routine moves the character and switches input back on; the kill power acts at once.
 * Both spend a charge and then start a cooldown on the panel. The matching Loaded method returns a
 * charge and chains the next cooldown until the upgrade level's limit is reached.
 */
#include "gameplay/gym/Powers.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/GameActions.h"
#include "core/audio/AudioController.h"
#include "core/save/UserPreferences.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/enemies/StandardEnemy.h"
#include "gameplay/player/Luchador.h"
#include "meta/gym/GymActions.h"
#include "ui/gym/UI_Powers.h"

namespace {

constexpr engine::Vec3 FX_LIFT{0.0f, 1.0f, 0.0f};

// Dereferences the preferences unchecked, so callers must have seen HasRecord return true.
PlayerData& Record() {
  return UserPreferences::Instance()->playerData;
}

void SaveRecord() {
  if (UserPreferences* preferences = UserPreferences::Instance()) preferences->Save();
}

bool HasRecord() {
  return UserPreferences::Instance() != nullptr;
}

// Drops the fraction, so 7.9 gives 7; negative, infinite and NaN values give 0, as converting the
// last two to int is undefined.
int WholeSeconds(float seconds) {
  return std::isfinite(seconds) && seconds > 0.0f ? static_cast<int>(seconds) : 0;
}

}  // namespace

void Powers::OnActivate() {
  GymActions::GymMaterialCollected.Add(Observable::Callback<>::Of(this, &Powers::OnMaterialCollected));
  GymActions::NextLevel.Add(Observable::Callback<>::Of(this, &Powers::OnNextLevel));
  GymActions::ResetLevel.Add(Observable::Callback<>::Of(this, &Powers::OnResetLevel));
}

// Each removal names the same object and method as its Add, so the two lists must stay in step.
void Powers::OnDeactivate() {
  GymActions::GymMaterialCollected.Remove(Observable::Callback<>::Of(this, &Powers::OnMaterialCollected));
  GymActions::NextLevel.Remove(Observable::Callback<>::Of(this, &Powers::OnNextLevel));
  GymActions::ResetLevel.Remove(Observable::Callback<>::Of(this, &Powers::OnResetLevel));
}

const GymSettings* Powers::Settings() const {
  const GymSettingsCreator* creator = gymData.Get();
  return creator ? &creator->instance : nullptr;
}

void Powers::OnFirstFrame() {
  const GymSettings* settings = Settings();
  if (!HasRecord() || !settings) return;
  PlayerData& record = Record();
  ShowMaterials(record.gymMaterials);
  // A negative level leaves the count at -1, and a level without a settings entry also gives -1;
  // either way the power refuses to start.
  if (record.teleportNumberOfUseLevel >= 0)
    teleportUseCount = GymSettings::At(settings->teleportNumberOfUses, record.teleportNumberOfUseLevel,
                                       "teleportNumberOfUses")
                           .value_or(-1);
  if (record.killAllNumberOfUseLevel >= 0)
    killAllUseCount =
        GymSettings::At(settings->killAllNumberOfUses, record.killAllNumberOfUseLevel, "killAllNumberOfUses")
            .value_or(-1);
  ShowUseCounts();
  // The flag is cleared and saved before the bounce, so the button draws attention once per record
  // and not on each level start.
  if (record.firstGymUnlock) {
    ClearFirstUnlock();
    if (UI_Powers* panel = ui_Powers.Get()) panel->KillAllButtonBounce();
  }
}

void Powers::ShowMaterials(int count) const {
  if (UI_Powers* panel = ui_Powers.Get()) panel->UpdateMaterialCount(count);
}

void Powers::ShowUseCounts() const {
  if (UI_Powers* panel = ui_Powers.Get()) panel->UpdateUseCount(teleportUseCount, killAllUseCount);
}

void Powers::ClearFirstUnlock() {
  PlayerData& record = Record();
  record.firstGymUnlock = false;
  record.firstForceUse = false;
  SaveRecord();
}

void Powers::UnlockGym() {
  if (!HasRecord()) return;
  Record().gymUnlocked = true;
  Record().showGymPanelAtStart = true;
  SaveRecord();
}

// Pickups stay out of the record until the level is won. With 10 saved and 3 collected the panel
// shows 13; OnNextLevel saves 13, while OnResetLevel goes back to 10.
void Powers::OnMaterialCollected() {
  ++materialCount;
  if (AudioController* audio = AudioController::Instance()) audio->PlayGoldBarCollected();
  if (HasRecord()) ShowMaterials(Record().gymMaterials + materialCount);
}

void Powers::OnNextLevel() {
  if (!HasRecord()) return;
  Record().gymMaterials += materialCount;
  SaveRecord();
  // Zeroed after being added, or the next win would bank the same pickups again.
  materialCount = 0;
  ShowMaterials(Record().gymMaterials);
}

void Powers::OnResetLevel() {
  materialCount = 0;
  if (HasRecord()) ShowMaterials(Record().gymMaterials);
}

// Returns null when the template is unset, nothing was made, or the made object has no particle
// system; callers store the result in a reference they test before use.
engine::ParticleSystem* Powers::SpawnFx(engine::Vec3 at) const {
  const engine::Template* fx = teleportFxPrefab.Get();
  if (!fx) return nullptr;
  engine::GameObject* made = engine::Instantiate(Object().GetScene(), *fx, nullptr, &at);
  return made ? made->GetComponentInChildren<engine::ParticleSystem>() : nullptr;
}

// Arms the power without spending a charge; that happens once a tap is accepted.
void Powers::TeleportPower() {
  Luchador* character = Object().GetScene().FindObjectOfType<Luchador>();
  if (!character || teleportUseCount <= 0) return;
  luchador = character;
  currentPower = PowerTypes::Teleport;
  // Input stays off until MoveCharacter has moved the character.
  GameActions::OnInputEnableChanged.Rise(false);
  teleportFx = SpawnFx(character->Object().GetTransform().Position() + FX_LIFT);
  if (HasRecord() && Record().firstGymUnlock) ClearFirstUnlock();
  if (UI_Powers* panel = ui_Powers.Get()) panel->TeleportUsed(true);
}

void Powers::Tick() {
  // A refused tap leaves currentPower set, so the player can tap again.
  if (currentPower != PowerTypes::Teleport || !engine::Input::PointerDown()) return;
  TryTeleportTo(engine::Input::PointerWorldPosition());
}

bool Powers::TryTeleportTo(engine::Vec2 point) {
  const GymSettings* settings = Settings();
  if (!settings) return false;
  // Two slots are enough, as the test below needs to tell exactly one collider from none or
  // several.
  std::array<engine::Collider2D*, 2> found{};
  const int count = engine::PhysicsWorld::Of(Object().GetScene())
                        .OverlapCircleAll(point, settings->circleCastRadius, found);
  // The spot must touch exactly one collider, and that one must be on a layer in raycastMask. Open
  // space with no collider is refused just as an overlap of two is.
  if (count != 1 || !found[0]) return false;
  if ((raycastMask & engine::LayerBit(found[0]->Object().Layer())) == 0) return false;
  // Disarmed before the routine starts, so a tap during the delay can't begin a second move.
  currentPower = PowerTypes::None;
  arrivalFx = SpawnFx({point.x, point.y, 0.0f});
  StartRoutine(MoveCharacter(point));
  // Must precede the cooldown call, which hands the remaining count to the panel.
  --teleportUseCount;
  StartTeleportCooldown();
  if (UI_Powers* panel = ui_Powers.Get()) panel->TeleportUsed(false);
  return true;
}

// With the default delay of 0.5 the character moves half a second after the tap and the arrival
// effect stops at one second. References are resolved after each wait because their objects may
// have been destroyed meanwhile.
engine::Routine Powers::MoveCharacter(engine::Vec2 point) {
  co_await engine::WaitSeconds(teleportDelay);
  if (engine::ParticleSystem* fx = teleportFx.Get()) fx->Stop();
  if (Luchador* character = luchador.Get()) {
    const engine::Vec3 at = character->Object().GetTransform().Position();
    // Keeps the character's own z, since the tap supplies just x and y.
    character->Object().GetTransform().SetPosition({point.x, point.y, at.z});
  }
  GymActions::Raise(GymActions::OnTeleport);
  // Outside the character check, so input comes back even if the character is gone.
  GameActions::OnInputEnableChanged.Rise(true);
  co_await engine::WaitSeconds(teleportDelay);
  if (engine::ParticleSystem* fx = arrivalFx.Get()) fx->Stop();
}

void Powers::StartTeleportCooldown() {
  const GymSettings* settings = Settings();
  UI_Powers* panel = ui_Powers.Get();
  if (!settings || !panel || !HasRecord()) return;
  const auto cooldown =
      GymSettings::At(settings->teleportCooldowns, Record().teleportCooldownLevel, "teleportCooldowns");
  // A cooldown level without a settings entry starts no cooldown.
  if (cooldown) panel->StartCooldown(WholeSeconds(*cooldown), PowerTypes::Teleport, teleportUseCount);
}

void Powers::StartKillAllCooldown() {
  const GymSettings* settings = Settings();
  UI_Powers* panel = ui_Powers.Get();
  if (!settings || !panel || !HasRecord()) return;
  const auto cooldown =
      GymSettings::At(settings->killAllCooldowns, Record().killAllCooldownLevel, "killAllCooldowns");
  if (cooldown) panel->StartCooldown(WholeSeconds(*cooldown), PowerTypes::KillAll, killAllUseCount);
}

// Kills up to n standing enemies chosen at random. With n at 3 and two standing, both die and one
// charge is spent.
void Powers::KillAllPower() {
  const GymSettings* settings = Settings();
  if (!settings || !HasRecord() || killAllUseCount <= 0) return;
  const int n =
      GymSettings::At(settings->killAllEnemyCount, Record().killAllEnemyCountLevel, "killAllEnemyCount")
          .value_or(0);
  std::vector<NPCEntity*> standing;
  for (StandardEnemy* enemy : Object().GetScene().FindObjectsOfType<StandardEnemy>())
    if (NPCEntity* entity = enemy->entity.Get(); entity && !entity->IsDead()) standing.push_back(entity);
  int killed = 0;
  for (; killed < n && !standing.empty(); ++killed) {
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(standing.size())));
    NPCEntity* target = standing[pick];
    // Removing the pick keeps an enemy from being chosen twice and lets the loop end when the list
    // runs out.
    standing.erase(standing.begin() + static_cast<std::ptrdiff_t>(pick));
    const engine::Vec3 at = target->Object().GetTransform().Position();
    target->Kill({at.x + settings->killOffset.x, at.y + settings->killOffset.y}, settings->killForce);
  }
  // Nobody killed means no charge spent and no cooldown.
  if (killed == 0) return;
  UI_Powers* panel = ui_Powers.Get();
  if (panel) panel->KillAllUsed();
  --killAllUseCount;
  ShowUseCounts();
  StartKillAllCooldown();
  if (Record().firstGymUnlock) ClearFirstUnlock();
}

// Adds one charge, then starts another cooldown while below the limit. With a limit of 3, going
// from 1 to 2 starts one more, and reaching 3 stops the chain.
void Powers::TeleportLoaded() {
  ++teleportUseCount;
  ShowUseCounts();
  if (UI_Powers* panel = ui_Powers.Get()) panel->ActivatePower(PowerTypes::Teleport);
  const GymSettings* settings = Settings();
  if (!settings || !HasRecord()) return;
  const int uses = GymSettings::At(settings->teleportNumberOfUses, Record().teleportNumberOfUseLevel,
                                   "teleportNumberOfUses")
                       .value_or(0);
  if (teleportUseCount < uses) StartTeleportCooldown();
}

void Powers::KillAllLoaded() {
  ++killAllUseCount;
  ShowUseCounts();
  if (UI_Powers* panel = ui_Powers.Get()) panel->ActivatePower(PowerTypes::KillAll);
  const GymSettings* settings = Settings();
  if (!settings || !HasRecord()) return;
  const int uses =
      GymSettings::At(settings->killAllNumberOfUses, Record().killAllNumberOfUseLevel, "killAllNumberOfUses")
          .value_or(0);
  // The count was raised above, so the comparison sees the new charge.
  if (killAllUseCount < uses) StartKillAllCooldown();
}

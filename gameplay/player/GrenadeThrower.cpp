/*
 * Aims and launches grenades. On creation it reads the mass and gravity scale out of the grenade
 * template, aim notices pass them to the throw indicator, and the release spawns the grenade and
 * shoots it.
 */
#include "gameplay/player/GrenadeThrower.h"

#include <nlohmann/json.hpp>
#include "core/GameActions.h"

#include "engine/data/Resources.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "gameplay/player/IBullet.h"
#include "gameplay/player/ShotSpawner.h"

namespace {

constexpr int MAX_TEMPLATE_NESTING = 8;

// The root body's settings as the template writes them, through templates it nests at its root; the
// body's own defaults where nothing is written.
void ReadRootBody(const engine::OrderedJson& root, float& mass, float& gravityScale, int depth) {
  if (!root.is_object()) return;
  // The nested template is read first, so values written at this level win: a nested mass of 2
  // with 3 written here gives 3, and with nothing written here stays 2. The depth limit ends the
  // recursion when templates nest each other in a circle.
  if (auto ref = root.find("template"); ref != root.end() && ref->is_string() && depth < MAX_TEMPLATE_NESTING)
    if (auto nested = engine::Resources::LoadTemplate(ref->get<std::string>()))
      ReadRootBody(nested->Root(), mass, gravityScale, depth + 1);
  auto components = root.find("components");
  if (components == root.end() || !components->is_array()) return;
  for (const engine::OrderedJson& c : *components) {
    if (!c.is_object() || c.value("type", "") != "Rigidbody2D") continue;
    if (auto m = c.find("mass"); m != c.end() && m->is_number()) mass = m->get<float>();
    if (auto g = c.find("gravityScale"); g != c.end() && g->is_number()) gravityScale = g->get<float>();
  }
}

}  // namespace

void GrenadeThrower::OnCreate() {
  throwIndicator = GetComponent<IThrowIndicator>();
  ReadGrenadeBody();
}

void GrenadeThrower::ReadGrenadeBody() {
  if (const engine::Template* grenade = bulletPrefab.Get())
    ReadRootBody(grenade->Root(), grenadeMass, grenadeGravityScale, 0);
}

engine::Vec3 GrenadeThrower::ThrowPosition() const {
  const engine::GameObject* point = throwPoint.Get();
  // Without a throw point, both the preview and the grenade start at the launcher itself.
  return point ? point->GetTransform().Position() : GetTransform().Position();
}

void GrenadeThrower::ShowPreview(engine::Vec3 aim) {
  if (IThrowIndicator* indicator = throwIndicator.Get())
    indicator->Show(ThrowPosition(), aim, throwForce, grenadeMass, grenadeGravityScale);
}

void GrenadeThrower::HidePreview() {
  if (IThrowIndicator* indicator = throwIndicator.Get()) indicator->Hide();
}

void GrenadeThrower::OnAimEnd(engine::Vec3 point) {
  // The preview must go here too, since no shot follows to end it.
  if (AimVector::IsNearZero(point)) {
    HidePreview();
    return;
  }
  IBullet* grenade = SpawnShot(bulletPrefab, ThrowPosition(), Object());
  if (grenade) {
    // The grenade takes this as an impulse, so it leaves at the speed the preview showed.
    grenade->Shoot(point * (throwForce * engine::Time::FIXED_DELTA));
  }
  HidePreview();
  // The preview is hidden even when nothing was spawned, but the sound and the shoot event follow
  // only a real launch.
  if (!grenade) return;
  if (engine::AudioSource* sound = throwSound.Get()) sound->Play();
  GameActions::OnPlayerShoot.Rise(Object());
}

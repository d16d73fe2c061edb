/*
 * Judges a contact by layer and speed, and on a break plays the sound, spawns the effect, tells
 * listeners and removes the box. The sound belongs to the contact path, so a direct call to
 * DestroyBox breaks the box without it.
 */
#include "gameplay/props/DestructibleBox.h"

#include "core/GameActions.h"
#include "core/GameData.h"
#include "core/audio/AudioIndividualPlayer.h"
#include "core/audio/VibrationController.h"
#include "engine/audio/Haptics.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/props/PropEffects.h"

// The refusals come first: a masked layer never breaks the box, even if it is the bullet layer.
// The threshold itself counts, so at 10 a knock of exactly 10 breaks it.
bool DestructibleBox::BreaksOn(int otherLayer, float relativeSpeed) const {
  if (!descructionEnabled) return false;
  if (obscureCollisionDestructionLayer & engine::LayerBit(otherLayer)) return false;
  return otherLayer == GameData::BULLET_LAYER() || relativeSpeed >= destroyVelocityThreshold;
}

void DestructibleBox::OnContactBegin(const engine::Contact2D& contact) {
  // Several contacts in one step would each break it again.
  if (Object().IsDestroying()) return;
  if (!BreaksOn(contact.OtherObject().Layer(), contact.RelativeSpeed())) return;
  AudioIndividualPlayer::CreateIndividualPlayer(destroyBoxSound.Get());
  DestroyBox();
}

void DestructibleBox::DestroyBox() {
  if (Object().IsDestroying()) return;
  // The vibration goes with the particles; a box with no effect assigned breaks without either.
  if (!destructionParticles.Empty()) {
    VibrationController::Haptic(engine::HapticType::HeavyImpact);
    PropEffects::SpawnParticles(destructionParticles, GetTransform().Position());
  }
  if (GameActions::OnBoxDestroyed.HasListeners()) GameActions::OnBoxDestroyed.Invoke();
  GetScene().Destroy(&Object());
}

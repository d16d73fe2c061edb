#include "gameplay/bosses/BossPlayer.h"

#include "core/GameActions.h"
#include "engine/scene/Scene.h"
#include "gameplay/player/CharacterThrower.h"
#include "gameplay/player/Luchador.h"

namespace BossPlayer {

engine::Vec3 Position(engine::Scene& scene) {
  const Luchador* luchador = scene.FindObjectOfType<Luchador>();
  return luchador ? luchador->GetTransform().Position() : engine::Vec3{};
}

void Kill(engine::Scene& scene) {
  if (Luchador* luchador = scene.FindObjectOfType<Luchador>())
    if (CharacterThrower* thrower = luchador->Object().GetComponentInChildren<CharacterThrower>(true))
      thrower->StartRagdoll();
  GameActions::OnPlayerDie.Rise();
}

}  // namespace BossPlayer

/*
 * Plays pointing hints: StartTutorial swings the hand endlessly between the character and the next
 * point of the chosen list, and StopTutorial hides it and ends the tween.
 */
#include "gameplay/bosses/BossRockTutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/bosses/BossPlayer.h"
#include "gameplay/bosses/BossTweens.h"

void BossRockTutorial::StartTutorial(TutorialType type) {
  const bool attack = type == TutorialType::Attack;
  const std::vector<engine::ObjectRef>& points = attack ? attackPoints : escapePoints;
  int& index = attack ? _currAtkPoint : _currEscPoint;
  if (index < 0 || index >= static_cast<int>(points.size())) return;
  // Each list advances on its own, and an unset point still uses up its turn. The calls Attack,
  // Escape, Attack take attack point 0, escape point 0 and attack point 1.
  const engine::ObjectRef point = points[static_cast<std::size_t>(index++)];
  if (!hand || !point) return;
  hand->SetActive(true);
  hand->GetTransform().SetPosition(BossPlayer::Position(GetScene()));
  // handMoveSpeed is passed as the duration, so a larger value makes the hand slower.
  BossTweens::MoveWorld(*hand, point->GetTransform().Position(), handMoveSpeed, engine::EaseType::Linear)
      .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::PingPong);
}

void BossRockTutorial::StopTutorial() {
  if (!hand) return;
  hand->SetActive(false);
  BossTweens::StopAll(hand);
}

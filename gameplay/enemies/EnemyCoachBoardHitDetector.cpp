/*
 * Raises the board-hit event when a contact begins with an object on the bullet layer, and ignores
 * other contacts.
 */
#include "gameplay/enemies/EnemyCoachBoardHitDetector.h"

#include "core/GameActions.h"
#include "core/GameData.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene/GameObject.h"

void EnemyCoachBoardHitDetector::OnContactBegin(const engine::Contact2D& contact) {
  if (contact.OtherObject().Layer() == GameData::BULLET_LAYER()) GameActions::OnCoachBoardHit.Invoke();
}

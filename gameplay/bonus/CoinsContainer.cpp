/*
 * Looks up the scene's coin counter on the first frame, overwriting any registered value, and
 * hands it to the coins below.
 */
#include "gameplay/bonus/CoinsContainer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/props/CollectibleCoinBehaviour.h"

void CoinsContainer::OnFirstFrame() {
  coinsCounter = GetScene().FindObjectOfType<CoinsCounter>();
  for (CollectibleCoinBehaviour* coin : Object().GetComponentsInChildren<CollectibleCoinBehaviour>(true))
    coin->coinsCounter = coinsCounter;
}

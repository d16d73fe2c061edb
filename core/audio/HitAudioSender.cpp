/*
 * Looks up the scene's receiver once, on the first frame, then filters contacts by speed and by
 * the other object's layer. The cooldown is left to the receiver, so a sender may ask on every
 * contact that passes.
 */
#include "core/audio/HitAudioSender.h"

#include <algorithm>

#include "engine/physics/Contact2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void HitAudioSender::OnFirstFrame() {
  audioReciever = GetScene().FindObjectOfType<HitAudioReciever>();
}

void HitAudioSender::OnContactBegin(const engine::Contact2D& contact) {
  HitAudioReciever* reciever = audioReciever.Get();
  if (!reciever || !contact.otherCollider) return;
  if (MakesNoise(contact.RelativeSpeed(), contact.OtherObject().Layer())) reciever->TryToPlaySound();
}

bool HitAudioSender::MakesNoise(float relativeSpeed, int otherLayer) const {
  // An empty layer list matches nothing, so such a body stays silent at any speed.
  return relativeSpeed > hitVelocityTreshold &&
         std::find(layerIDs.begin(), layerIDs.end(), otherLayer) != layerIDs.end();
}

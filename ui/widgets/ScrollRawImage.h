/*
 * Each tick shifts the image's uvRect origin by direction times speed times frame time, so the
 * speed is in uv units per second.
 */
#pragma once

#include "engine/platform/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/ui/RawImage.h"

// Slides a raw image's texture across it without end.
class ScrollRawImage : public engine::Component {
 public:
  engine::Ref<engine::RawImage> targetImage;
  float scrollSpeed = 1.0f;
  engine::Vec2 scrollDirection{};

  // Normalized only here, so a direction set later also scales the speed by its length.
  void OnFirstFrame() override { scrollDirection = scrollDirection.Normalized(); }
  void Tick() override {
    engine::RawImage* image = targetImage.Get();
    if (!image) return;
    const engine::Vec2 step = scrollDirection * (scrollSpeed * engine::Time::DeltaTime());
    image->uvRect.x += step.x;
    image->uvRect.y += step.y;
  }
};

#pragma once

#include "gameplay/room/GameController.h"

// The game controller of test scenes: builds no level and answers a fixed world to what reads it.
class TestingGameController : public GameController {
 public:
  int worldId = 1;

  void OnCreate() override {}
  void OnFirstFrame() override {}
  int CurrentWorldId() const override { return worldId; }
};

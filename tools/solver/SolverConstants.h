#pragma once

#include <cstdint>

namespace solver {

constexpr float FRAME = 1.0f / 60.0f;
constexpr float CANVAS_W = 1080.0f;
constexpr float CANVAS_H = 1920.0f;
constexpr std::uint32_t SEED = 7;
constexpr int RANDOM_SHOTS = 200;
// Frames after the level starts before the first shot: everyone has settled on the ground.
constexpr int SETTLE_FRAMES = 45;
// A shot has played out when nothing it fired is alive and no enemy died for this long.
constexpr int QUIET_FRAMES = 150;
constexpr int SHOT_FRAMES_MAX = 900;
constexpr int BOOT_FRAMES_MAX = 3000;
// Sequences keep this many best prefixes per depth.
constexpr int BEAM = 3;
constexpr int REPLAY_TAIL_FRAMES = 400;
// A boss gives its moment for a shot within this many frames, or the fight has stalled.
constexpr int BOSS_MOMENT_FRAMES_MAX = 1800;
// The moment must hold this long, so a thrown character has landed before it is thrown again.
constexpr int BOSS_MOMENT_STEADY_FRAMES = 30;
constexpr int BOSS_SHOTS_MAX = 12;
// Frames between the force mode's grab and its throw: the body has settled at the hold point.
constexpr int FORCE_HOLD_FRAMES = 45;
// The stick's knob is dragged this share of the pad's half width from its centre.
constexpr float STICK_REACH = 0.8f;
constexpr float PI = 3.14159265f;

}  // namespace solver

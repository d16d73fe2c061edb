#pragma once

namespace engine {
class Scene;
}

namespace solver {

// The rock boss wants the character out of a shown zone, then at the part once its blow has landed;
// a staged boss wants a shot whenever it stands ready in a stage.
bool BossMoment(engine::Scene& scene);
// Fled zones and countered parts of the rock boss; counted hits of a staged boss.
int BossProgress(engine::Scene& scene);

}  // namespace solver

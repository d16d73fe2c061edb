/*
 * Explicit values keep each kind's number fixed if entries are reordered.
 */
#pragma once

enum class EnemyType : int {
  Standard = 0,
  Big = 1,
  Boss = 2,
};

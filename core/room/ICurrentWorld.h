#pragma once

// What the level's controller answers about the world being played (a testing controller may give
// another world than the level's).
class ICurrentWorld {
 public:
  virtual ~ICurrentWorld() = default;
  virtual int CurrentWorldId() const = 0;
};

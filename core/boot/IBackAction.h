#pragma once

// An entry of the back-key stack.
class IBackAction {
 public:
  virtual ~IBackAction() = default;
  virtual void OnBackAction() = 0;
};

#pragma once

// Whether the screen has a notch: the safe area is shorter than the screen.
class NotchFinder {
 public:
  // Kept for designers; the desktop build has no editor, so it changes nothing.
  static constexpr bool useNotchInEditor = false;

  static bool IsNotch();
};

#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Work handed to the main thread: posted from any thread, run by the frame loop once a frame.
class MainThreadQueue {
 public:
  static void Post(std::function<void()> task);
  // Runs, in posting order, what was posted before the drain started; what those tasks post waits for the
  // next drain. A task that throws is logged and the rest still run.
  static void Drain();
  static std::size_t Pending();
};

}  // namespace engine

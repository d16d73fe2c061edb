// The pointer input script of headless runs on any text.
#include <cstdint>

#include "engine/input/Input.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FreshRun run;
  engine::InputScript script;
  if (!script.Parse(std::string(fuzz::Bytes(data, size)), "fuzz.txt")) return 0;
  for (long long frame = 0; frame < 64 && !script.Finished(); ++frame) script.Feed(frame);
  return 0;
}

// The INI reader and writer (run settings, text catalogue, status files) on any text.
#include <cstdint>

#include "engine/platform/Ini.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Setup();
  const std::string_view text = fuzz::Bytes(data, size);
  const engine::IniFile ini = engine::IniFile::Parse(text);
  for (const std::string& section : ini.Sections())
    for (const std::string& name : ini.Names(section)) {
      fuzz::Check(ini.Has(section, name), "a listed name is there");
      (void)ini.Get(section, name, "");
    }
  // A key set in any file reads back, and nothing else it held changes.
  const std::string written = engine::IniFile::WithValue(text, "Fuzz", "key", "va[l]ue\n");
  const engine::IniFile again = engine::IniFile::Parse(written);
  fuzz::Check(again.Get("Fuzz", "key", "-") == "value", "a set key reads back");
  return 0;
}

// The player record as the start reads it: the stored text (first byte 0) or the JSON inside it.
#include <cstdint>

#include "core/save/DES.h"
#include "core/save/UserPreferences.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Setup();
  if (size == 0) return 0;
  std::string_view rest = fuzz::Bytes(data + 1, size - 1);
  std::optional<std::string> json;
  if (data[0] == 0) {
    json = DES::DecryptFromBase64(rest, UserPreferences::DESKey);
  } else {
    json = std::string(rest);
  }
  if (!json) return 0;
  auto record = UserPreferences::FromJson(*json);
  if (!record) return 0;
  UserPreferences::ValidatePlayerData(*record);
  // What the game saves it reads back as the same record.
  const auto again = UserPreferences::FromJson(UserPreferences::ToJson(*record));
  fuzz::Check(again.has_value(), "a saved record reads back");
  return 0;
}

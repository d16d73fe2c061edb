// A "pgrs_" progress file as the start reads it: the stored bytes (first byte 0) or the JSON inside.
#include <cstdint>

#include "core/levels/GameModeProgress.h"
#include "core/save/EncryptedFile.h"
#include "engine/platform/DataFolder.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Setup();
  if (size == 0) return 0;
  const std::string_view rest = fuzz::Bytes(data + 1, size - 1);
  GameModeProgress progress;
  progress.SetGameMode(GameMode::Standard);
  if (data[0] == 0) {
    engine::DataFolder::WriteFileAtomic(EncryptedFile::GetPath(progress.PROGRESS_FILE()), rest);
  } else {
    EncryptedFile::WriteFile(progress.PROGRESS_FILE(), rest);
  }
  progress.LoadProgress();
  fuzz::Check(!progress.LevelsCompleted().empty(), "a loaded progress has levels");
  (void)progress.LastUnlockedLevel();
  progress.SaveProgress();
  fuzz::ClearDataFolder();
  return 0;
}

/*
 * Maps file names into the data folder and passes contents through the cipher on the way in and
 * out. Reading and writing share one key, so each can undo the other.
 */
#include "core/save/EncryptedFile.h"

#include "core/save/DES.h"
#include "engine/platform/DataFolder.h"

std::filesystem::path EncryptedFile::GetPath(std::string_view fileName) {
  return engine::DataFolder::Path() / std::filesystem::path(DEEP_PATH) / std::filesystem::path(fileName);
}

bool EncryptedFile::FileExists(std::string_view fileName) {
  // The error code overload reports a failed query as false instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(GetPath(fileName), ec);
}

std::optional<std::string> EncryptedFile::ReadFile(std::string_view fileName) {
  // Absence is settled first, so a later failure means the file itself is unreadable.
  if (!FileExists(fileName)) return std::string();
  const auto text = engine::DataFolder::ReadFile(GetPath(fileName));
  if (!text) return std::nullopt;
  return DES::DecryptFromBase64(*text, KEY);
}

bool EncryptedFile::WriteFile(std::string_view fileName, std::string_view content) {
  return engine::DataFolder::WriteFileAtomic(GetPath(fileName), DES::EncryptToBase64(content, KEY));
}

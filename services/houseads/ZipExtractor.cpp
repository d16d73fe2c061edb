/*
 * Unpacks a zip archive into a folder, entry by entry in archive order, with limits on the entry
 * count and the bytes written. Links and entries with refused names are skipped with a warning and
 * the rest goes on, while an entry that cannot be unpacked ends the run with false. Entries
 * written before such a failure stay on disk.
 */
#include "services/houseads/ZipExtractor.h"

#include <zip.h>

#include <fstream>
#include <memory>
#include <vector>

#include "engine/platform/Log.h"

namespace QuorvelAdsManager {

namespace fs = std::filesystem;

namespace {

struct ArchiveCloser {
  // Closes the archive without writing anything back, which suits one opened only for reading.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Unix mode bits of the entry, when the archive records them.
bool IsLink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  constexpr zip_uint32_t TYPE_MASK = 0170000, LINK = 0120000;
  // The Unix mode sits in the upper 16 bits. A mode of 0120777 masks to 0120000, a link; 0100644
  // masks to 0100000, a plain file.
  return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & TYPE_MASK) == LINK;
}

// The budget is passed by reference and shared by the whole archive, so bytes used by one entry
// are gone for the next.
bool WriteEntry(zip_t* archive, zip_uint64_t index, const fs::path& target, std::uint64_t& budget) {
  std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
  if (!entry) return false;
  std::error_code error;
  // The error is not looked at, because a folder that could not be made shows up as a failed open
  // just below.
  fs::create_directories(target.parent_path(), error);
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  std::vector<char> buffer(64 * 1024);
  while (true) {
    const zip_int64_t read = zip_fread(entry.get(), buffer.data(), buffer.size());
    if (read < 0) return false;
    if (read == 0) break;
    // The sizes an archive states are not trusted: the bytes are counted as they come.
    if (static_cast<std::uint64_t>(read) > budget) return false;
    budget -= static_cast<std::uint64_t>(read);
    out.write(buffer.data(), read);
  }
  return static_cast<bool>(out);
}

}  // namespace

bool ZipExtractor::IsSafeEntryName(const std::string& name) {
  // On Windows a backslash separates folders and a colon follows a drive letter; both are refused
  // on every platform.
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find('\0') != std::string::npos || name.find(':') != std::string::npos)
    return false;
  // Whole path parts are compared, so "ads/../x" is refused while "ads/a..b.png" passes.
  for (const fs::path& part : fs::path(name))
    if (part == ".." || part == ".") return false;
  return true;
}

bool ZipExtractor::Unzip(const fs::path& archivePath, const fs::path& folder) {
  int error = 0;
  std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &error));
  if (!archive) {
    engine::Log::Warning("house ads: \"" + archivePath.filename().string() + "\" is no readable archive");
    return false;
  }
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count < 0 || count > MAX_ENTRIES) {
    engine::Log::Warning("house ads: the archive holds too many entries");
    return false;
  }
  std::uint64_t budget = MAX_TOTAL_BYTES;
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    // The raw name skips any character-set conversion. A null name becomes an empty one, which the
    // check below refuses.
    const char* raw = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
    const std::string name = raw ? raw : "";
    if (!IsSafeEntryName(name) || IsLink(archive.get(), index)) {
      engine::Log::Warning("house ads: archive entry \"" + name + "\" skipped: it would leave its folder");
      continue;
    }
    const fs::path target = folder / fs::path(name);
    // A trailing slash marks a folder entry; back() needs a non-empty name, which the check above
    // has ensured.
    if (name.back() == '/') {
      std::error_code made;
      fs::create_directories(target, made);
      continue;
    }
    if (!WriteEntry(archive.get(), index, target, budget)) {
      std::error_code removed;
      // Removes the partly written file so that it cannot be taken for a complete one.
      fs::remove(target, removed);
      engine::Log::Warning("house ads: archive entry \"" + name + "\" could not be unpacked");
      return false;
    }
  }
  return true;
}

}  // namespace QuorvelAdsManager

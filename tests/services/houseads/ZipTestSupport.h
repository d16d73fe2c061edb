#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace houseadstest {

// An archive with the entry names exactly as given, made with Python's zipfile module; a name starting
// with "link:" becomes a symbolic link entry pointing at the text.
inline bool MakeZip(const std::filesystem::path& file,
                    const std::vector<std::pair<std::string, std::string>>& entries) {
  const std::filesystem::path script = file.string() + ".py";
  std::ofstream out(script);
  out << "import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1], 'w')\n";
  for (const auto& [name, text] : entries) {
    if (name.rfind("link:", 0) == 0) {
      out << "i = zipfile.ZipInfo(" << '"' << name.substr(5) << '"' << ")\ni.create_system = 3\n"
          << "i.external_attr = 0o120777 << 16\nz.writestr(i, " << '"' << text << '"' << ")\n";
    } else {
      out << "z.writestr(zipfile.ZipInfo(" << '"' << name << '"' << "), " << '"' << text << '"' << ")\n";
    }
  }
  out << "z.close()\n";
  out.close();
  const std::string command = "python3 \"" + script.string() + "\" \"" + file.string() + "\"";
  const bool made = std::system(command.c_str()) == 0;
  std::filesystem::remove(script);
  return made && std::filesystem::exists(file);
}

}  // namespace houseadstest

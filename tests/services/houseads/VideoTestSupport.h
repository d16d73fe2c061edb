#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace houseadstest {

// A short clip made with the ffmpeg tool from one of its built-in test sources.
inline bool MakeVideo(const std::filesystem::path& file, const std::string& source) {
  const std::string command = "ffmpeg -hide_banner -loglevel error -y -f lavfi -i \"" + source +
                              "\" -c:v mpeg4 -pix_fmt yuv420p \"" + file.string() + "\"";
  return std::system(command.c_str()) == 0 && std::filesystem::exists(file);
}

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace houseadstest

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct PngSize {
  unsigned width = 0, height = 0;
};

// Width and height from the IHDR chunk, which always follows the 8-byte signature.
PngSize ReadPngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {};
  auto be32 = [&](int at) {
    return (unsigned(header[at]) << 24) | (unsigned(header[at + 1]) << 16) | (unsigned(header[at + 2]) << 8) |
           unsigned(header[at + 3]);
  };
  return {be32(16), be32(20)};
}

class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("ts_headless_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  int Run(const std::string& args) {
    std::string command = std::string(TS_GAME_EXE) + " --headless --data-dir " + (dir / "data").string() + " " +
                          args + " >" + (dir / "stdout.txt").string() + " 2>" + (dir / "stderr.txt").string();
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::path dir;
};

TEST_F(HeadlessRunTest, SixtyFramesWriteAPortraitScreenshot) {
  fs::path shot = dir / "out.png";
  ASSERT_EQ(Run("--frames 60 --screenshot " + shot.string()), 0);
  PngSize size = ReadPngSize(shot);
  EXPECT_EQ(size.width, 540u);
  EXPECT_EQ(size.height, 960u);
  EXPECT_TRUE(fs::exists(dir / "data" / "log.txt"));
}

TEST_F(HeadlessRunTest, AScreenshotFrameBeyondTheRunFails) {
  EXPECT_EQ(Run("--frames 5 --screenshot-at 10 --screenshot " + (dir / "never.png").string()), 1);
  EXPECT_FALSE(fs::exists(dir / "never.png"));
}

TEST_F(HeadlessRunTest, BadOptionsExitWithUsage) {
  EXPECT_EQ(Run("--frames many"), 2);
  EXPECT_EQ(Run("--no-such-option"), 2);
}

}  // namespace

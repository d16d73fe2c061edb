#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
    std::string command = std::string(TS_GAME_EXE) + " --headless --data-dir " + (dir / "data").string() +
                          " " + args + " >" + (dir / "stdout.txt").string() + " 2>" +
                          (dir / "stderr.txt").string();
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string Stderr() { return ReadText(dir / "stderr.txt"); }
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

TEST_F(HeadlessRunTest, ARunWithoutAScreenshotDrawsNothingYetPlaysOn) {
  // Accepting the consent pop-up by pointer still leads on to the first level's room.
  std::ofstream(dir / "accept.txt") << "240 down 540 1450\n241 up 540 1450\n";
  ASSERT_EQ(Run("--frames 300 --input-script " + (dir / "accept.txt").string()), 0);
  EXPECT_NE(Stderr().find("frames drawn: 0 of 300"), std::string::npos) << Stderr();
  EXPECT_NE(ReadText(dir / "stdout.txt").find("GameRoom"), std::string::npos);
}

// Drawing only the frame a screenshot keeps gives the picture a run drawing every frame gives.
TEST_F(HeadlessRunTest, TheScreenshotMatchesARunThatDrawsEveryFrame) {
  std::ofstream(dir / "accept.txt") << "240 down 540 1450\n241 up 540 1450\n";
  const struct {
    const char* name;
    std::string args;
    std::string drawnOnce, drawnAll;
  } cases[] = {
      {"loading screen", "--frames 80 --screenshot-at 60", "frames drawn: 1 of 80", "frames drawn: 80 of 80"},
      {"consent pop-up", "--frames 200", "frames drawn: 1 of 200", "frames drawn: 200 of 200"},
      {"first room", "--frames 400 --input-script " + (dir / "accept.txt").string(), "frames drawn: 1 of 400",
       "frames drawn: 400 of 400"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string shots[2];
    for (int every = 0; every < 2; ++every) {
      fs::remove_all(dir / "data");
      const fs::path shot = dir / (std::to_string(every) + ".png");
      ASSERT_EQ(
          Run(c.args + " --screenshot " + shot.string() + (every ? " --config render.every_frame=true" : "")),
          0);
      EXPECT_NE(Stderr().find(every ? c.drawnAll : c.drawnOnce), std::string::npos) << Stderr();
      shots[every] = ReadText(shot);
    }
    ASSERT_FALSE(shots[0].empty());
    EXPECT_TRUE(shots[0] == shots[1]) << "the pictures differ";
  }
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

/*
 * Starts the built game as a separate headless process and judges it from outside, by its exit
 * code, its two output streams and the screenshots it writes. The fixture gives each test a
 * temporary folder that holds the game's data folder, the captured streams and any input script.
 * Run composes and executes the shell command, and the tests then read the files it left. Since a
 * run keeps its data folder, a test with several runs clears or restores that folder when each
 * must start from the same state.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct PngSize {
  unsigned width = 0, height = 0;
};

// Width and height from the IHDR chunk, which always follows the 8-byte signature.
PngSize ReadPngSize(const fs::path& file) {
  // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type, then
  // width at 16 and height at 20, highest byte first. The bytes 0, 0, 2, 28 give 2 * 256 + 28 =
  // 540. A missing or short file fails the read and gives 0 by 0.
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
    // Process id and test name together keep tests that run at the same time out of each other's
    // folders.
    dir = fs::temp_directory_path() / ("ts_headless_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // `environment` goes before the command: "NAME=value ...".
  int Run(const std::string& args, const std::string& environment = "") {
    // The arguments reach the shell as they are, so a caller quotes what needs it, and '' passes
    // an empty argument. Both stream files are overwritten by each run, so they must be read
    // before the next one.
    std::string command = environment + " " + std::string(TS_GAME_EXE) + " --headless --data-dir " +
                          (dir / "data").string() + " " + args + " >" + (dir / "stdout.txt").string() +
                          " 2>" + (dir / "stderr.txt").string();
    int status = std::system(command.c_str());
    // WEXITSTATUS has a meaning only after a normal exit; anything else becomes -1, a code no test
    // expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string ReadText(const fs::path& file) {
    // Read as binary so that pictures compare byte for byte. A file that cannot be opened reads as
    // empty text.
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
  // The script's positions are not picture pixels: 1450 lies below the 960 rows of a default
  // screenshot.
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
      // The level's banner waits on the ad network, which answers in real time: at once here, so a run
      // drawing every frame (slower) and one drawing once both have it.
      {"first room", "--frames 400 --config ads.delay_s=0 --input-script " + (dir / "accept.txt").string(),
       "frames drawn: 1 of 400", "frames drawn: 400 of 400"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string shots[2];
    // Round 0 draws only the frame the screenshot keeps, round 1 draws them all.
    for (int every = 0; every < 2; ++every) {
      // Without this the second run would find the first one's saved data, consent included, and
      // show another scene.
      fs::remove_all(dir / "data");
      const fs::path shot = dir / (std::to_string(every) + ".png");
      ASSERT_EQ(
          Run(c.args + " --screenshot " + shot.string() + (every ? " --config render.every_frame=true" : "")),
          0);
      EXPECT_NE(Stderr().find(every ? c.drawnAll : c.drawnOnce), std::string::npos) << Stderr();
      // An unknown setting only warns and the run still exits with 0, so a misspelt name in these
      // arguments has to be caught here.
      EXPECT_EQ(Stderr().find("unknown setting"), std::string::npos) << Stderr();
      shots[every] = ReadText(shot);
    }
    // Two missing screenshots would compare as equal.
    ASSERT_FALSE(shots[0].empty());
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both pictures' bytes on a failure.
    EXPECT_TRUE(shots[0] == shots[1]) << "the pictures differ";
  }
}

// The notch and screen options reach the menu's layout: a notch given on the command line or as a setting
// draws the same moved menu, unlike the one without, and a screen size sets the picture's size.
TEST_F(HeadlessRunTest, TheNotchAndScreenOptionsChangeTheMenu) {
  std::ofstream(dir / "accept.txt") << "240 down 540 1450\n241 up 540 1450\n";
  ASSERT_EQ(Run("--frames 300 --input-script " + (dir / "accept.txt").string()), 0);
  // Keeps the data folder of a player who has answered the consent pop-up. Each run below starts
  // from a copy of it, so all of them open the menu in the same state and only the option under
  // test differs.
  const fs::path answered = dir / "answered";
  fs::copy(dir / "data", answered, fs::copy_options::recursive);
  auto menu = [&](const std::string& name, const std::string& args) {
    fs::remove_all(dir / "data");
    fs::copy(answered, dir / "data", fs::copy_options::recursive);
    const fs::path shot = dir / (name + ".png");
    EXPECT_EQ(Run("--frames 150 --screenshot " + shot.string() + " " + args), 0) << name;
    EXPECT_NE(ReadText(dir / "stdout.txt").find("MainMenu"), std::string::npos) << name << " opens the menu";
    return shot;
  };
  const fs::path plain = menu("plain", "");
  const fs::path notch = menu("notch", "--safe-top 120");
  const fs::path setting = menu("setting", "--config ui.safe_top=120");
  const fs::path wide = menu("wide", "--screen 720x960");
  ASSERT_FALSE(ReadText(plain).empty());
  EXPECT_NE(ReadText(notch), ReadText(plain)) << "the notch moved nothing";
  EXPECT_EQ(ReadText(setting), ReadText(notch)) << "the setting and the option differ";
  EXPECT_EQ(ReadPngSize(wide).width, 720u);
  EXPECT_EQ(ReadPngSize(wide).height, 960u);
}

TEST_F(HeadlessRunTest, AScreenshotFrameBeyondTheRunFails) {
  // A screenshot frame the run never reaches ends with 1, whereas options that cannot be parsed
  // end with 2.
  EXPECT_EQ(Run("--frames 5 --screenshot-at 10 --screenshot " + (dir / "never.png").string()), 1);
  EXPECT_FALSE(fs::exists(dir / "never.png"));
}

TEST_F(HeadlessRunTest, BadOptionsExitWithUsage) {
  EXPECT_EQ(Run("--frames many"), 2);
  EXPECT_EQ(Run("--no-such-option"), 2);
}

TEST_F(HeadlessRunTest, AnEmptyDataFolderNameIsRefusedAndThePlayersFolderLeftAlone) {
  // HOME and XDG_DATA_HOME lead into a folder that does not exist yet. If the game fell back to
  // the player's usual place it would create it, and the last check would find it.
  const fs::path home = dir / "home";
  EXPECT_EQ(
      Run("--frames 1 --data-dir ''", "HOME=" + home.string() + " XDG_DATA_HOME=" + (home / "xdg").string()),
      2);
  EXPECT_NE(ReadText(dir / "stderr.txt").find("--data-dir needs a folder"), std::string::npos);
  EXPECT_FALSE(fs::exists(home));
}

TEST_F(HeadlessRunTest, UnknownSettingsAndValuesOfTheWrongKindAreNamed) {
  fs::create_directories(dir / "data");
  // A key in the file is named by its section and its own name, so reachable under [net] is
  // reported as net.reachable. The run still exits with 0: the faulty settings are only warned
  // about.
  std::ofstream(dir / "data" / "config.ini") << "[net]\nreachable = maybe\n[ui]\nsafe_tpo = 3\n";
  ASSERT_EQ(Run("--frames 1 --config ads.fill=abc --config ads.fil=1"), 0);
  const std::string errors = ReadText(dir / "stderr.txt");
  for (const std::string& warning :
       {std::string("warning: --config: setting \"ads.fill\" needs a number, not \"abc\""),
        std::string("warning: --config: unknown setting \"ads.fil\""),
        (dir / "data" / "config.ini").string() + ": setting \"net.reachable\" needs true or false",
        (dir / "data" / "config.ini").string() + ": unknown setting \"ui.safe_tpo\""})
    EXPECT_NE(errors.find(warning), std::string::npos) << warning << "\n" << errors;
}

// Mode catalogues of a made-up game, so the listing is known.
void WriteCatalogue(const fs::path& root, const std::string& mode, int number, const std::string& type,
                    const std::vector<int>& levelsPerWorld) {
  // World and level ids start at 1, and the absolute id runs on across worlds: with {3, 3, 2},
  // level 1 of world 2 gets 4. An empty list writes a mode without worlds.
  std::string worlds;
  int absolute = 0;
  for (size_t w = 0; w < levelsPerWorld.size(); ++w) {
    std::string levels;
    for (int l = 1; l <= levelsPerWorld[w]; ++l)
      levels += (l > 1 ? "," : "") + std::string("{\"worldId\":") + std::to_string(w + 1) +
                ",\"levelId\":" + std::to_string(l) + ",\"absoluteLevelId\":" + std::to_string(++absolute) +
                "}";
    worlds += (w > 0 ? "," : "") + std::string("{\"worldId\":") + std::to_string(w + 1) + ",\"levels\":[" +
              levels + "]}";
  }
  fs::create_directories(root / "Resources" / "GameModes");
  std::ofstream(root / "Resources" / "GameModes" / (mode + ".json"))
      << "{\"type\":\"" << type << "\",\"gameMode\":" << number << ",\"worldsData\":[" << worlds << "]}";
}

TEST_F(HeadlessRunTest, EveryBadPlayEndsWithTheListOfLevels) {
  const fs::path data = dir / "game";
  WriteCatalogue(data, "Standard", 1, "GameModeData", {3, 3, 2});
  WriteCatalogue(data, "Gun", 2, "GameModeData", {1});
  WriteCatalogue(data, "Grenades", 3, "InfinityGameModeData", {});
  // Neighbouring worlds with the same number of levels share one entry. Grenades has no worlds in
  // its file and is listed with a fixed range, whose end the bad value 2147483548 passes by one.
  const std::string listing =
      "names no level: give MODE:WORLD:LEVEL, one of\n"
      "  Standard: worlds 1-2 with 3 levels each, world 3 with 2 levels\n"
      "  Gun: world 1 with 1 level\n"
      "  Grenades: worlds 1-2147483547 with 3 levels each\n";
  // Covers a level or world past the end, a level the smaller third world lacks, a part that is no
  // number, too few and too many parts, an unknown mode, and a known one in lower case, as names
  // must match exactly.
  const char* bad[] = {
      "Gun:1:2", "Gun:2:1",    "Standard:3:3", "Grenades:2147483548:1", "Gun:x:1", "Gun:1", "",
      "gun:1:1", "Rocket:1:1", "Gun:1:1:1"};
  for (const char* play : bad) {
    EXPECT_EQ(Run("--frames 1 --play '" + std::string(play) + "'", "TUMBLESTRIKE_DATA=" + data.string()), 2)
        << play;
    // The whole stream is compared, so one extra line of output would fail the test.
    EXPECT_EQ(ReadText(dir / "stderr.txt"), "--play \"" + std::string(play) + "\" " + listing) << play;
    EXPECT_EQ(ReadText(dir / "stdout.txt"), "") << play;
  }
}

}  // namespace

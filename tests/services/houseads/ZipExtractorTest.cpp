/*
 * Unpacks archives made on the spot and checks the result by listing what lies on disk afterwards.
 * One archive mixes two ordinary entries with names that lead out of the target folder; the others
 * are broken, missing or too large once unpacked. The return value and the folder contents are
 * checked separately, since an archive can succeed while some of its entries are left out.
 */
#include "services/houseads/ZipExtractor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "services/ServicesTestSupport.h"
#include "services/houseads/ZipTestSupport.h"

namespace {

using QuorvelAdsManager::ZipExtractor;
namespace fs = std::filesystem;

// Paths come back relative to the root and folders are left out, so an empty set means that no
// file was written, even if folders were made.
std::set<std::string> FilesUnder(const fs::path& root) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (!entry.is_directory()) files.insert(fs::relative(entry.path(), root).string());
  return files;
}

class ZipExtractorTest : public ::testing::Test {
 public:
  engine::test::TempDataFolder folder;
  engine::test::LogCapture log;
};

TEST_F(ZipExtractorTest, UnpacksOnlyInsideItsFolder) {
  // Two levels above the game folder, so "../../outside/parent.txt" taken from there would land
  // exactly here.
  const fs::path outside = folder.path / "outside";
  const fs::path game = folder.path / "inside" / "game";
  fs::create_directories(outside);
  fs::create_directories(game);
  const fs::path archive = folder.path / "game.zip";
  // Names pass through a Python string literal on their way into the archive, so four backslashes
  // here become two in the script and one in the entry name.
  ASSERT_TRUE(houseadstest::MakeZip(archive, {{"index.html", "<html>play</html>"},
                                              {"js/game.js", "run()"},
                                              {(outside / "absolute.txt").string(), "escaped"},
                                              {"../../outside/parent.txt", "escaped"},
                                              {"js/../../../outside/nested.txt", "escaped"},
                                              {"..\\\\..\\\\outside\\\\slashes.txt", "escaped"},
                                              {"link:js/out", outside.string()},
                                              {"C:/outside/drive.txt", "escaped"}}));
  // Entries that lead outside are passed over without failing the archive: the call still returns
  // true and the two good files are unpacked.
  ASSERT_TRUE(ZipExtractor::Unzip(archive, game));
  EXPECT_EQ(FilesUnder(game), (std::set<std::string>{"index.html", "js/game.js"}));
  EXPECT_EQ(engine::test::ReadText(game / "index.html"), "<html>play</html>");
  EXPECT_TRUE(FilesUnder(outside).empty());
  EXPECT_EQ(FilesUnder(folder.path / "inside"),
            (std::set<std::string>{"game/index.html", "game/js/game.js"}));
}

TEST_F(ZipExtractorTest, ABrokenArchiveOrOneOverTheSizeCapIsRefused) {
  const fs::path game = folder.path / "game";
  fs::create_directories(game);
  engine::test::WriteText(folder.path / "noise.zip", std::string(2000, 'x'));
  EXPECT_FALSE(ZipExtractor::Unzip(folder.path / "noise.zip", game));
  EXPECT_FALSE(ZipExtractor::Unzip(folder.path / "missing.zip", game));
  // Sixty-five megabytes of one letter pack into very little.
  const fs::path bomb = folder.path / "bomb.zip";
  const std::string script =
      "import zipfile\nz = zipfile.ZipFile('" + bomb.string() +
      "', 'w', zipfile.ZIP_DEFLATED)\nz.writestr('big.txt', 'a' * (65 * 1024 * 1024))\n";
  engine::test::WriteText(folder.path / "bomb.py", script);
  ASSERT_EQ(std::system(("python3 \"" + (folder.path / "bomb.py").string() + "\"").c_str()), 0);
  // The archive is under 1 MiB, so the refusal below has to come from the unpacked size of 65 MiB.
  EXPECT_LT(fs::file_size(bomb), 1u << 20);
  EXPECT_FALSE(ZipExtractor::Unzip(bomb, game));
  EXPECT_TRUE(FilesUnder(game).empty()) << "no part of the cut entry is left";
}

}  // namespace

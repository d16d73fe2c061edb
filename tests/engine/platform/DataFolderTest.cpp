#include "engine/platform/DataFolder.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
 protected:
  test::TempDataFolder folder;
  test::LogCapture log;
  const fs::path file = folder.path / "record.dat";

  void ExpectOldFileWhole() {
    EXPECT_EQ(test::ReadText(file), "old contents");
    EXPECT_GE(log.Errors(), 1);
    EXPECT_TRUE(log.Mentions(file.string()));
  }
};

TEST(DataFolderDefault, FollowsXdgDataHomeThenHome) {
  test::ScopedEnv home("HOME", "/home/player");
  {
    test::ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(DataFolder::DefaultPath(), fs::path("/xdg/data/tumblestrike"));
  }
  for (const char* unusable : {"", "relative/data"}) {
    test::ScopedEnv xdg("XDG_DATA_HOME", unusable);
    EXPECT_EQ(DataFolder::DefaultPath(), fs::path("/home/player/.local/share/tumblestrike"));
  }
  test::ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(DataFolder::DefaultPath(), fs::path("/home/player/.local/share/tumblestrike"));
}

TEST_F(DataFolderTest, PathIsCreatedOnFirstUse) {
  const fs::path nested = folder.path / "a" / "b";
  DataFolder::SetPath(nested);
  EXPECT_FALSE(fs::exists(nested));
  EXPECT_EQ(DataFolder::Path(), nested);
  EXPECT_TRUE(fs::is_directory(nested));
}

TEST_F(DataFolderTest, WritesReplaceAndReadBackInsideTheFolder) {
  EXPECT_FALSE(DataFolder::ReadFile("record.dat"));
  ASSERT_TRUE(DataFolder::WriteFileAtomic("record.dat", "first"));
  ASSERT_TRUE(DataFolder::WriteFileAtomic(file, std::string("second\0binary", 13)));
  EXPECT_EQ(DataFolder::ReadFile("record.dat"), std::string("second\0binary", 13));
  ASSERT_TRUE(DataFolder::WriteFileAtomic("cache/images/a.png", "png"));
  EXPECT_EQ(test::ReadText(folder.path / "cache/images/a.png"), "png");
  EXPECT_FALSE(fs::exists(DataFolder::TempPathFor(file)));
  EXPECT_EQ(log.Errors(), 0);
}

TEST_F(DataFolderTest, TempThatCannotBeCreatedLeavesOldFileAndWhatBlocksIt) {
  test::WriteText(file, "old contents");
  const fs::path blocker = DataFolder::TempPathFor(file);
  fs::create_directory(blocker);
  test::WriteText(blocker / "inside", "not ours");

  EXPECT_FALSE(DataFolder::WriteFileAtomic(file, "new contents"));
  ExpectOldFileWhole();
  EXPECT_TRUE(log.Mentions("cannot create"));
  EXPECT_EQ(test::ReadText(blocker / "inside"), "not ours");
}

TEST_F(DataFolderTest, WriteThatFailsHalfwayLeavesOldFileAndNoTemp) {
  test::WriteText(file, "old contents");
  // A file size limit stops the write part way, even for root.
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = previous;
  limited.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);

  const bool written = DataFolder::WriteFileAtomic(file, std::string(10000, 'x'));

  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(written);
  ExpectOldFileWhole();
  EXPECT_TRUE(log.Mentions("cannot write"));
  EXPECT_FALSE(fs::exists(DataFolder::TempPathFor(file)));
}

TEST_F(DataFolderTest, RenameThatFailsRemovesTemp) {
  const fs::path target = folder.path / "taken";
  fs::create_directories(target / "child");
  EXPECT_FALSE(DataFolder::WriteFileAtomic(target, "data"));
  EXPECT_TRUE(fs::is_directory(target / "child"));
  EXPECT_FALSE(fs::exists(DataFolder::TempPathFor(target)));
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(log.Mentions("cannot replace"));
}

TEST_F(DataFolderTest, FolderThatCannotBeMadeFails) {
  test::WriteText(folder.path / "plain", "a file, not a folder");
  EXPECT_FALSE(DataFolder::WriteFileAtomic("plain/record.dat", "data"));
  EXPECT_EQ(log.Errors(), 1);
}

TEST_F(DataFolderTest, MoveAsideKeepsTheBytes) {
  test::WriteText(file, "damaged");
  ASSERT_TRUE(DataFolder::MoveAside(file, ".corrupt"));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(test::ReadText(folder.path / "record.dat.corrupt"), "damaged");
  EXPECT_FALSE(DataFolder::MoveAside(file, ".corrupt"));
  EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
}  // namespace engine

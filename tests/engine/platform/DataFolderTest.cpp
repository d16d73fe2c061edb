/*
 * Checks how DataFolder finds, creates and writes to the folder that holds the game's files. The
 * fixture points DataFolder at a fresh temporary folder and captures the log, so a test can judge
 * an operation by its return value, the bytes on disk and the number of errors logged. The write
 * tests share one rule: afterwards the target holds either the old contents or the new ones, and
 * no temp file of the write stays behind. Failures are provoked with real file system obstacles,
 * such as a size limit or a directory in the way.
 */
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
  // Built from folder.path, so it must stay declared after folder: members are initialised in
  // declaration order.
  const fs::path file = folder.path / "record.dat";

  // Names in the data folder that look like temp files of a write.
  std::vector<std::string> Temps() const {
    std::vector<std::string> temps;
    // The walk is recursive, so a temp file left in a subfolder such as cache/images is found too.
    for (const auto& entry : fs::recursive_directory_iterator(folder.path))
      if (entry.path().filename().string().find(".tmp") != std::string::npos)
        temps.push_back(entry.path().filename().string());
    return temps;
  }

  // Expected state after a failed write over a file that held "old contents": the text is
  // untouched and the log names the full path.
  void ExpectOldFileWhole() {
    EXPECT_EQ(test::ReadText(file), "old contents");
    EXPECT_GE(log.Errors(), 1);
    EXPECT_TRUE(log.Mentions(file.string()));
  }
};

TEST(DataFolderDefault, FollowsXdgDataHomeThenHome) {
  // HOME is fixed for the whole test, so the fallback paths below don't depend on the account that
  // runs it.
  test::ScopedEnv home("HOME", "/home/player");
  {
    test::ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(DataFolder::DefaultPath(), fs::path("/xdg/data/tumblestrike"));
  }
  // An empty or relative XDG_DATA_HOME counts as not set, and the path falls back to .local/share
  // under HOME.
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
  // SetPath alone makes nothing on disk; it is the call to Path that creates the folder, with its
  // missing parent "a".
  EXPECT_FALSE(fs::exists(nested));
  EXPECT_EQ(DataFolder::Path(), nested);
  EXPECT_TRUE(fs::is_directory(nested));
}

// A folder given relative to the working directory (as `--data-dir d1` does) names the same files
// whichever way they are reached: a file found through it is kept aside in that folder, not in d1/d1.
TEST_F(DataFolderTest, ARelativeFolderNamesTheSameFilesAsItsAbsolutePath) {
  const fs::path before = fs::current_path();
  fs::current_path(folder.path);
  DataFolder::SetPath("d1");
  ASSERT_TRUE(DataFolder::WriteFileAtomic("record.dat", "damaged"));
  // Resolve's result goes back in as an argument, so it must not be joined to the folder a second
  // time.
  const auto aside = DataFolder::MoveAside(DataFolder::Resolve("record.dat"), ".corrupt");
  fs::current_path(before);
  ASSERT_TRUE(aside.has_value());
  EXPECT_EQ(test::ReadText(folder.path / "d1" / "record.dat.corrupt"), "damaged");
  // The working directory has been put back by now, so this holds only if "d1" was tied to the
  // directory that was current earlier.
  EXPECT_EQ(DataFolder::Path(), folder.path / "d1");
  EXPECT_EQ(log.Errors(), 0);
}

TEST_F(DataFolderTest, WritesReplaceAndReadBackInsideTheFolder) {
  EXPECT_FALSE(DataFolder::ReadFile("record.dat"));
  ASSERT_TRUE(DataFolder::WriteFileAtomic("record.dat", "first"));
  // The length is given because the literal holds a null: 6 bytes, the null and 6 more make 13,
  // while the plain constructor would stop after "second". The full path must reach the same file
  // as the bare name does.
  ASSERT_TRUE(DataFolder::WriteFileAtomic(file, std::string("second\0binary", 13)));
  EXPECT_EQ(DataFolder::ReadFile("record.dat"), std::string("second\0binary", 13));
  // The parents cache and images don't exist yet, so the write has to create them.
  ASSERT_TRUE(DataFolder::WriteFileAtomic("cache/images/a.png", "png"));
  EXPECT_EQ(test::ReadText(folder.path / "cache/images/a.png"), "png");
  EXPECT_TRUE(Temps().empty());
  EXPECT_EQ(log.Errors(), 0);
}

TEST_F(DataFolderTest, StrayEntriesAtTempLikeNamesNeitherBlockTheSaveNorAreTouched) {
  test::WriteText(file, "old contents");
  // What a crash part way through a write could leave, under the names a temp file might take.
  for (const char* stray : {".tmp", ".tmp-1", ".tmp-0-0"}) {
    fs::path blocker = file;
    // += appends to the file name without a separator, giving record.dat.tmp beside the file and
    // not an entry below it.
    blocker += stray;
    // A directory with something in it can be neither opened for writing nor replaced by a rename,
    // so a write that insisted on one of these names would fail.
    fs::create_directory(blocker);
    test::WriteText(blocker / "inside", "not ours");
  }

  // Two saves in a row show that the first one leaves nothing behind that blocks the second.
  for (const char* contents : {"new contents", "newer contents"}) {
    ASSERT_TRUE(DataFolder::WriteFileAtomic(file, contents));
    EXPECT_EQ(test::ReadText(file), contents);
  }
  EXPECT_EQ(log.Errors(), 0);
  for (const char* stray : {".tmp", ".tmp-1", ".tmp-0-0"}) {
    fs::path blocker = file;
    blocker += stray;
    EXPECT_EQ(test::ReadText(blocker / "inside"), "not ours");
  }
}

TEST_F(DataFolderTest, WriteThatFailsHalfwayLeavesOldFileAndNoTemp) {
  test::WriteText(file, "old contents");
  // A file size limit stops the write part way, even for root.
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
  // ignored, the write call returns an error that WriteFileAtomic can handle.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = previous;
  // The write below has 10000 bytes, so it gets past its start and fails once the file reaches
  // 4096.
  limited.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);

  const bool written = DataFolder::WriteFileAtomic(file, std::string(10000, 'x'));

  // Limit and handler apply to the whole process, so both are put back before any check can log or
  // write.
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(written);
  ExpectOldFileWhole();
  EXPECT_TRUE(log.Mentions("cannot write"));
  EXPECT_TRUE(Temps().empty());
}

TEST_F(DataFolderTest, RenameThatFailsRemovesTemp) {
  const fs::path target = folder.path / "taken";
  // A directory that isn't empty can't be replaced by a file, so the data reaches the temp file
  // and only the final rename fails.
  fs::create_directories(target / "child");
  EXPECT_FALSE(DataFolder::WriteFileAtomic(target, "data"));
  EXPECT_TRUE(fs::is_directory(target / "child"));
  EXPECT_TRUE(Temps().empty());
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(log.Mentions("cannot replace"));
}

TEST_F(DataFolderTest, FolderThatCannotBeMadeFails) {
  // A plain file stands where the parent folder would have to be, so creating that folder fails.
  test::WriteText(folder.path / "plain", "a file, not a folder");
  EXPECT_FALSE(DataFolder::WriteFileAtomic("plain/record.dat", "data"));
  EXPECT_EQ(log.Errors(), 1);
}

// Moves and copies draw on the same series of names: the bare suffix first, then .1, .2 and so on,
// skipping names already taken.
TEST_F(DataFolderTest, EveryDamagedFileKeptAsideGetsACopyOfItsOwn) {
  struct Step {
    bool move;  // else copy
    const char* contents;
    const char* keptAs;
  } steps[] = {
      {true, "first damage", "record.dat.corrupt"},
      {false, "second damage", "record.dat.corrupt.1"},
      {true, "third damage", "record.dat.corrupt.2"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.contents);
    test::WriteText(file, step.contents);
    const auto kept =
        step.move ? DataFolder::MoveAside(file, ".corrupt") : DataFolder::CopyAside(file, ".corrupt");
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, folder.path / step.keptAs);
    // A move takes the damaged file away, while a copy leaves it in place, where the next step
    // overwrites it.
    EXPECT_EQ(fs::exists(file), !step.move);
  }
  // Read again only after the last step, so a later step that overwrote an earlier copy would show
  // up here.
  for (const Step& step : steps) EXPECT_EQ(test::ReadText(folder.path / step.keptAs), step.contents);
  EXPECT_EQ(log.Errors(), 0);

  // With no source file, both calls return nothing and log one error each, and the next free name,
  // .3, stays unused.
  fs::remove(file);
  EXPECT_FALSE(DataFolder::MoveAside(file, ".corrupt"));
  EXPECT_FALSE(DataFolder::CopyAside(file, ".corrupt"));
  EXPECT_EQ(log.Errors(), 2);
  EXPECT_FALSE(fs::exists(folder.path / "record.dat.corrupt.3"));
}

}  // namespace
}  // namespace engine

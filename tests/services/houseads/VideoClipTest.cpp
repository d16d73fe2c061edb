/*
 * Decodes a generated MP4 through VideoClip and then feeds it files that must not open. The clips
 * come from MakeVideo, which runs the ffmpeg tool, so their size, rate and length are known
 * numbers to check against. Both tests work in a temporary data folder held by the shared fixture.
 */
#include "services/houseads/VideoClip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "services/ServicesTestSupport.h"
#include "services/houseads/VideoTestSupport.h"

namespace {

using QuorvelAdsManager::VideoClip;
namespace fs = std::filesystem;

class VideoClipTest : public ::testing::Test {
 public:
  engine::test::TempDataFolder folder;
  engine::test::LogCapture log;
};

TEST_F(VideoClipTest, DecodesEveryFrameOfAClipInOrderAtTheAskedSize) {
  const fs::path clip = folder.path / "video.mp4";
  ASSERT_TRUE(houseadstest::MakeVideo(clip, "color=c=0xFF0000:size=160x90:rate=10:duration=2"));
  auto video = VideoClip::Open(clip.string(), 32, 18);
  ASSERT_TRUE(video);
  EXPECT_EQ(video->SourceWidth(), 160);
  EXPECT_EQ(video->SourceHeight(), 90);
  EXPECT_NEAR(video->Duration(), 2.0, 0.15);
  int frames = 0;
  double last = -1.0;
  while (video->NextFrame()) {
    EXPECT_GT(video->FrameTime(), last);
    last = video->FrameTime();
    ++frames;
  }
  // Ten frames a second for two seconds give 20 frames.
  EXPECT_EQ(frames, 20);
  // The middle pixel of the last frame: red, opaque.
  const std::uint8_t* pixel = video->Pixels() + 9 * video->Pitch() + 16 * 4;
  // Row 9 of 18 and column 16 of 32, at four bytes a pixel. The bounds are loose because the
  // colour has been through lossy YUV coding, so pure 255, 0, 0 cannot be expected back.
  EXPECT_GT(pixel[0], 200);
  EXPECT_LT(pixel[1], 50);
  EXPECT_LT(pixel[2], 50);
  EXPECT_EQ(pixel[3], 255);
  ASSERT_TRUE(video->Rewind());
  ASSERT_TRUE(video->NextFrame());
  EXPECT_NEAR(video->FrameTime(), 0.0, 1e-6);
}

// A downloaded file is only ever a local MP4: a playlist that points elsewhere, a picture, noise and no
// file at all are refused.
TEST_F(VideoClipTest, AnythingButALocalMp4IsRefused) {
  struct Case {
    std::string name;
    std::string bytes;
  };
  // A real clip, so the playlist naming it would have something to play if it were followed. The
  // last line opens the same file directly, which shows that the earlier refusals were not caused
  // by a bad clip.
  const fs::path secret = folder.path / "secret.mp4";
  ASSERT_TRUE(houseadstest::MakeVideo(secret, "color=c=0x00FF00:size=64x64:rate=5:duration=1"));
  const Case cases[] = {
      {"playlist", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nhttp://127.0.0.1:1/a.ts\n#EXT-X-ENDLIST\n"},
      {"concat", "ffconcat version 1.0\nfile '" + secret.string() + "'\n"},
      {"noise", std::string(4096, '\x5A')},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    const fs::path file = folder.path / (c.name + ".mp4");
    engine::test::WriteText(file, c.bytes);
    EXPECT_FALSE(VideoClip::Open(file.string(), 32, 32)) << c.name;
  }
  EXPECT_FALSE(VideoClip::Open((folder.path / "missing.mp4").string(), 32, 32));
  EXPECT_FALSE(VideoClip::Open(secret.string(), 0, 32)) << "no picture to decode into";
  EXPECT_TRUE(VideoClip::Open(secret.string(), 32, 32));
}

}  // namespace

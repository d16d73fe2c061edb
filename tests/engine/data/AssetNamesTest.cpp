/*
 * Checks that asset names written in template JSON become live sprites and audio clips, and that
 * the registry can write the same names back out. Each test builds an object tree from inline JSON
 * through Build, then compares pixels, names and log lines with what the JSON asked for. Tests
 * that need real picture or sound files first make a temporary data folder and write the file
 * below its Resources directory, because that is where the names are looked up.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/render/Look.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprite.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/engine/platform/PlatformTestSupport.h"
#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;

namespace {

struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

// Rows lie pitch bytes apart, which can be more than width times 4, so the offset is y * pitch + x
// * 4. The point must be inside the sprite and the surface must use 4 bytes per pixel, since
// neither is checked here. SDL_GetRGBA then sorts out the channel order from the surface's own
// format.
Rgba PixelAt(const UiSprite& sprite, int x, int y) {
  SDL_Surface* s = sprite.Surface();
  Uint32 value = 0;
  std::memcpy(&value, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(value, s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

// A mono 16-bit WAV of silence.
OrderedJson Written(const TypeDescription& type, const char* field, const Component* owner) {
  OrderedJson out;
  // The result of Find is used without a check, so the field name must be one registered for this
  // type.
  type.fields.Find(field)->write(owner, out);
  return out;
}

// Writes the RIFF header by hand and then the given number of zero samples. The two lambdas copy
// integers as they lie in memory, which matches the little-endian WAV layout on a little-endian
// host.
void WriteWav(const std::filesystem::path& file, int rate, int samples) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytes = static_cast<std::uint32_t>(samples) * 2;
  out << "RIFF";
  // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for the
  // head of the data chunk, then the samples. 2205 samples take 4410 bytes, so 4446 is written.
  u32(36 + bytes);
  out << "WAVEfmt ";
  // The format chunk is 16 bytes long: PCM, one channel, sample rate, bytes per second, 2 bytes
  // per frame, 16 bits per sample.
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(bytes);
  for (int i = 0; i < samples; ++i) u16(0);
}

// Component types must be registered before a template naming them is parsed. Looks are cleared on
// both sides of a test, so that what one test loaded does not reach the next.
struct AssetNamesTest : enginetest::SceneFixture, ::testing::Test {
  void SetUp() override {
    RegisterEngineComponents(ComponentRegistry::Instance());
    Looks::Clear();
  }
  void TearDown() override { Looks::Clear(); }
  // The file name is only a label for log messages and need not exist on disk. A parse failure
  // gives null, so callers assert on the result first.
  GameObject* Build(const char* file, const std::string& json) {
    auto t = Template::Parse("Thing", file, json);
    return t ? Instantiate(*t) : nullptr;
  }
  engine::test::LogCapture log;
};

// An interface image names its sprite as world sprites do: the flat shape of the look, at its size.
TEST_F(AssetNamesTest, AnImageSpriteIsTheLookOfThatName) {
  GameObject* panel = Build("Panels/Card.json", R"({
    "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "RoundedPanel"}],
    "children": [{"name": "Other", "components": [{"type": "Image", "sprite": "RoundedPanel"}]},
                 {"name": "Label", "components": [{"type": "Text", "spriteAsset": ["Circle", "Box"]}]}]
  })");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(log.Errors(), 0);
  const auto& sprite = panel->GetComponent<Image>()->sprite;
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Name(), "RoundedPanel");
  // Looks/Looks.json: 2 x 1 units, white, a dark outline of 0.06 units, round corners.
  ASSERT_EQ(sprite->Width(), 200);
  // 200 x 100 pixels for 2 x 1 units means 100 pixels to the unit. The 0.06 outline is then 6
  // pixels thick, so row 2 below hits the outline and row 50 the white fill.
  ASSERT_EQ(sprite->Height(), 100);
  EXPECT_EQ(PixelAt(*sprite, 100, 50), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(PixelAt(*sprite, 100, 2), (Rgba{0x2B, 0x2F, 0x3A, 255}));
  EXPECT_EQ(PixelAt(*sprite, 0, 0).a, 0);
  // Two images naming the same look end up with equal sprite handles.
  EXPECT_EQ(panel->FindChild("Other")->GetComponent<Image>()->sprite, sprite);

  const auto& inline_ = panel->FindChild("Label")->GetComponent<Text>()->spriteAsset;
  ASSERT_EQ(inline_.size(), 2u);
  // Both sprites must be there before the pixel reads below dereference them.
  ASSERT_TRUE(inline_[0] && inline_[1]);
  EXPECT_EQ(PixelAt(*inline_[0], 0, 0).a, 0);  // a circle leaves its corners clear
  EXPECT_EQ(PixelAt(*inline_[1], 0, 0).a, 255);

  const TypeDescription* image = ComponentRegistry::Instance().Find("Image");
  // The field writes the name the template gave, so a saved image can be read again.
  EXPECT_EQ(Written(*image, "sprite", panel->GetComponent<Image>()), "RoundedPanel");
}

TEST_F(AssetNamesTest, AnImageSpriteMayBeAPictureAndAnUnknownNameIsAnError) {
  datatest::TempData data;
  // The unequal sides make a swapped width and height show up in the checks below.
  SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
  std::filesystem::create_directories(data.root / "Resources" / "UI");
  // The picture has to be on disk before Build looks up "UI/Coin"; IMG_SavePNG returns 0 on
  // success.
  ASSERT_EQ(IMG_SavePNG(red, (data.root / "Resources" / "UI" / "Coin.png").string().c_str()), 0);
  SDL_FreeSurface(red);

  GameObject* icon = Build("Panels/Shop.json", R"({
    "components": [{"type": "Image", "sprite": "UI/Coin"}],
    "children": [{"name": "Broken", "components": [{"type": "Image", "sprite": "Nope"}]}]
  })");
  ASSERT_NE(icon, nullptr);
  const auto& sprite = icon->GetComponent<Image>()->sprite;
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Width(), 4);
  EXPECT_EQ(sprite->Height(), 2);
  EXPECT_EQ(PixelAt(*sprite, 3, 1), (Rgba{255, 0, 0, 255}));
  // An unknown name leaves the sprite empty, but the object and its component are still built.
  EXPECT_FALSE(icon->FindChild("Broken")->GetComponent<Image>()->sprite);
  EXPECT_TRUE(log.Mentions("Panels/Shop.json: /children/0/components/0/sprite: no sprite named \"Nope\""));
}

TEST_F(AssetNamesTest, AnAudioSourceClipIsAResourcePath) {
  datatest::TempData data;
  // 2205 samples at 22050 per second last 0.1 seconds, the length expected below.
  WriteWav(data.root / "Resources" / "Sounds" / "Click.wav", 22050, 2205);
  GameObject* speaker = Build("Prefabs/Speaker.json", R"({
    "components": [{"type": "AudioSource", "clip": "Sounds/Click", "volume": 0.5}],
    "children": [{"name": "Mute", "components": [{"type": "AudioSource", "clip": "Sounds/Nope"}]}]
  })");
  ASSERT_NE(speaker, nullptr);
  auto* source = speaker->GetComponent<AudioSource>();
  ASSERT_TRUE(source->clip);
  EXPECT_EQ(source->clip->Name(), "Click");
  EXPECT_NEAR(source->clip->Length(), 0.1f, 0.01f);
  // Loading the same path again gives the very clip the source holds, not a second copy.
  EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Click").get(), source->clip.get());
  const TypeDescription* d = ComponentRegistry::Instance().Find("AudioSource");
  // The whole resource path is written, while the clip's own name is only its last part, "Click".
  EXPECT_EQ(Written(*d, "clip", source), "Sounds/Click");

  EXPECT_FALSE(speaker->FindChild("Mute")->GetComponent<AudioSource>()->clip);
  EXPECT_TRUE(
      log.Mentions("Prefabs/Speaker.json: /children/0/components/0/clip: no audio clip \"Sounds/Nope\""));
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
}

}  // namespace

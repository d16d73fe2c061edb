/*
 * Builds small panels from JSON and checks that the core text, sprite and audio components do
 * their work once they are created through the registry and the template loader. The fixture
 * registers the component types, installs the data layer and hands the language controller a
 * one-entry catalogue, so all of that is in place before a test builds anything. Tests then read
 * the finished components directly, and run frames where the outcome depends on the scene loop or
 * on input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "CoreSceneFixture.h"
#include "core/CoreRegistration.h"
#include "core/audio/AudioController.h"
#include "core/text/GetRawTranslatedText.h"
#include "core/text/GetTranslatedText.h"
#include "core/text/LanguageBasedSprite.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// The engine does not list its audio and interface types yet; these tests name the few they need.
void RegisterEngineTypesUsedHere(engine::ComponentRegistry& r) {
  r.Register<engine::Text>("Text").Field("text", &engine::Text::text);
  r.Register<engine::AudioSource>("AudioSource").Field("outputGroup", &engine::AudioSource::outputGroup);
}

// A 16-bit mono WAV of silence.
void WriteWav(const std::filesystem::path& file, int samples) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // Copies the integer as it lies in memory, which gives the byte order WAV wants on a
  // little-endian machine.
  auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytes = static_cast<std::uint32_t>(samples) * 2;
  out.write("RIFF", 4);
  // The RIFF size counts what follows it: the 44-byte header less its first 8 bytes, plus the
  // sound. For 2205 samples that is 36 + 4410 = 4446.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  // A 16-byte format block: PCM, one channel, 22050 samples a second, 44100 bytes a second, 2
  // bytes per frame, 16 bits per sample. The byte rate is 22050 * 2, so it has to move with the
  // rate, the channels or the width.
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  u32(44100);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  const std::vector<char> silence(bytes, 0);
  out.write(silence.data(), static_cast<std::streamsize>(bytes));
}

class CoreTemplates : public coretest::CoreSceneFixture {
 protected:
  CoreTemplates() {
    auto& registry = engine::ComponentRegistry::Instance();
    engine::RegisterEngineComponents(registry);
    RegisterEngineTypesUsedHere(registry);
    RegisterCoreComponents(registry);
    engine::InstallDataLayer();
    texts = LanguageController::Instance();
    texts->languageFile = engine::IniFile::Parse("[Both]\ntext = one#two^three\n");
  }

  engine::GameObject* Build(const char* json) {
    auto t = engine::Template::Parse("Panel", "Prefabs/Panel.json", json);
    EXPECT_TRUE(t);
    // A template that does not parse fails the test but still comes back as null, so callers
    // assert on the result before they use it.
    return t ? engine::Instantiate(*t) : nullptr;
  }

  static std::string LabelOf(const engine::GameObject* o) { return o->GetComponent<engine::Text>()->text; }

  LanguageController* texts = nullptr;
};

TEST_F(CoreTemplates, TextComponentsFillTheirLabelOnceWhenCreated) {
  // One entry read in three ways: by default # becomes a line break and ^ a space, withNewLines
  // set to false keeps # but still turns ^, and the raw component changes neither.
  engine::GameObject* panel = Build(R"({
    "components": [{"type": "Text", "text": "authored"}, {"type": "GetTranslatedText", "sectionName": "Both"}],
    "children": [
      {"name": "Spaced", "components": [{"type": "Text"},
        {"type": "GetTranslatedText", "sectionName": "Both", "withNewLines": false}]},
      {"name": "Raw", "components": [{"type": "Text"}, {"type": "GetRawTranslatedText", "sectionName": "Both"}]}
    ]
  })");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(LabelOf(panel), "one\ntwo^three");
  EXPECT_EQ(LabelOf(panel->FindChild("Spaced")), "one#two three");
  EXPECT_EQ(LabelOf(panel->FindChild("Raw")), "one#two^three");

  // A later catalogue does not reach labels already shown.
  texts->languageFile = engine::IniFile::Parse("[Both]\ntext = other\n");
  // The frame gives the components a chance to update; the label staying as it was shows that it
  // is filled at creation only.
  Frames(1);
  EXPECT_EQ(LabelOf(panel), "one\ntwo^three");
}

TEST_F(CoreTemplates, WithoutATextCatalogueLabelsKeepTheirAuthoredText) {
  // The frame lets the destruction finish, so no controller is left when the panel is created.
  GetScene().Destroy(&texts->Object());
  Frames(1);
  engine::GameObject* panel = Build(R"({
    "components": [{"type": "Text", "text": "authored"}, {"type": "GetTranslatedText", "sectionName": "Both"}],
    "children": [{"name": "Raw", "components": [{"type": "Text", "text": "raw"},
      {"type": "GetRawTranslatedText", "sectionName": "Both"}]}]
  })");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(LabelOf(panel), "authored");
  EXPECT_EQ(LabelOf(panel->FindChild("Raw")), "raw");
}

TEST_F(CoreTemplates, LanguageSpriteTakesTheDevicesCatalogueLanguageOrTheDefaultAtItsOwnSize) {
  engine::Device::SetLanguageOverride("de-DE");  // no German catalogue: English it is
  const auto fallback = engine::UiSprite::RoundedBox(40, 20, 4);
  const auto english = engine::UiSprite::RoundedBox(64, 32, 4);
  // In order: no sprites at all, none for English, a null English entry ahead of a usable one, and
  // a German entry that is passed over for the English one. The third shows that the first match
  // decides, and that a null there means the default, not the next match.
  const struct {
    std::vector<LanguageBoundSprite> sprites;
    std::shared_ptr<engine::UiSprite> shown;
  } cases[] = {
      {{}, fallback},
      {{{english, SystemLanguage::Polish}}, fallback},
      {{{nullptr, SystemLanguage::English}, {english, SystemLanguage::English}}, fallback},
      {{{english, SystemLanguage::German}, {english, SystemLanguage::English}}, english},
  };
  for (const auto& c : cases) {
    // Creation is deferred so that image, default and list are set before FinishCreation lets the
    // chooser act on them.
    engine::GameObject* flag = GetScene().CreateObjectDeferred("Flag");
    auto* image = flag->AddComponent<engine::Image>();
    auto* chooser = flag->AddComponent<LanguageBasedSprite>();
    chooser->image = image;
    chooser->sprite_default = fallback;
    chooser->sprites = c.sprites;
    GetScene().FinishCreation(flag);
    Frames(1);
    EXPECT_EQ(image->sprite, c.shown) << c.sprites.size();
    EXPECT_EQ(image->Rect().Size().x, static_cast<float>(c.shown->Width()));
    EXPECT_EQ(image->Rect().Size().y, static_cast<float>(c.shown->Height()));
  }
}

TEST_F(CoreTemplates, AudioHubFromATemplateAnswersTheBackKeyThroughABoundOperation) {
  const std::filesystem::path previousRoot = engine::Resources::DataRoot();
  engine::Resources::SetDataRoot(folder.path / "data");
  // The clip has to be on disk before Build, as the template names it; "Sounds/Boss" is looked up
  // below Resources without its extension.
  WriteWav(folder.path / "data" / "Resources" / "Sounds" / "Boss.wav", 2205);
  // A queued press becomes the press of one frame when BeginFrame runs, so the loop has to call it
  // as its input step.
  world.loop.sampleInput = [] { engine::Input::BeginFrame(); };
  UserPreferences::Instance()->initialized = true;

  engine::GameObject* boot = Build(R"({
    "components": [
      {"type": "AudioController", "backgroundMusic": "Music", "buttonSound": "Click",
       "bossMusic": "Sounds/Boss", "musicClips": ["Sounds/Boss", null]},
      {"type": "BackActionListener",
       "onBackAction": [{"target": ".", "type": "AudioController", "op": "ToggleMusicAudio", "arg": true}]}
    ],
    "children": [
      {"name": "Music", "components": [{"type": "AudioSource", "outputGroup": "Music"}]},
      {"name": "Click", "components": [{"type": "AudioSource"}]}
    ]
  })");
  ASSERT_NE(boot, nullptr);
  auto* hub = boot->GetComponent<AudioController>();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->backgroundMusic.Get(), boot->FindChild("Music")->GetComponent<engine::AudioSource>());
  ASSERT_NE(hub->bossMusic, nullptr);
  EXPECT_EQ(hub->bossMusic->Name(), "Boss");
  ASSERT_EQ(hub->musicClips.size(), 2u);
  EXPECT_EQ(hub->musicClips[0], hub->bossMusic);
  // A null in the list keeps its place, so positions in the data and in musicClips agree.
  EXPECT_EQ(hub->musicClips[1], nullptr);
  Frames(1);
  EXPECT_FALSE(hub->IsMusicMuted());

  engine::Input::QueueBack();
  Frames(1);
  EXPECT_TRUE(hub->IsMusicMuted());
  // The argument sets the state rather than flipping it: the bound true muted the music, and false
  // brings it back.
  EXPECT_EQ(engine::ComponentRegistry::Instance().Call(*hub, "ToggleMusicAudio", false),
            engine::ComponentRegistry::CallResult::Called);
  EXPECT_FALSE(hub->IsMusicMuted());
  Frames(1);  // no press this frame
  EXPECT_FALSE(hub->IsMusicMuted());

  // The root read at the start goes back, so the data root does not stay on the test's own folder.
  engine::Resources::SetDataRoot(previousRoot);
}

}  // namespace

/*
 * Shows the consent pop-up in a chosen language and checks that its texts can be read: the fonts
 * have the glyphs, and the body and header fit their boxes. The device language is overridden
 * first, the pop-up is opened through the manager, and one frame later the controller is looked up
 * in the scene. The texts are then laid out again with the element's own settings and box, which
 * yields pieces that carry their font file and pixel size. The list of languages comes from the
 * localization data, so a new entry there gets its own case.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "engine/data/Resources.h"
#include "engine/platform/Utf8.h"
#include "engine/render/FontCache.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "services/consent/GDPRWindowController.h"
#include "tests/services/ServicesTestSupport.h"

using namespace servicestest;

namespace {

// The texts of the pop-up in every language it ships with, as the pop-up lays them out.
class ConsentPopup : public ServicesFixture {
 protected:
  // The override has to come before the pop-up opens, as that is when its language matters. The
  // result is null when no pop-up is found.
  GDPRWindowController* Show(const std::string& language) {
    engine::Device::SetLanguageOverride(language);
    UserConsentManager::Instance().ShowGdprWithoutConsent();
    Frames(1);
    return world.scene.FindObjectOfType<GDPRWindowController>();
  }
  static engine::TextLayoutResult Layout(const engine::Text& text) {
    const engine::Vec2 box = text.Rect().Size();
    return engine::TextLayout::Layout(text.GetText(), text.Settings(), box.x, box.y, 1.0f);
  }
  // Every character is drawn by a face that has it.
  static void ExpectEveryGlyphDrawn(const engine::Text& text) {
    // One text can be split over several font files, so a glyph is looked for in the font of its
    // own piece. The function returns void because ASSERT_NE returns from it on failure.
    for (const engine::PlacedText& piece : Layout(text).pieces) {
      TTF_Font* font = engine::FontCache::Font(piece.pixelSize, piece.fontFile);
      ASSERT_NE(font, nullptr) << piece.fontFile;
      for (char32_t c : engine::Utf8::Decode(piece.text)) {
        // A line break and the two zero-width joining controls (U+200C and U+200D) have no visible
        // shape, so a font without them is accepted.
        if (c == U'\n' || c == 0x200C || c == 0x200D) continue;
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, c))
            << text.Object().Name() << ": U+" << std::hex << static_cast<unsigned>(c) << " in \""
            << piece.text << "\" has no glyph in " << piece.fontFile;
      }
    }
  }
};

class ConsentPopupTexts : public ConsentPopup, public ::testing::WithParamInterface<std::string> {};

TEST_P(ConsentPopupTexts, ReadInFullInsideTheirElements) {
  GDPRWindowController* view = Show(GetParam());
  ASSERT_NE(view, nullptr);
  const UserConsentLocalization& texts = UserConsentManager::Instance().Localization();
  // Hindi has its own block for the body text; the other languages use _gdprText. The check for an
  // active object below confirms that the chosen one is on screen.
  engine::Text* body =
      texts.GetIsHindi() ? view->hindiBlock->GetComponentInChildren<engine::Text>() : view->_gdprText.Get();
  ASSERT_NE(body, nullptr);
  ASSERT_TRUE(body->Object().ActiveInHierarchy());
  EXPECT_FALSE(body->GetText().empty());
  for (const engine::Text* text : {body, view->_headerText.Get(), view->_termsText.Get(),
                                   view->_privacyText.Get(), view->_acceptText.Get()})
    ExpectEveryGlyphDrawn(*text);
  // Only the body and header are measured against their boxes; the three button texts are checked
  // for glyphs alone.
  for (const engine::Text* text : {body, view->_headerText.Get()}) {
    const engine::TextLayoutResult layout = Layout(*text);
    EXPECT_LE(layout.width, text->Rect().Size().x) << text->Object().Name() << ": a line runs past its box";
    EXPECT_LE(layout.height, text->Rect().Size().y) << text->Object().Name();
  }
}

TEST_F(ConsentPopup, HindiIsShownAsWrittenNotInTheLegacyEncoding) {
  GDPRWindowController* view = Show("hi");
  const UserConsentLanguage* hindi = UserConsentManager::Instance().Localization().GetLocalization();
  ASSERT_NE(hindi, nullptr);
  EXPECT_EQ(view->_headerText->GetText(), hindi->Header());
  EXPECT_EQ(view->_acceptText->GetText(), hindi->Accept());
  // The body is read after two more frames, so a later replacement of its text would be caught as
  // well.
  Frames(2);
  EXPECT_EQ(view->hindiBlock->GetComponentInChildren<engine::Text>()->GetText(), hindi->Description());
}

// Runs while GoogleTest registers the cases, before any fixture exists. If the data does not load,
// the list is empty and no cases are made.
std::vector<std::string> ShippedLanguages() {
  std::vector<std::string> languages;
  if (auto localization = engine::Resources::LoadData<UserConsentLocalization>("UserConsentLocalization"))
    for (const UserConsentLanguage& language : localization->localizations)
      languages.push_back(language.languageIso);
  return languages;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ConsentPopupTexts, ::testing::ValuesIn(ShippedLanguages()),
                         [](const auto& info) {
                           // GoogleTest does not accept a hyphen in a case name, so "pt-BR"
                           // becomes "ptBR".
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace

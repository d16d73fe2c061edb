#include "services/consent/GDPRWindowController.h"

#include <algorithm>

#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SimplePanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSprite.h"
#include "services/consent/TextRtlConverter.h"
#include "services/consent/UnicodeToKruti.h"

using namespace engine;

namespace {

std::string LineBreaksToSpaces(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

void SetText(const Ref<Text>& text, const std::string& value) {
  if (Text* t = text.Get()) t->SetText(value);
}

constexpr Color PANEL_COLOR{0.97f, 0.97f, 0.98f, 1.0f};
constexpr Color INK{0.12f, 0.13f, 0.17f, 1.0f};
constexpr Color ACCEPT_COLOR{0.16f, 0.62f, 0.35f, 1.0f};
constexpr Color LINK_COLOR{0.25f, 0.42f, 0.78f, 1.0f};
constexpr float FIT_MARGIN = 0.96f;

// The block's own text: the glyph component's where the template gives one, else its first text.
Text* HindiBlockText(GameObject& block) {
  if (auto* glyph = block.GetComponent<hindiGlyph>()) return glyph->hindiText.Get();
  return block.GetComponentInChildren<Text>(true);
}

// A right-to-left text comes in display order and must not wrap (the text component would put its
// last words on top), so it is broken here into lines that each fit the body's width, right-aligned.
std::string BreakIntoFittingLines(Text& body, const std::string& displayOrder) {
  body.wrap = false;
  body.alignment = TextAnchor::UpperRight;
  TextSettings settings = body.Settings();
  // Measured at canvas units; glyph sizes round differently at the screen's scale, so keep a margin.
  const float width = body.Rect().Size().x * FIT_MARGIN;
  return TextRtlConverter::BreakDisplayOrderLines(displayOrder, [&settings, width](const std::string& line) {
    return TextLayout::Layout(line, settings, 0.0f, 0.0f, 1.0f).width <= width;
  });
}

}  // namespace

void GDPRWindowController::OnCreate() {
  if (!_acceptButton) BuildLook();
}

void GDPRWindowController::BuildLook() {
  GameObject& root = Object();
  SimplePanel::MakeRootCanvas(root, SORTING_ORDER);
  // The dim layer takes every press, so nothing behind the pop-up answers while it is open.
  SimplePanel::AddImage(root, "Dim", {0, 0}, {1, 1}, {0.0f, 0.0f, 0.0f, 0.7f});
  Image* panel = SimplePanel::AddImage(root, "Panel", {0.06f, 0.18f}, {0.94f, 0.82f}, PANEL_COLOR);
  SimplePanel::Round(*panel, 40);
  GameObject& box = panel->Object();
  Text* header = SimplePanel::AddText(box, "Header", {0.06f, 0.84f}, {0.94f, 0.97f}, "", 64, INK);
  // Scripts with tall marks take more height a line; a long heading shrinks rather than spill.
  header->bestFit = true;
  header->minSize = 40;
  header->maxSize = 64;
  _headerText = header;
  Text* body =
      SimplePanel::AddText(box, "Body", {0.07f, 0.36f}, {0.93f, 0.83f}, "", 40, INK, TextAnchor::UpperLeft);
  _gdprText = body;
  GameObject* hindi = SimplePanel::AddElement(box, "HindiBlock", {0.07f, 0.36f}, {0.93f, 0.83f});
  // Unicode text in a Devanagari face: no font of the legacy encoding ships with the game, so the block
  // carries no converting glyph component.
  SimplePanel::AddText(*hindi, "Text", {0, 0}, {1, 1}, "", 40, INK, TextAnchor::UpperLeft);
  hindi->SetActive(false);
  hindiBlock = hindi->Handle();

  _termsButton = SimplePanel::AddButton(box, "Terms", {0.06f, 0.2f}, {0.48f, 0.32f}, "", LINK_COLOR);
  _privacyButton = SimplePanel::AddButton(box, "Privacy", {0.52f, 0.2f}, {0.94f, 0.32f}, "", LINK_COLOR);
  _acceptButton = SimplePanel::AddButton(box, "Accept", {0.2f, 0.04f}, {0.8f, 0.16f}, "", ACCEPT_COLOR);
  _termsText = _termsButton->Object().FindChild("Label")->GetComponent<Text>();
  _privacyText = _privacyButton->Object().FindChild("Label")->GetComponent<Text>();
  _acceptText = _acceptButton->Object().FindChild("Label")->GetComponent<Text>();
  _termsText->fontSize = _privacyText->fontSize = 36;
  _acceptText->fontSize = 52;
}

void GDPRWindowController::Initialize(std::function<void()> onAccept, const std::string& headerText,
                                      const std::string& mainText, const std::string& termsButton,
                                      const std::string& privacyButton, const std::string& linkTerms,
                                      const std::string& linkPrivacy, const std::string& accept, bool isHindi,
                                      bool goesOverflow, bool /*isThai*/) {
  std::string body = mainText;
  if (isHindi) {
    if (GameObject* block = hindiBlock.Get()) {
      if (Text* text = HindiBlockText(*block); text && text->GetText().empty()) text->SetText(mainText);
      block->SetActive(true);
    }
    if (Text* text = _gdprText.Get()) text->Object().SetActive(false);
  }
  if (goesOverflow)
    if (Text* text = _gdprText.Get()) body = BreakIntoFittingLines(*text, mainText);
  SetText(_headerText, LineBreaksToSpaces(headerText));
  SetText(_gdprText, body);
  SetText(_termsText, LineBreaksToSpaces(termsButton));
  SetText(_privacyText, LineBreaksToSpaces(privacyButton));
  SetText(_acceptText, accept);
  WireButtons(std::move(onAccept), linkTerms, linkPrivacy);
}

void GDPRWindowController::InitializeWithoutLocalization(std::function<void()> onAccept,
                                                         const std::string& linkTerms,
                                                         const std::string& linkPrivacy) {
  WireButtons(std::move(onAccept), linkTerms, linkPrivacy);
}

void GDPRWindowController::WireButtons(std::function<void()> onAccept, const std::string& linkTerms,
                                       const std::string& linkPrivacy) {
  if (Button* accept = _acceptButton.Get(); accept && onAccept)
    accept->onClick.Connect(this, std::move(onAccept));
  if (Button* privacy = _privacyButton.Get())
    privacy->onClick.Connect(this, [linkPrivacy] { Device::OpenUrl(linkPrivacy); });
  if (Button* terms = _termsButton.Get())
    terms->onClick.Connect(this, [linkTerms] { Device::OpenUrl(linkTerms); });
}

void GDPRWindowController::AddOnClickListener(std::function<void()> onConfirmed) {
  if (Button* accept = _acceptButton.Get(); accept && onConfirmed)
    accept->onClick.Connect(this, std::move(onConfirmed));
}

void hindiGlyph::OnFirstFrame() {
  if (Text* text = hindiText.Get()) text->SetText(UnicodeToKruti::Convert(text->GetText()));
}

void ATTDialog::CallATTrackingDialog(const Completion& onComplete) {
  if (onComplete) onComplete(ATTManagerAuthorizationStatus::Authorised);
}

void ATTDialog::ATTCompleteCallback(int status) {
  const Completion& onComplete = _onATTComplete;
  if (status >= 0 && status <= 3 && onComplete)
    onComplete(static_cast<ATTManagerAuthorizationStatus>(status));
  _onATTComplete = nullptr;
}

#pragma once

#include <functional>
#include <string>

#include "core/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The consent pop-up: a heading, the body text, links to the terms and the privacy policy, and one
// answer, agreement. The template may carry the elements; without them the view builds its own look.
class GDPRWindowController : public engine::Component {
 public:
  static constexpr int SORTING_ORDER = 5000;

  engine::Ref<engine::Text> _headerText;
  engine::Ref<engine::Text> _gdprText;
  engine::Ref<engine::Text> _termsText;
  engine::Ref<engine::Text> _privacyText;
  engine::Ref<engine::Text> _acceptText;
  engine::ObjectRef hindiBlock;
  engine::Ref<engine::Button> _acceptButton;
  engine::Ref<engine::Button> _termsButton;
  engine::Ref<engine::Button> _privacyButton;

  void OnCreate() override;

  void Initialize(std::function<void()> onAccept, const std::string& headerText, const std::string& mainText,
                  const std::string& termsButton, const std::string& privacyButton,
                  const std::string& linkTerms, const std::string& linkPrivacy, const std::string& accept,
                  bool isHindi, bool goesOverflow, bool isThai);
  void InitializeWithoutLocalization(std::function<void()> onAccept, const std::string& linkTerms,
                                     const std::string& linkPrivacy);
  void AddOnClickListener(std::function<void()> onConfirmed);

 private:
  void BuildLook();
  void WireButtons(std::function<void()> onAccept, const std::string& linkTerms,
                   const std::string& linkPrivacy);
};

// A text that turns itself into the legacy Hindi font encoding at its first frame.
class hindiGlyph : public engine::Component {
 public:
  engine::Ref<engine::Text> hindiText;
  void OnFirstFrame() override;
};

// Another platform's tracking-authorisation prompt; on this one it answers at once.
class ATTDialog : public engine::Component {
 public:
  enum class ATTManagerAuthorizationStatus { NotDetermined = 0, Authorised = 1, Denied = 2, Restricted = 3 };
  using Completion = std::function<void(ATTManagerAuthorizationStatus)>;

  static void CallATTrackingDialog(const Completion& onComplete);
  static void ATTCompleteCallback(int status);
  static inline ClassWide<Completion> _onATTComplete;
};

#pragma once

#include <string>
#include <vector>

#include "engine/platform/JsonRecord.h"

// One language of the consent pop-up; its texts are designer data, prepared here for scripts the text
// component cannot lay out itself.
struct UserConsentLanguage {
  static constexpr const char* ArabicIso = "ar";
  static constexpr const char* HebrewIso = "iw-IL";
  static constexpr const char* HindiIso = "hi";
  static constexpr const char* ThaiIso = "th";
  // The publisher's name as the Arabic description writes it; the description breaks around it.
  static constexpr const char* PublisherName = "Orvane";

  std::string languageIso;
  std::string GDPRDescription;
  std::string GDPRAcceptButton;
  std::string GDPRHeader;
  std::string GDPRTermsButton;
  std::string GDPRPrivacyButton;

  std::string Header() const { return PrepareLabel(GDPRHeader); }
  std::string Description() const;
  std::string Terms() const { return PrepareLabel(GDPRTermsButton); }
  std::string Privacy() const { return PrepareLabel(GDPRPrivacyButton); }
  std::string Accept() const { return PrepareLabel(GDPRAcceptButton); }

  bool IsArabic() const { return languageIso == ArabicIso; }
  bool IsHebrew() const { return languageIso == HebrewIso; }
  bool IsHindi() const { return languageIso == HindiIso; }
  bool IsThai() const { return languageIso == ThaiIso; }
  bool GoesOverflow() const { return IsArabic() || IsHebrew(); }
  // The language part of `iso` (before its first '-') equals this entry's, compared exactly.
  bool FallbackIso(const std::string& iso) const;

  // The Arabic description in display order: broken before the publisher's name and before the first
  // tah, then its lines in reverse order.
  static std::string ArrangeArabicDescription(const std::string& shaped);

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("languageIso", self.languageIso);
    field("GDPRDescription", self.GDPRDescription);
    field("GDPRAcceptButton", self.GDPRAcceptButton);
    field("GDPRHeader", self.GDPRHeader);
    field("GDPRTermsButton", self.GDPRTermsButton);
    field("GDPRPrivacyButton", self.GDPRPrivacyButton);
  }

 private:
  std::string PrepareLabel(const std::string& text) const;
};

// The consent module's localization asset (resource "UserConsentLocalization"): the language entries
// in priority order and the device language they are chosen by.
class UserConsentLocalization {
 public:
  static constexpr const char* EnglishIso = "en-US";

  std::vector<UserConsentLanguage> localizations;
  std::string currentLanguage;
  int currentLanguageIndex = -1;

  // What loading the asset does: works out the device language and the entry for it.
  void OnEnable();
  std::string GetLanguageIso() const { return currentLanguage; }
  std::string GetCurrentLanguage();
  static int AndroidApiVersion();
  void SetLanguage(const std::string& languageIso);

  // The entry for the current language; nothing when even the English entry is missing.
  const UserConsentLanguage* GetLocalization() const;

  std::string GetGDPRHeaderLocalized() const;
  std::string GetGDPRDescriptionLocalized() const;
  std::string GetGDPRTermsButtonTextLocalized(bool forceNotNative = false) const;
  std::string GetGDPRPrivacyButtonTextLocalized(bool forceNotNative = false) const;
  std::string GetAcceptText() const;
  bool GetIsHindi() const;
  bool GetIsThai() const;
  bool IsOverflowRequired() const;

  // The labels of the two link buttons take two lines from this length on.
  static constexpr std::size_t LONG_LABEL = 18;
  static std::string BreakLongLabel(const std::string& label);

  // Only the entries are stored; the language is worked out when the asset loads.
  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("localizations", self.localizations);
  }

 private:
  int FindIndex() const;
};

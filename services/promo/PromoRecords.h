#pragma once

#include <optional>
#include <string>
#include <vector>

namespace NetworkAds {

enum class AdType { OnGameStart = 1, OnLevelFinished = 2, SpecialAd = 3 };
enum class AdShowType { FullScreen = 1, SpecialBanner = 2 };

// The promotion service's answer.
struct AdJson {
  std::string AdImagePath;
  std::string AdName;
  int ShowType = 0;
  std::string AddictionalText;
  std::string AdditionalIntValue;
  std::string AdUrl;
  std::string ButtonPressed;
  std::string ButtonReleased;

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("AdImagePath", self.AdImagePath);
    field("AdName", self.AdName);
    field("ShowType", self.ShowType);
    field("AddictionalText", self.AddictionalText);
    field("AdditionalIntValue", self.AdditionalIntValue);
    field("AdUrl", self.AdUrl);
    field("ButtonPressed", self.ButtonPressed);
    field("ButtonReleased", self.ButtonReleased);
  }
};

// The promotions the player has clicked, in the order of the clicks.
struct VisitedAds {
  std::vector<std::string> listOfVisitedAds;

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("listOfVisitedAds", self.listOfVisitedAds);
  }
};

struct NetworkGetServerTimeResponseData {
  std::string server_time;
};

// Nothing when the text is no JSON object or a field has the wrong kind of value; absent keys stay empty.
std::optional<AdJson> ParseAdJson(const std::string& data);

}  // namespace NetworkAds

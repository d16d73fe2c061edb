#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace QuorvelAdsManager {

// Fills the text on its object from the house-ads texts, in the client's language.
class GetHomeAdsTranslatedText : public engine::Component {
 public:
  static constexpr const char* iniPath = "DataFiles/home_ads_strings";

  std::string sectionName;

  void OnFirstFrame() override;
};

}  // namespace QuorvelAdsManager

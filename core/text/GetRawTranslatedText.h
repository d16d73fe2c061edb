#pragma once

#include <string>

#include "engine/scene/Component.h"

// Fills the text label on its own object with the catalogue's text as stored, once, when created.
class GetRawTranslatedText : public engine::Component {
 public:
  std::string sectionName;

  void OnCreate() override;
};

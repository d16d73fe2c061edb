#pragma once

#include <string>

#include "engine/scene/Component.h"

// Fills the text label on its own object from the text catalogue once, when created.
class GetTranslatedText : public engine::Component {
 public:
  std::string sectionName;
  bool withNewLines = true;

  void OnCreate() override;
  virtual void SetText(const std::string& text);
};

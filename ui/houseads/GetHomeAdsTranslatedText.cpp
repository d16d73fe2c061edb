/*
 * Looks up one translated string by section and two-letter language code, once, on the first
 * frame.
 */
#include "ui/houseads/GetHomeAdsTranslatedText.h"

#include "engine/data/Resources.h"
#include "engine/platform/Ini.h"
#include "engine/ui/Text.h"
#include "services/houseads/HouseAdsManager.h"
#include "services/houseads/LanguageHelper.h"

namespace QuorvelAdsManager {

void GetHomeAdsTranslatedText::OnFirstFrame() {
  HouseAdsManager* manager = HouseAdsManager::instance();
  engine::Text* text = GetComponent<engine::Text>();
  if (!manager || !text) return;
  const std::string key = LanguageHelper::Get2LetterISOCodeFromSystemLanguage(manager->SystemLanguage());
  const std::optional<std::string> ini = engine::Resources::LoadText(iniPath);
  // A missing texts file or entry leaves the text empty, replacing whatever the object held
  // before.
  text->SetText(ini ? engine::IniFile::Parse(*ini).Get(sectionName, key, "") : std::string());
}

}  // namespace QuorvelAdsManager

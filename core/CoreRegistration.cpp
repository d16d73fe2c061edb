/*
 * Fills the engine's component registry with text names bound to C++ types, data members and
 * methods, so that code holding only the text can reach them. Each helper covers one area of the
 * core and writes its entries into the registry reference it is given; RegisterCoreComponents runs
 * the helpers in turn and passes the same registry to the loading types' own function. Nothing is
 * returned or kept here, so the filled registry is the whole result. Types entered with Record
 * have fields alone, while those entered with Register may also have operations.
 */
#include "core/CoreRegistration.h"

#include "core/boot/LoadingRegistration.h"

#include "core/audio/AudioController.h"
#include "core/audio/AudioLibrary.h"
#include "core/audio/HitAudioReciever.h"
#include "core/audio/HitAudioSender.h"
#include "core/audio/PlaySound.h"
#include "core/audio/SoundController.h"
#include "core/boot/BackManager.h"
#include "core/bosses/BossStage.h"
#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameProgress.h"
#include "core/room/CameraShake.h"
#include "core/room/GroundVisualsUpdater.h"
#include "core/room/LevelBackgroundManager.h"
#include "core/room/PoolReturner.h"
#include "core/room/PrefabsFactory.h"
#include "core/room/WorldsVisuals.h"
#include "core/save/Globals.h"
#include "core/save/UserPreferences.h"
#include "core/text/GetRawTranslatedText.h"
#include "core/text/GetTranslatedText.h"
#include "core/text/LanguageBasedSprite.h"
#include "core/text/LanguageController.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/UiSprite.h"

namespace {

void RegisterHolders(engine::ComponentRegistry& r) {
  // A field entry carries a pointer to a data member and an operation entry a pointer to a method.
  // UnlockAll, for example, is the stored value and SetUnlockAll the method, so writing the field
  // does not by itself run the method. The compiler checks the pointers but not the strings: a
  // mistyped name still builds and simply no longer matches the data that uses it.
  r.Register<Globals>("Globals")
      .Field("UnlockAll", &Globals::UnlockAll)
      .Field("applicationId", &Globals::applicationId)
      .Field("rateAppPanelFirstAppearAfterLevel", &Globals::rateAppPanelFirstAppearAfterLevel)
      .Field("rateAppPanelShowFrequency", &Globals::rateAppPanelShowFrequency)
      .Field("RateAppsLimit", &Globals::RateAppsLimit)
      .Field("showAdsFrequency", &Globals::showAdsFrequency)
      .Field("restartAdsFrequency", &Globals::restartAdsFrequency)
      .Field("showAdsFirstAppearAfterLevel", &Globals::showAdsFirstAppearAfterLevel)
      .Field("AdDelay", &Globals::AdDelay)
      .Field("showDiscountAdsAfter", &Globals::showDiscountAdsAfter)
      .Field("showDiscountAdsRatio", &Globals::showDiscountAdsRatio)
      .Field("shopPanelRatio", &Globals::shopPanelRatio)
      .Field("shopPanelAfter", &Globals::shopPanelAfter)
      .Field("gemsForInterstitialAd", &Globals::gemsForInterstitialAd)
      .Field("gemsForRewardAd", &Globals::gemsForRewardAd)
      .Operation("SetBulletsUse", &Globals::SetBulletsUse)
      .Operation("SetUnlockAll", &Globals::SetUnlockAll)
      .Operation("PrintLevel", &Globals::PrintLevel)
      .Operation("AllowAds", &Globals::AllowAds)
      .Operation("SetUIVisibility", &Globals::SetUIVisibility)
      .Operation("OnRodoConsentWithhold", &Globals::OnRodoConsentWithhold);
  // The two intervals are open to data as fields; Save is reachable by name as an operation.
  r.Register<UserPreferences>("UserPreferences")
      .Field("remoteSaveInterval", &UserPreferences::remoteSaveInterval)
      .Field("playTimeSaveInterval", &UserPreferences::playTimeSaveInterval)
      .Operation("Save", &UserPreferences::Save);
  // This type and the two after it are entered by name alone, so they can be found by that name
  // but offer no field or operation through these entries.
  r.Register<GameModeDataManager>("GameModeDataManager");
  r.Register<GameProgress>("GameProgress");
  r.Register<LanguageController>("LanguageController");
}

void RegisterBackKey(engine::ComponentRegistry& r) {
  r.Register<BackManager>("BackManager").Operation("InvokeBackAction", &BackManager::InvokeBackAction);
  // The field onBackAction and the operation OnBackAction differ only in the case of their first
  // letter, so the case must be kept in both the strings and the data.
  r.Register<BackActionListener>("BackActionListener")
      .Field("onBackAction", &BackActionListener::onBackAction)
      .Operation("OnBackAction", &BackActionListener::OnBackAction);
  r.Register<BackActionCaller>("BackActionCaller")
      .Operation("CallBackAction", &BackActionCaller::CallBackAction);
}

void RegisterAudio(engine::ComponentRegistry& r) {
  r.Record<AudioLibrary>("AudioLibrary").Field("clips", &AudioLibrary::clips);
  // The strings repeat the members' spelling letter for letter, PlayBackgroungMusic and
  // TransitionToMenuSnapshoot included. They are independent of the C++ identifiers, so renaming a
  // member leaves its string as it was, and changing a string also means changing the data that
  // uses it.
  r.Register<AudioController>("AudioController")
      .Field("lowPassFilter", &AudioController::lowPassFilter)
      .Field("backgroundMusic", &AudioController::backgroundMusic)
      .Field("buttonSound", &AudioController::buttonSound)
      .Field("goldBarSound", &AudioController::goldBarSound)
      .Field("upgradeSound", &AudioController::upgradeSound)
      .Field("menuSnapshot", &AudioController::menuSnapshot)
      .Field("gameSnapshot", &AudioController::gameSnapshot)
      .Field("bossMusic", &AudioController::bossMusic)
      .Field("musicClips", &AudioController::musicClips)
      .Operation("SetStartingAudioValues", &AudioController::SetStartingAudioValues)
      .Operation("ToggleEffectsAudio", &AudioController::ToggleEffectsAudio)
      .Operation("ToggleMusicAudio", &AudioController::ToggleMusicAudio)
      .Operation("MuteInGameSounds", &AudioController::MuteInGameSounds)
      .Operation("PlayBackgroungMusic", &AudioController::PlayBackgroungMusic)
      .Operation("StopBackgroungMusic", &AudioController::StopBackgroungMusic)
      .Operation("PlayBossMusic", &AudioController::PlayBossMusic)
      .Operation("TransitionToMenuSnapshoot", &AudioController::TransitionToMenuSnapshoot)
      .Operation("TransitionToGameSnapshoot", &AudioController::TransitionToGameSnapshoot)
      .Operation("PlayButtonSound", &AudioController::PlayButtonSound)
      .Operation("PlayGoldBarCollected", &AudioController::PlayGoldBarCollected)
      .Operation("PlayUpgradeSound", &AudioController::PlayUpgradeSound);
  r.Register<PlaySound>("PlaySound")
      .Field("audioSource", &PlaySound::audioSource)
      .Field("playOnEnable", &PlaySound::playOnEnable)
      .Operation("Play", &PlaySound::Play);
  // Only tuning values are exposed here; the operation for playing is on HitAudioReciever, entered
  // next.
  r.Register<HitAudioSender>("HitAudioSender")
      .Field("hitVelocityTreshold", &HitAudioSender::hitVelocityTreshold)
      .Field("layerIDs", &HitAudioSender::layerIDs);
  r.Register<HitAudioReciever>("HitAudioReciever")
      .Field("audioPool", &HitAudioReciever::audioPool)
      .Field("playDelay", &HitAudioReciever::playDelay)
      .Field("canPlaySound", &HitAudioReciever::canPlaySound)
      .Operation("TryToPlaySound", &HitAudioReciever::TryToPlaySound);
  // multipleScenes can be reached in two ways, directly as a field or through the operation
  // SetMultipleScenes.
  r.Register<SoundController>("SoundController")
      .Field("multipleScenes", &SoundController::multipleScenes)
      .Operation("SetMultipleScenes", &SoundController::SetMultipleScenes)
      .Operation("IfMultipleScenes", &SoundController::IfMultipleScenes);
}

void RegisterTexts(engine::ComponentRegistry& r) {
  // Entered as a record, so it describes a value made of a sprite and a language rather than a
  // component of its own.
  r.Record<LanguageBoundSprite>("LanguageBoundSprite")
      .Field("sprite", &LanguageBoundSprite::sprite)
      .Field("language", &LanguageBoundSprite::language);
  r.Register<GetTranslatedText>("GetTranslatedText")
      .Field("sectionName", &GetTranslatedText::sectionName)
      .Field("withNewLines", &GetTranslatedText::withNewLines);
  r.Register<GetRawTranslatedText>("GetRawTranslatedText")
      .Field("sectionName", &GetRawTranslatedText::sectionName);
  r.Register<LanguageBasedSprite>("LanguageBasedSprite")
      .Field("image", &LanguageBasedSprite::image)
      .Field("sprite_default", &LanguageBasedSprite::sprite_default)
      .Field("sprites", &LanguageBasedSprite::sprites);
}

void RegisterEffectsPool(engine::ComponentRegistry& r) {
  // lifeTime and prefabID occur here and again under PoolReturner. Each string is bound to a
  // member of its own type, so the two pairs do not clash, and these entries do not keep their
  // values equal.
  r.Record<PrefabInstance>("PrefabInstance")
      .Field("poolSize", &PrefabInstance::poolSize)
      .Field("lifeTime", &PrefabInstance::lifeTime)
      .Field("prefab", &PrefabInstance::prefab)
      .Field("prefabID", &PrefabInstance::prefabID);
  r.Register<PrefabsFactory>("PrefabsFactory").Field("prefabs", &PrefabsFactory::prefabs);
  r.Register<PoolReturner>("PoolReturner")
      .Field("lifeTime", &PoolReturner::lifeTime)
      .Field("prefabID", &PoolReturner::prefabID);
}

void RegisterLevelVisuals(engine::ComponentRegistry& r) {
  r.Record<WorldVisuals>("WorldVisuals")
      .Field("WorldBackground", &WorldVisuals::WorldBackground)
      .Field("GroundSpriteShape", &WorldVisuals::GroundSpriteShape)
      .Field("enemySkins", &WorldVisuals::enemySkins);
  // One letter separates the two record names: WorldVisuals has the background, ground shape and
  // skins, while WorldsVisuals has the single field worldVisuals. Swapping the strings would still
  // compile.
  r.Record<WorldsVisuals>("WorldsVisuals").Field("worldVisuals", &WorldsVisuals::worldVisuals);
  // This type and GroundVisualsUpdater each have their own worldsVisuals member, so each takes its
  // value separately.
  r.Register<LevelBackgroundManager>("LevelBackgroundManager")
      .Field("worldsVisuals", &LevelBackgroundManager::worldsVisuals)
      .Operation("SetBackground", &LevelBackgroundManager::SetBackground);
  r.Register<GroundVisualsUpdater>("GroundVisualsUpdater")
      .Field("worldsVisuals", &GroundVisualsUpdater::worldsVisuals)
      .Field("spriteShape", &GroundVisualsUpdater::spriteShape);
  // The shake's range, time and speed are plain fields, so they can be tuned in data without a
  // rebuild; StartShake is the operation to call by name.
  r.Register<CameraShake>("CameraShake")
      .Field("shakeRange", &CameraShake::shakeRange)
      .Field("shakeTime", &CameraShake::shakeTime)
      .Field("shakeSpeed", &CameraShake::shakeSpeed)
      .Field("background", &CameraShake::background)
      .Operation("StartShake", &CameraShake::StartShake);
}

// The only group with no component in it: it describes the layout of a stage and nothing that can
// be called.
void RegisterBossRecords(engine::ComponentRegistry& r) {
  r.Record<BossStage>("BossStage")
      .Field("position", &BossStage::position)
      .Field("changeRotation", &BossStage::changeRotation)
      .Field("stageObjectsHolder", &BossStage::stageObjectsHolder);
}

}  // namespace

// Call this before building anything from data that names these types, since the names are unknown
// to the registry until then. A new type goes into the helper for its area; a new helper has no
// effect until it is called here.
void RegisterCoreComponents(engine::ComponentRegistry& registry) {
  // One explicit list, in one place: a static library would drop self-registering statics.
  RegisterHolders(registry);
  RegisterBackKey(registry);
  RegisterAudio(registry);
  // Declared in the boot folder's own header rather than above, so entries for loading types are
  // changed there and not in this list.
  RegisterLoadingComponents(registry);
  RegisterTexts(registry);
  RegisterEffectsPool(registry);
  RegisterLevelVisuals(registry);
  RegisterBossRecords(registry);
}

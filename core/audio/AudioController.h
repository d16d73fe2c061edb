#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

// The one audio hub, placed in the boot scene and kept for the run: the option volumes and the level
// mix through the mixer's parameters, the endless playlist with its boss-music override, the music
// low-pass inside levels, and the interface sounds. The mixer itself is the engine's one mixer.
class AudioController : public engine::Component {
 public:
  static constexpr std::string_view EFFECTS_VOLUME = "EffectsVolume";
  static constexpr std::string_view MUSIC_VOLUME = "MusicVolume";
  static constexpr std::string_view LEVEL_EFFECTS_VOLUME = "GREffectsVolume";
  static constexpr float MUTED_DB = -80.0f;
  static constexpr float FULL_DB = 0.0f;
  static constexpr float GAME_LOW_PASS_CUTOFF = 1610.0f;
  static constexpr float BOSS_MUSIC_VOLUME = 1.0f;
  static constexpr float PLAYLIST_VOLUME = 0.37f;

  // The live hub, or nothing.
  static AudioController* Instance() { return LiveHub().Get(); }

  engine::Ref<engine::AudioLowPassFilter> lowPassFilter;
  engine::Ref<engine::AudioSource> backgroundMusic;
  engine::Ref<engine::AudioSource> buttonSound;
  engine::Ref<engine::AudioSource> goldBarSound;
  engine::Ref<engine::AudioSource> upgradeSound;
  // Set on the hub by designers; the mixes are made through the parameters below instead.
  std::string menuSnapshot;
  std::string gameSnapshot;
  std::shared_ptr<engine::AudioClip> bossMusic;
  std::vector<std::shared_ptr<engine::AudioClip>> musicClips;
  int currentMusicClipIndex = 0;
  float effectsVolume = FULL_DB;
  float musicVolume = FULL_DB;
  // Empty until the playlist first starts; kept after it is stopped.
  engine::RoutineHandle playlistRoutine;

  void OnCreate() override;
  void OnFirstFrame() override { SetStartingAudioValues(); }

  void SetStartingAudioValues();
  void ToggleEffectsAudio(bool isMuted);
  void ToggleMusicAudio(bool isMuted);
  bool IsMusicMuted() const { return musicVolume == MUTED_DB; }
  bool IsMasterMuted() const { return effectsVolume == MUTED_DB; }
  void MuteInGameSounds(bool mute);
  void SetVolume(std::string_view channelName, float value);

  void PlayBackgroungMusic();
  void StopBackgroungMusic();
  void PlayBossMusic(bool play);

  void TransitionToMenuSnapshoot();
  void TransitionToGameSnapshoot();

  void PlayButtonSound() { PlaySource(buttonSound); }
  void PlayGoldBarCollected() { PlaySource(goldBarSound); }
  void PlayUpgradeSound() { PlaySource(upgradeSound); }

 private:
  static void PlaySource(const engine::Ref<engine::AudioSource>& source);
  void StartPlaylist();
  engine::Routine Playlist();
  bool IsBackgroundMusicPlaying() const;

  static engine::Ref<AudioController>& LiveHub();
};

/*
 * Keeps one audio hub alive across scenes and turns the game's requests into mixer levels and
 * source playback. The sound and music switches store their level in a field and then push it
 * through SetVolume. The playlist is an endless routine that drives the music source clip by clip.
 * Boss music borrows that same source by swapping its clip, and the playlist is started afresh
 * when the boss track is given up.
 */
#include "core/audio/AudioController.h"

#include "core/save/UserPreferences.h"
#include "engine/EngineContext.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {
struct LiveAudioHub {
  engine::Ref<AudioController> hub;
};
}  // namespace

engine::Ref<AudioController>& AudioController::LiveHub() {
  return engine::EngineContext::Current().Table<LiveAudioHub>().hub;
}

void AudioController::OnCreate() {
  // An empty handle or this very object does not count as a rival, so a new hub can take over once
  // the former one is gone.
  if (AudioController* live = Instance(); live && live != this) {
    // A later scene brought its own hub: the first one keeps the music going.
    GetScene().Destroy(&Object());
    return;
  }
  LiveHub() = this;
  GetScene().DontDestroyOnLoad(&Object());
}

void AudioController::SetStartingAudioValues() {
  UserPreferences* preferences = UserPreferences::Instance();
  if (!preferences) return;
  // The record stores "on" while the toggles take "muted", hence the negation: sound = true ends
  // as 0 dB, sound = false as -80 dB.
  ToggleEffectsAudio(!preferences->playerData.sound);
  ToggleMusicAudio(!preferences->playerData.music);
}

void AudioController::ToggleEffectsAudio(bool isMuted) {
  // IsMasterMuted compares this field with MUTED_DB by ==, so it has to hold exactly that constant
  // while muted.
  effectsVolume = isMuted ? MUTED_DB : FULL_DB;
  SetVolume(EFFECTS_VOLUME, effectsVolume);
}

void AudioController::ToggleMusicAudio(bool isMuted) {
  musicVolume = isMuted ? MUTED_DB : FULL_DB;
  SetVolume(MUSIC_VOLUME, musicVolume);
}

void AudioController::MuteInGameSounds(bool mute) {
  // No field remembers this level, so muting the level's sounds does not change what IsMasterMuted
  // or IsMusicMuted report.
  SetVolume(LEVEL_EFFECTS_VOLUME, mute ? MUTED_DB : FULL_DB);
}

void AudioController::SetVolume(std::string_view channelName, float value) {
  if (!engine::AudioMixer::SetFloat(channelName, value))
    engine::Log::Error("the mixer has no volume parameter \"" + std::string(channelName) + "\"");
}

void AudioController::PlayBackgroungMusic() {
  // A held handle means the playlist was started once; a boss level's stop keeps it held.
  if (playlistRoutine) return;
  StartPlaylist();
}

void AudioController::StopBackgroungMusic() {
  if (engine::AudioSource* music = backgroundMusic.Get()) music->Stop();
  // The routine has to end too: it waits for the source to fall silent, so stopping the source
  // alone would make it move on to the next clip.
  StopRoutine(playlistRoutine);
}

void AudioController::PlayBossMusic(bool play) {
  engine::AudioSource* music = backgroundMusic.Get();
  if (!music) return;
  if (play) {
    music->volume = BOSS_MUSIC_VOLUME;
    music->clip = bossMusic;
    music->Play();
    return;
  }
  music->volume = PLAYLIST_VOLUME;
  // Restarts only while the boss clip is still on the source; otherwise a call with false just
  // restores the playlist volume. The check for a null bossMusic keeps an unset boss clip from
  // matching a source without a clip.
  if (bossMusic && music->clip == bossMusic) StartPlaylist();
}

void AudioController::StartPlaylist() {
  // Never two playlists at once: they would take the music source from each other.
  StopRoutine(playlistRoutine);
  playlistRoutine = StartRoutine(Playlist());
}

engine::Routine AudioController::Playlist() {
  for (;;) {
    // Fetched again on each pass, because the source may have gone during the wait below.
    engine::AudioSource* music = backgroundMusic.Get();
    if (!music || musicClips.empty()) {
      engine::Log::Error("the music playlist needs a music source and at least one clip");
      co_return;
    }
    // The % operator keeps the sign of its left side, so the count is added before the second %.
    // With 5 clips, -2 gives -2, then 3, and stays 3; 7 gives 2, then 7, then 2.
    const int count = static_cast<int>(musicClips.size());
    // The index may come from data; it always names one of the clips.
    currentMusicClipIndex = ((currentMusicClipIndex % count) + count) % count;
    music->clip = musicClips[static_cast<std::size_t>(currentMusicClipIndex)];
    music->Play();
    co_await engine::WaitWhile([this] { return IsBackgroundMusicPlaying(); });
    // The count was taken before the wait and may be out of date by now; the next pass wraps the
    // index again with a fresh one.
    currentMusicClipIndex = (currentMusicClipIndex + 1) % count;
  }
}

// A lost source counts as not playing, which ends the playlist's wait and lets its next pass
// report the problem and finish.
bool AudioController::IsBackgroundMusicPlaying() const {
  const engine::AudioSource* music = backgroundMusic.Get();
  return music && music->IsPlaying();
}

void AudioController::TransitionToMenuSnapshoot() {
  if (engine::AudioLowPassFilter* filter = lowPassFilter.Get()) filter->SetEnabled(false);
}

void AudioController::TransitionToGameSnapshoot() {
  engine::AudioLowPassFilter* filter = lowPassFilter.Get();
  if (!filter) return;
  filter->SetEnabled(true);
  filter->SetCutoff(GAME_LOW_PASS_CUTOFF);
}

void AudioController::PlaySource(const engine::Ref<engine::AudioSource>& source) {
  if (engine::AudioSource* s = source.Get()) s->Play();
}

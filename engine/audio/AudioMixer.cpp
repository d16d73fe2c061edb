/*
 * Keeps one fixed tree of volume groups per engine context and turns its decibel levels into
 * linear gain. SetFloat stores a level on the group that exposes the parameter, and GroupGain
 * multiplies the gains from a group up to the root. Nothing is cached, so a new level counts from
 * the next GroupGain call.
 */
#include "engine/audio/AudioMixer.h"

#include <array>
#include <cmath>
#include <set>

#include "engine/EngineContext.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct Group {
  const char* name;
  int parent;  // index, -1 for the root
  const char* parameter;
  float decibels;
};

struct MixerState {
  // Parents are given as positions in this array, so moving an entry means renumbering its
  // children.
  std::array<Group, 4> groups = {{
      {AudioMixer::MASTER, -1, nullptr, 0.0f},
      {AudioMixer::MUSIC, 0, "MusicVolume", 0.0f},
      {AudioMixer::EFFECTS, 0, "EffectsVolume", 0.0f},
      {AudioMixer::LEVEL_EFFECTS, 2, "GREffectsVolume", 0.0f},
  }};
  std::set<std::string, std::less<>> reportedGroups;
};

MixerState& S() {
  return EngineContext::Current().Table<MixerState>();
}

std::array<Group, 4>& Groups() {
  return S().groups;
}

int IndexOf(std::string_view group) {
  auto& groups = Groups();
  if (group.empty()) return 0;
  for (std::size_t i = 0; i < groups.size(); ++i)
    if (group == groups[i].name) return static_cast<int>(i);
  return -1;
}

}  // namespace

float AudioMixer::DecibelToGain(float decibels) {
  // The negated test also turns NaN into silence.
  if (!(decibels > SILENT_DB)) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  for (Group& g : Groups())
    if (g.parameter && parameter == g.parameter) {
      // Infinities and NaN are stored as silence, even positive infinity.
      g.decibels = std::isfinite(decibels) ? decibels : SILENT_DB;
      return true;
    }
  Log::Error("the mixer has no parameter \"" + std::string(parameter) + "\"");
  return false;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) {
  for (const Group& g : Groups())
    if (g.parameter && parameter == g.parameter) {
      decibels = g.decibels;
      return true;
    }
  return false;
}

float AudioMixer::GroupGain(std::string_view group) {
  int index = IndexOf(group);
  if (index < 0) {
    if (S().reportedGroups.insert(std::string(group)).second)
      Log::Error("the mixer has no group \"" + std::string(group) + "\"; it plays as the master group");
    index = 0;
  }
  float gain = 1.0f;
  // With Master and Effects at -20 dB and GREffects at 0 dB, GREffects gets 1 * 0.1 * 0.1 = 0.01.
  for (int i = index; i >= 0; i = Groups()[i].parent) gain *= DecibelToGain(Groups()[i].decibels);
  return gain;
}

}  // namespace engine

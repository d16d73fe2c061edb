/*
 * Loads sounds through SDL_mixer, shares them by resource path and lets templates name them by
 * that path. Loading and building from samples both open the audio device first, because chunks
 * hold data in the device's own format. The cache keeps weak references, so a clip lives only as
 * long as something uses it.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <cstring>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/EngineContext.h"
#include "engine/audio/AudioDevice.h"
#include "engine/data/Resources.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct ClipCache {
  std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> clips;
};

std::map<std::string, std::weak_ptr<AudioClip>, std::less<>>& Cache() {
  return EngineContext::Current().Table<ClipCache>().clips;
}

float LengthOf(const Mix_Chunk* chunk) {
  const int frequency = AudioDevice::Frequency(), channels = AudioDevice::OutputChannels();
  if (!chunk || frequency <= 0 || channels <= 0) return 0.0f;
  int bytes = 2;
  int f = 0;
  Uint16 format = 0;
  int c = 0;
  if (Mix_QuerySpec(&f, &format, &c) != 0) bytes = SDL_AUDIO_BITSIZE(format) / 8;
  // Bytes divided by bytes per second: 176400 bytes at 44100 Hz, two channels and 2 bytes per
  // sample last 1 second.
  return static_cast<float>(chunk->alen) / static_cast<float>(frequency * channels * bytes);
}

}  // namespace

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk)
    : name_(std::move(name)), chunk_(chunk), length_(LengthOf(chunk)) {}

AudioClip::~AudioClip() {
  // Freed chunks stop the channels that play them; after the device closed there is nothing to stop.
  if (chunk_ && AudioDevice::IsOpen()) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
  auto& cache = Cache();
  // An entry whose clip has expired falls through to a fresh load, which overwrites it below.
  if (auto it = cache.find(resourcePath); it != cache.end())
    if (auto clip = it->second.lock()) return clip;
  // Looked up before the device is opened, so a missing file is reported without starting audio.
  auto file = Resources::Find(resourcePath);
  if (!file) {
    Log::Error("audio clip \"" + std::string(resourcePath) + "\" not found");
    return nullptr;
  }
  if (!AudioDevice::Open()) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(file->string().c_str());
  if (!chunk) {
    Log::Error("audio clip \"" + std::string(resourcePath) + "\" could not be read: " + Mix_GetError());
    return nullptr;
  }
  std::string name(resourcePath);
  // The name is the part after the last slash: "Sounds/Click" is named "Click".
  if (auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
  auto clip = std::make_shared<AudioClip>(name, chunk);
  clip->path_ = std::string(resourcePath);
  cache[std::string(resourcePath)] = clip;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, const std::vector<std::int16_t>& mono) {
  if (!AudioDevice::Open() || mono.empty()) return nullptr;
  const int channels = AudioDevice::OutputChannels();
  Uint16 format = 0;
  int frequency = 0, c = 0;
  Mix_QuerySpec(&frequency, &format, &c);
  // Convert from our mono 16-bit samples to whatever the device plays.
  SDL_AudioCVT cvt;
  // The rate is the same on both sides; only sample format and channel count are converted. A
  // negative result means the conversion is not supported.
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, frequency, format, static_cast<Uint8>(channels), frequency) <
      0)
    return nullptr;
  const int bytes = static_cast<int>(mono.size() * sizeof(std::int16_t));
  cvt.len = bytes;
  // SDL converts in place, so the buffer needs room for the largest intermediate size, which is
  // len_mult times the input.
  cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(bytes) * std::max(1, cvt.len_mult)));
  if (!cvt.buf) return nullptr;
  std::memcpy(cvt.buf, mono.data(), static_cast<std::size_t>(bytes));
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    SDL_free(cvt.buf);
    return nullptr;
  }
  // len_cvt is set only by a conversion; otherwise the input length stands.
  const int length = cvt.needed ? cvt.len_cvt : bytes;
  // The chunk points at this buffer without copying it, so the buffer must not be freed once this
  // succeeds.
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(cvt.buf, static_cast<Uint32>(length));
  if (!chunk) {
    SDL_free(cvt.buf);
    return nullptr;
  }
  // The chunk frees its buffer with itself.
  chunk->allocated = 1;
  return std::make_shared<AudioClip>(std::move(name), chunk);
}

// False means the value has the wrong type. Null and a path that is not found both count as read
// and leave the field without a clip.
bool FieldCodec<std::shared_ptr<AudioClip>>::Read(const OrderedJson& j, std::shared_ptr<AudioClip>& v,
                                                  const ReadContext& ctx) {
  if (j.is_null()) {
    v.reset();
    return true;
  }
  if (!j.is_string()) return false;
  const std::string path = j.get<std::string>();
  // Checked here first so that the error carries the template's context rather than Load's plain
  // message.
  if (!Resources::Find(path)) {
    ctx.Error("no audio clip \"" + path + "\"");
    v.reset();
    return true;
  }
  // A clip that is there but cannot be decoded is said by Load; the source stays silent.
  v = AudioClip::Load(path);
  return true;
}

void FieldCodec<std::shared_ptr<AudioClip>>::Write(const std::shared_ptr<AudioClip>& v, OrderedJson& out) {
  // A clip made in code has no path to write, so it is stored as null and reads back as no clip.
  if (!v || v->ResourcePath().empty()) {
    out = nullptr;
  } else {
    out = v->ResourcePath();
  }
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/FieldCodec.h"

struct Mix_Chunk;

namespace engine {

// A decoded sound (WAV or OGG) ready for the mixer.
class AudioClip {
 public:
  AudioClip(std::string name, Mix_Chunk* chunk);  // takes the chunk
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // data/Resources/<path>.wav or .ogg, shared while in use. A missing or unreadable clip logs an error
  // and gives nothing: whatever plays it stays silent.
  static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
  // A clip from 16-bit mono samples at the device's rate (tests, generated tones).
  static std::shared_ptr<AudioClip> FromSamples(std::string name, const std::vector<std::int16_t>& mono);

  const std::string& Name() const { return name_; }
  // The resource path it was loaded from; empty for clips made in code.
  const std::string& ResourcePath() const { return path_; }
  float Length() const { return length_; }  // seconds
  Mix_Chunk* Chunk() const { return chunk_; }

 private:
  std::string name_;
  std::string path_;
  Mix_Chunk* chunk_;
  float length_ = 0.0f;
};

// A clip in a template is its resource path ("Sounds/Click"), loaded when the template is built.
template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
  static bool Read(const OrderedJson& j, std::shared_ptr<AudioClip>& v, const ReadContext& ctx);
  static void Write(const std::shared_ptr<AudioClip>& v, OrderedJson& out);
};

}  // namespace engine

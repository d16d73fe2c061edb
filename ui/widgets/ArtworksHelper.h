#pragma once

#include <string>
#include <string_view>

// Where the world artworks live, by world and kind.
class ArtworksHelper {
 public:
  enum class ArtworkType : int { DEFAULT = 0, BACKGROUND = 1, SKETCH = 2 };

  static constexpr std::string_view ArtworksPath = "WorldsArtworksSprites/Backgrounds/";
  static constexpr std::string_view BackgroundPrefix = "bg_";
  static constexpr std::string_view SketchPrefix = "world_";

  static std::string GetArtworkPath(int world, ArtworkType type);
};

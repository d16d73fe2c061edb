/*
 * Builds an artwork's path: for world 3 the name is "bg_3" for BACKGROUND, "world_3" for SKETCH
 * and plain "3" for DEFAULT.
 */
#include "ui/widgets/ArtworksHelper.h"

std::string ArtworksHelper::GetArtworkPath(int world, ArtworkType type) {
  std::string path(ArtworksPath);
  if (type == ArtworkType::SKETCH) path += SketchPrefix;
  if (type == ArtworkType::BACKGROUND) path += BackgroundPrefix;
  return path + std::to_string(world);
}

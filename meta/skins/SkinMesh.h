#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteMesh.h"

namespace Skins {

// One sprite mesh of a skin atlas, named by its asset (the last part of its path): the look the body
// part of that name takes, and the pieces worn with it (a hat over the head, a cape behind the torso),
// placed in the part's bone space.
struct SkinMesh {
  std::string look;
  std::vector<engine::SpriteMeshPart> under;  // drawn before the part
  std::vector<engine::SpriteMeshPart> over;   // drawn after it

  // "Skins/Blue/Head" -> "Head".
  static std::string_view AssetName(std::string_view path);
};

}  // namespace Skins

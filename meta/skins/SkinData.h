#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/JsonRecord.h"

namespace Skins {

// The sprite meshes that dress a character: resource paths of SkinMesh records.
struct SkinAtlas {
  std::vector<std::string> meshes;
  // The first mesh whose asset name (the last part of its path) is `name`, or nothing.
  const std::string* Find(const std::string& name) const;

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("meshes", self.meshes);
  }
};

// One skin of the list; `isUnlocked` is run-time state, worked out at start from the player record.
class SkinData {
 public:
  std::string name;
  std::string id;
  std::string unlockedIcon;  // sprite paths
  std::string shadowIcon;
  std::string skinAtlas;  // resource path of its SkinAtlas, loaded only while the skin is worn
  int price = 0;
  bool isDefault = false;
  bool isUnlocked = false;  // not stored

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("name", self.name);
    field("id", self.id);
    field("unlockedIcon", self.unlockedIcon);
    field("shadowIcon", self.shadowIcon);
    field("skinAtlas", self.skinAtlas);
    field("price", self.price);
    field("isDefault", self.isDefault);
  }
};

// The designer list of skins (resource "SkinsList"), in the order of the outfits panel.
class SkinsList {
 public:
  std::vector<SkinData> skinsData;

  SkinData* Item(int id);
  int Count() const { return static_cast<int>(skinsData.size()); }
  SkinData* Find(const std::string& skinId);
  bool Exists(const std::string& skinId) { return Find(skinId) != nullptr; }
  SkinData* GetDefault();
  std::vector<SkinData*> GetLockedSkins();
  auto begin() { return skinsData.begin(); }
  auto end() { return skinsData.end(); }

  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("skinsData", self.skinsData);
  }
};

}  // namespace Skins

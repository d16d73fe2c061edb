#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Json.h"
#include "engine/scene/Math.h"

namespace engine {

class GameObject;
class Scene;

// A parsed template file: an object tree
//   {"name", "tag", "layer" (name or number), "active", "transform": {"position", "rotation" (z degrees or
//    Euler), "scale"}, "components": [{"type": "...", "enabled": bool, fields...}], "children": [...]}
// A child may instead be {"template": "Prefabs/Gun", ...keys overriding its root...,
//   "overrides": [{"path": "Barrel", ...keys...}]}: its components merge with the nested ones by type.
// A scene is {"objects": [root objects...]}; its paths start at a root's name.
class Template {
 public:
  Template(std::string name, std::string file, OrderedJson root);
  ~Template();

  // From text, for tools and tests; nothing when the text is not JSON.
  static std::shared_ptr<const Template> Parse(std::string name, std::string file, std::string_view text);

  // The last part of the resource path: the name every instance takes unless the root names itself.
  const std::string& Name() const { return name_; }
  // The file name used in error lines ("Prefabs/Enemy.json").
  const std::string& File() const { return file_; }
  const OrderedJson& Root() const { return *root_; }
  bool IsScene() const;

 private:
  std::string name_;
  std::string file_;
  std::unique_ptr<const OrderedJson> root_;
};

// Builds the whole tree under `parent` (in the parent's scene, else the current one), applies the
// values, resolves in-template references, runs the values-edited hooks, then sends OnCreate and
// OnActivate in tree order before returning. `position` is the instance's world position. Nothing
// when the template cannot be built.
GameObject* Instantiate(const Template& t, GameObject* parent = nullptr);
GameObject* Instantiate(const Template& t, GameObject* parent, Vec3 position);
GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);
GameObject* Instantiate(std::string_view templatePath, GameObject* parent, Vec3 position);
GameObject* Instantiate(Scene& scene, const Template& t, GameObject* parent, const Vec3* position);

// Builds a scene template's roots into `scene`, each finished in order; false when it has no objects.
bool InstantiateScene(Scene& scene, const Template& t);

}  // namespace engine

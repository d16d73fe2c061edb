/*
 * Builds scene objects from JSON templates, including templates nested in templates and scenes
 * with several roots. A TemplateBuilder first creates the whole tree with deferred creation,
 * reading fields and collecting references that cannot be resolved yet. Complete then resolves
 * those references and runs the values-edited hooks, and only afterwards does the caller pass the
 * roots to FinishCreation. Keeping these phases in order means that hooks and creation see a full
 * tree. Bad entries are logged with their place in the file and skipped, so one mistake does not
 * stop the rest of the build.
 */
#include "engine/data/Template.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Project.h"
#include "engine/data/Resources.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Template::Template(std::string name, std::string file, OrderedJson root)
    : name_(std::move(name)),
      file_(std::move(file)),
      root_(std::make_unique<const OrderedJson>(std::move(root))) {}

Template::~Template() = default;

// The key alone decides, whatever its value; BuildScene reports an "objects" that is not a list.
bool Template::IsScene() const {
  return root_->is_object() && root_->contains("objects");
}

// Makes a template from text already in memory, bypassing the resource cache. Returns null, after
// logging, when the text is not JSON.
std::shared_ptr<const Template> Template::Parse(std::string name, std::string file, std::string_view text) {
  auto json = ParseJson(text);
  if (!json) {
    Log::Error(file + ": not valid JSON");
    return nullptr;
  }
  return std::make_shared<const Template>(std::move(name), std::move(file), std::move(*json));
}

namespace {

// A template that names itself, directly or through others, would never end.
constexpr int MAX_NESTING = 16;

// Tells ApplyObject where an entry came from: a new object, the entry that places a nested
// template, or one item of an "overrides" list. This decides which extra keys are accepted and
// whether components merge into existing ones.
enum class EntryKind { Plain, Nested, Override };

bool OneOf(const std::string& key, std::initializer_list<const char*> keys) {
  return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}

// Builds one template's tree with no notices sent; Complete resolves references and runs the
// values-edited hooks, after which the caller finishes creation.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(Scene& scene) : scene_(scene) {}

  // The template's own file and scope start at depth 0. The template's name serves as the root's
  // name if the JSON gives none.
  GameObject* BuildTemplate(const Template& t, GameObject* parent) {
    ObjectScope& scope = scopes_.emplace_back();
    Level level{t.File(), &scope, 0};
    return BuildObject(t.Root(), parent, level, Context(level), t.Name());
  }

  // False when the scene has no list of objects.
  bool BuildScene(const Template& t, std::vector<GameObject*>& roots) {
    ObjectScope& scope = scopes_.emplace_back();
    scope.isScene = true;
    Level level{t.File(), &scope, 0};
    const ReadContext ctx = Context(level);
    // Unknown keys are only reported; the objects are still built.
    for (auto it = t.Root().begin(); it != t.Root().end(); ++it)
      if (it.key() != "objects") ctx.At(it.key()).Error("unknown key \"" + it.key() + "\" in a scene");
    const OrderedJson& objects = t.Root()["objects"];
    if (!objects.is_array()) {
      ctx.At("objects").Error("a scene's objects are a list");
      return false;
    }
    // Entries that could not be built return null and are left out of the roots, so the list may
    // be shorter than the JSON array.
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (GameObject* o = BuildObject(objects[i], nullptr, level, ctx.At("objects").At(i), "GameObject"))
        scope.sceneRoots.push_back(o);
    roots = scope.sceneRoots;
    return true;
  }

  // References are resolved before any hook runs, so a hook can use references to objects built
  // later in the file. The null check skips a component that its reference no longer finds, and an
  // exception from one hook is logged without stopping the others.
  void Complete() {
    pending_.RunAll();
    for (const Ref<Component>& ref : built_) {
      Component* c = ref.Get();
      if (!c) continue;
      const TypeDescription* d = ComponentRegistry::Instance().Describe(*c);
      if (!d || !d->valuesEdited) continue;
      try {
        d->valuesEdited(*c);
      } catch (const std::exception& e) {
        Log::Error("values edited of \"" + c->Object().Name() + "\" threw: " + e.what());
      }
    }
  }

 private:
  // What stays the same while reading one template file: the file name for error lines, the scope
  // for its references, and how many templates enclose it.
  struct Level {
    std::string file;
    ObjectScope* scope;
    int depth;
  };

  ReadContext Context(const Level& level) {
    ReadContext ctx;
    ctx.file = level.file;
    ctx.scope = level.scope;
    ctx.pending = &pending_;
    return ctx;
  }

  // Builds one entry with its components and, through ApplyObject, its children. Returns null,
  // after an error, when the entry cannot be built; an entry with a "template" key goes to
  // BuildNested instead.
  GameObject* BuildObject(const OrderedJson& entry, GameObject* parent, const Level& level,
                          const ReadContext& ctx, const std::string& defaultName) {
    if (!entry.is_object()) {
      ctx.Error("an object entry is a JSON object");
      return nullptr;
    }
    if (entry.contains("template")) return BuildNested(entry, parent, level, ctx);
    std::string name = defaultName;
    // A name of the wrong kind falls back to the default here without a message, because
    // ApplyObject reports it later.
    if (auto it = entry.find("name"); it != entry.end() && it->is_string()) name = it->get<std::string>();
    GameObject* o = scene_.CreateObjectDeferred(std::move(name), parent);
    // Must come before ApplyObject, which builds the children: they claim the root too and the
    // first claim wins, so a child would otherwise become the scope's root.
    ClaimRoot(level, o);
    ApplyObject(entry, *o, level, ctx, EntryKind::Plain);
    return o;
  }

  // A child that is an instance of another template, its root's keys overridden by the entry's.
  GameObject* BuildNested(const OrderedJson& entry, GameObject* parent, const Level& level,
                          const ReadContext& ctx) {
    const OrderedJson& ref = entry["template"];
    if (!ref.is_string()) {
      ctx.At("template").Error("a template reference is a path");
      return nullptr;
    }
    const std::string path = ref.get<std::string>();
    // Depth counts enclosing templates, not parent objects. A template that contains itself is
    // built at depths 0 to 16, and the reference read at depth 16 is refused.
    if (level.depth >= MAX_NESTING) {
      ctx.At("template").Error("templates nested too deeply at \"" + path + "\"");
      return nullptr;
    }
    auto t = Resources::LoadTemplate(path);
    // A scene has a list of objects rather than one root, so it is refused just like a missing
    // template.
    if (!t || t->IsScene()) {
      ctx.At("template").Error("no template \"" + path + "\"");
      return nullptr;
    }
    // The nested file gets its own scope and file name, so its fields are read against its own
    // objects and its errors name that file.
    ObjectScope& scope = scopes_.emplace_back();
    Level nested{t->File(), &scope, level.depth + 1};
    // The nested root may itself be an instance of a further template; the recursion then applies
    // the innermost values first and each outer entry over them.
    GameObject* o = BuildObject(t->Root(), parent, nested, Context(nested), t->Name());
    if (!o) return nullptr;
    // The nested build has already claimed this object for the inner scope. When the entry is also
    // the root of the outer template, the same object becomes the root of both.
    ClaimRoot(level, o);
    // The entry's own keys go first and the overrides after them. An override can therefore reach
    // children the entry just added, and wins when both set the same field.
    ApplyObject(entry, *o, level, ctx, EntryKind::Nested);
    ApplyOverrides(entry, *o, level, ctx);
    return o;
  }

  void ApplyOverrides(const OrderedJson& entry, GameObject& instance, const Level& level,
                      const ReadContext& ctx) {
    auto it = entry.find("overrides");
    if (it == entry.end()) return;
    const ReadContext at = ctx.At("overrides");
    if (!it->is_array()) {
      at.Error("overrides are a list");
      return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
      const OrderedJson& o = (*it)[i];
      const ReadContext oc = at.At(i);
      if (!o.is_object() || !o.contains("path") || !o["path"].is_string()) {
        oc.Error("an override needs a \"path\"");
        continue;
      }
      const std::string path = o["path"].get<std::string>();
      // "." names the instance itself; other paths are looked up from it. Overrides apply in list
      // order, so a later one works on what earlier ones have changed.
      GameObject* target = path == "." ? &instance : instance.FindChild(path);
      if (!target) {
        oc.At("path").Error("no object at \"" + path + "\"");
        continue;
      }
      // Uses the outer level, so references in the override are read against the file that
      // contains it, not the nested template's.
      ApplyObject(o, *target, level, oc, EntryKind::Override);
    }
  }

  // Scene scopes are left out because BuildScene collects their roots in a list instead.
  void ClaimRoot(const Level& level, GameObject* o) {
    if (!level.scope->isScene && !level.scope->root) level.scope->root = o;
  }

  void ApplyObject(const OrderedJson& entry, GameObject& o, const Level& level, const ReadContext& ctx,
                   EntryKind kind) {
    // This pass only reports keys that do not belong and then lets the known ones apply.
    // "overrides" is accepted beside "template", for example, but is an error on a plain object or
    // inside an override.
    for (auto it = entry.begin(); it != entry.end(); ++it) {
      const std::string& key = it.key();
      if (OneOf(key, {"name", "tag", "layer", "active", "transform", "components", "children"})) continue;
      if (kind == EntryKind::Nested && OneOf(key, {"template", "overrides"})) continue;
      if (kind == EntryKind::Override && key == "path") continue;
      ctx.At(key).Error("unknown key \"" + key + "\" of an object");
    }
    auto wrong = [&](const char* key) {
      ctx.At(key).Error(std::string("wrong kind of value for \"") + key + "\"");
    };
    // Fixed order, whatever the file's: an object's own components come before its children's.
    if (auto it = entry.find("name"); it != entry.end()) {
      // A key that is absent or of the wrong kind leaves the object as it is, which is how an
      // instance keeps the values of its template.
      if (it->is_string())
        o.SetName(it->get<std::string>());
      else
        wrong("name");
    }
    if (auto it = entry.find("tag"); it != entry.end()) {
      if (it->is_string())
        o.SetTag(it->get<std::string>());
      else
        wrong("tag");
    }
    if (auto it = entry.find("layer"); it != entry.end()) ApplyLayer(*it, o, ctx.At("layer"));
    if (auto it = entry.find("active"); it != entry.end()) {
      if (it->is_boolean())
        o.SetActive(it->get<bool>());
      else
        wrong("active");
    }
    if (auto it = entry.find("transform"); it != entry.end()) ApplyTransform(*it, o, ctx.At("transform"));
    if (auto it = entry.find("components"); it != entry.end()) {
      if (!it->is_array()) {
        wrong("components");
      } else {
        // Lives for this one entry, so that repeated types pair up in order: on an instance with
        // two components of type A, the entries [A, A] change the first and then the second.
        std::vector<Component*> merged;
        for (std::size_t i = 0; i < it->size(); ++i)
          ApplyComponent((*it)[i], o, ctx.At("components").At(i), kind != EntryKind::Plain, merged);
      }
    }
    if (auto it = entry.find("children"); it != entry.end()) {
      if (!it->is_array()) {
        wrong("children");
      } else {
        // Children are always added and never matched with existing ones by name. Changing a child
        // that came from a nested template takes an override with its path.
        for (std::size_t i = 0; i < it->size(); ++i)
          BuildObject((*it)[i], &o, level, ctx.At("children").At(i), "GameObject");
      }
    }
  }

  // Accepts a layer name or an index. An unknown name has its own error, while other bad values
  // leave -1 or an index outside the range and meet the range check; the object then keeps its
  // layer.
  static void ApplyLayer(const OrderedJson& j, GameObject& o, const ReadContext& ctx) {
    int layer = -1;
    if (j.is_string()) {
      layer = Project::LayerIndex(j.get<std::string>());
      if (layer < 0) {
        ctx.Error("unknown layer \"" + j.get<std::string>() + "\"");
        return;
      }
    } else if (json_detail::IntegerFits<int>(j)) {
      layer = j.get<int>();
    }
    if (layer < 0 || layer >= Project::LAYER_COUNT) {
      ctx.Error("a layer is a name or a number from 0 to 31");
      return;
    }
    o.SetLayer(layer);
  }

  static void ApplyTransform(const OrderedJson& j, GameObject& o, const ReadContext& ctx) {
    if (!j.is_object()) {
      ctx.Error("a transform is an object");
      return;
    }
    Transform& t = o.GetTransform();
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& key = it.key();
      const ReadContext at = ctx.At(key);
      if (key == "position") {
        // Starts from the current position, so a part that ReadVec3 does not set keeps its value.
        Vec3 p = t.LocalPosition();
        if (ReadVec3(*it, p))
          t.SetLocalPosition(p);
        else
          at.Error("a position is [x, y] or [x, y, z]");
      } else if (key == "rotation") {
        // A single number turns about z only: 90 gives {0, 0, 90}, replacing any x and y angles
        // set before.
        Vec3 euler;
        if (it->is_number())
          t.SetLocalEulerAngles({0, 0, it->get<float>()});
        else if (ReadVec3(*it, euler))
          t.SetLocalEulerAngles(euler);
        else
          at.Error("a rotation is z degrees or [x, y, z] Euler degrees");
      } else if (key == "scale") {
        Vec3 s = t.LocalScale();
        // One number scales all three axes, z included: 2 gives {2, 2, 2}.
        if (it->is_number())
          t.SetLocalScale({it->get<float>(), it->get<float>(), it->get<float>()});
        else if (ReadVec3(*it, s))
          t.SetLocalScale(s);
        else
          at.Error("a scale is a number or [x, y, z]");
      } else {
        at.Error("unknown key \"" + key + "\" of a transform");
      }
    }
  }

  // Finds or adds the component, then reads the entry's remaining keys into it. With `merge` set,
  // an existing component of the same type is reused and fields the entry does not mention keep
  // their values. A bad field is reported and the others are still read.
  void ApplyComponent(const OrderedJson& entry, GameObject& o, const ReadContext& ctx, bool merge,
                      std::vector<Component*>& merged) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      ctx.Error("a component entry needs a \"type\"");
      return;
    }
    const std::string type = entry["type"].get<std::string>();
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    const TypeDescription* d = registry.Find(type);
    if (!d) {
      ctx.Error("unknown component type \"" + type + "\"");
      return;
    }
    Component* c = merge ? FindMergeTarget(o, *d, merged) : nullptr;
    if (c) {
      merged.push_back(c);
    } else {
      c = o.AddComponent(d->factory());
      // Only new components are listed. A merged one was listed when it was created, so its hook
      // runs once in Complete, after the overrides have been applied.
      built_.emplace_back(c);
    }
    for (auto it = entry.begin(); it != entry.end(); ++it) {
      const std::string& key = it.key();
      if (key == "type") continue;
      const ReadContext at = ctx.At(key);
      // Handled before the field lookup because it belongs to every component, so a described
      // field called "enabled" would not be reached from here.
      if (key == "enabled") {
        if (it->is_boolean())
          c->SetEnabled(it->get<bool>());
        else
          at.Error("wrong kind of value for \"enabled\"");
        continue;
      }
      const FieldDescription* f = d->fields.Find(key);
      if (!f) {
        at.Error("unknown field \"" + key + "\" of \"" + type + "\"");
      } else if (!f->read(static_cast<void*>(c), *it, at)) {
        at.Error("wrong kind of value for \"" + key + "\" of \"" + type + "\"");
      }
    }
  }

  // The first component of exactly this type not yet overridden by the same entry.
  static Component* FindMergeTarget(GameObject& o, const TypeDescription& d,
                                    const std::vector<Component*>& merged) {
    for (auto& c : o.Components()) {
      if (std::find(merged.begin(), merged.end(), c.get()) != merged.end()) continue;
      // Descriptions are compared by address, which relies on Find and Describe handing out the
      // same object for a type.
      if (ComponentRegistry::Instance().Describe(*c) == &d) return c.get();
    }
    return nullptr;
  }

  Scene& scene_;
  std::deque<ObjectScope> scopes_;  // references keep pointers to these
  PendingResolutions pending_;
  std::vector<Ref<Component>> built_;
};

// A parent decides the scene even when another one is current. Without a parent the result may be
// null, which callers check.
Scene* TargetScene(GameObject* parent) {
  return parent ? &parent->GetScene() : Scene::Current();
}

}  // namespace

// The other overloads end here. Returns null when `t` is a scene or its root cannot be built.
GameObject* Instantiate(Scene& scene, const Template& t, GameObject* parent, const Vec3* position) {
  if (t.IsScene()) {
    Log::Error(t.File() + ": a scene cannot be instantiated as an object");
    return nullptr;
  }
  TemplateBuilder builder(scene);
  GameObject* root = builder.BuildTemplate(t, parent);
  if (!root) return nullptr;
  // Set after the build, so it replaces the position from the template, and before Complete, so
  // the hooks already see the final place.
  if (position) root->GetTransform().SetPosition(*position);
  builder.Complete();
  scene.FinishCreation(root);
  return root;
}

GameObject* Instantiate(const Template& t, GameObject* parent) {
  Scene* scene = TargetScene(parent);
  if (!scene) {
    Log::Error(t.File() + ": no scene to instantiate into");
    return nullptr;
  }
  return Instantiate(*scene, t, parent, nullptr);
}

GameObject* Instantiate(const Template& t, GameObject* parent, Vec3 position) {
  Scene* scene = TargetScene(parent);
  if (!scene) {
    Log::Error(t.File() + ": no scene to instantiate into");
    return nullptr;
  }
  // The pointer refers to this function's own copy, which lasts for the whole call.
  return Instantiate(*scene, t, parent, &position);
}

GameObject* Instantiate(std::string_view templatePath, GameObject* parent) {
  // The shared pointer keeps the template alive during the build, even if its cache entry is
  // dropped meanwhile.
  auto t = Resources::LoadTemplate(templatePath);
  if (!t) {
    Log::Error("no template \"" + std::string(templatePath) + "\"");
    return nullptr;
  }
  return Instantiate(*t, parent);
}

GameObject* Instantiate(std::string_view templatePath, GameObject* parent, Vec3 position) {
  auto t = Resources::LoadTemplate(templatePath);
  if (!t) {
    Log::Error("no template \"" + std::string(templatePath) + "\"");
    return nullptr;
  }
  return Instantiate(*t, parent, position);
}

// A template without "objects" is built as a single root object. For a scene the result is false
// only if "objects" is not a list; an empty list or skipped entries still give true.
bool InstantiateScene(Scene& scene, const Template& t) {
  if (!t.IsScene()) return Instantiate(scene, t, nullptr, nullptr) != nullptr;
  TemplateBuilder builder(scene);
  std::vector<GameObject*> roots;
  const bool built = builder.BuildScene(t, roots);
  // Runs once for all roots before any of them is finished, so references between roots are
  // resolved by the time the first is created.
  builder.Complete();
  for (GameObject* root : roots) scene.FinishCreation(root);
  return built;
}

}  // namespace engine

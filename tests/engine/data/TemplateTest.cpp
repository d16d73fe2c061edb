/*
 * Checks how template JSON becomes live objects: field values, references between objects, nesting
 * with overrides, hook order and error reports. Most tests write files into the temporary data
 * folder, call Instantiate with a path that leaves out ".json", and inspect the tree that comes
 * back. Errors in the data are expected to show up in the captured log with file and place while
 * the rest of the tree still loads. Scenes use the same object format, but are loaded by name and
 * appear after a frame.
 */
#include <gtest/gtest.h>

#include "engine/data/Project.h"
#include "tests/engine/data/DataTestSupport.h"

using namespace engine;
using datatest::Door;
using datatest::Journal;
using datatest::Probe;

namespace {

struct TemplateTest : datatest::DataFixture, ::testing::Test {};

TEST_F(TemplateTest, FieldsOfEveryKindTakeTheirValuesAndAbsentOnesKeepDefaults) {
  data.Write("Notes/Hello.txt", "hello");
  // The JSON mixes the accepted spellings on purpose: a vector as a list or as an object with x, y
  // and z, a colour as hex text, and an enum as a number.
  data.Write("Prefabs/Probe.json", R"({
    "components": [{"type": "Probe", "flag": true, "count": -7, "speed": 4.5, "label": "x",
      "direction": [1, -2], "offset": {"x": 1, "y": 2, "z": 3}, "tint": "#FF000080", "mode": 2,
      "weights": [0.5, 2], "names": ["a", "b"], "stats": {"damage": 9, "levels": [1, 2, 3]},
      "note": "Notes/Hello"}]
  })");
  GameObject* o = Instantiate("Prefabs/Probe");
  ASSERT_NE(o, nullptr);
  Probe* p = o->GetComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->count, -7);
  EXPECT_FLOAT_EQ(p->speed, 4.5f);
  EXPECT_DOUBLE_EQ(p->precise, 0.25);  // absent: the constructor's value
  EXPECT_EQ(p->label, "x");
  EXPECT_EQ(p->direction, Vec2(1, -2));
  EXPECT_EQ(p->offset, Vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(p->tint.r, 1.0f);
  EXPECT_FLOAT_EQ(p->tint.g, 0.0f);
  // The last two hex digits are alpha: 80 is 128 out of 255.
  EXPECT_NEAR(p->tint.a, 128.0f / 255.0f, 1e-6);
  EXPECT_EQ(p->mode, datatest::Mode::Frantic);
  EXPECT_EQ(p->weights, (std::vector<float>{0.5f, 2.0f}));
  EXPECT_EQ(p->names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(p->stats.damage, 9);
  // The nested record names only damage and levels, so range keeps its own default.
  EXPECT_FLOAT_EQ(p->stats.range, 2.5f);
  EXPECT_EQ(p->stats.levels, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(p->note.Path(), "Notes/Hello");
  // The field stores just the path; the text is fetched by Get.
  ASSERT_NE(p->note.Get(), nullptr);
  EXPECT_EQ(*p->note.Get(), "hello");
  EXPECT_EQ(log.Errors(), 0);
}

TEST_F(TemplateTest, ObjectAndComponentPathsResolveFromTheTemplateRoot) {
  // Paths are written from the template root, even on a component deep in the tree. A component
  // reference may be a plain path, with the type taken from the field, or an object giving both
  // path and type.
  data.Write("Prefabs/Rig.json", R"({
    "components": [{"type": "Probe", "target": "Body/Arm", "targets": [".", "Body", null],
                    "peer": {"path": "Body/Arm", "type": "Probe"}, "door": "Body"}],
    "children": [{"name": "Body", "components": [{"type": "Door"}],
                  "children": [{"name": "Arm", "components": [{"type": "Probe", "peer": "."}]}]}]
  })");
  GameObject* root = Instantiate("Prefabs/Rig");
  ASSERT_NE(root, nullptr);
  GameObject* body = root->FindChild("Body");
  GameObject* arm = root->FindChild("Body/Arm");
  ASSERT_NE(arm, nullptr);
  Probe* p = root->GetComponent<Probe>();
  EXPECT_EQ(p->target.Get(), arm);
  ASSERT_EQ(p->targets.size(), 3u);
  EXPECT_EQ(p->targets[0].Get(), root);
  EXPECT_EQ(p->targets[1].Get(), body);
  // A null entry keeps its place in the list as an empty reference, which is why the size is 3.
  EXPECT_FALSE(p->targets[2]);
  EXPECT_EQ(p->peer.Get(), arm->GetComponent<Probe>());
  EXPECT_EQ(p->door.Get(), body->GetComponent<Door>());
  // The "." was written on Arm but means the template root, so Arm's peer is the root's probe and
  // not its own.
  EXPECT_EQ(arm->GetComponent<Probe>()->peer.Get(), p);
  EXPECT_EQ(log.Errors(), 0);

  // A second instance's paths point into itself.
  GameObject* second = Instantiate("Prefabs/Rig");
  EXPECT_EQ(second->GetComponent<Probe>()->target.Get(), second->FindChild("Body/Arm"));
}

TEST_F(TemplateTest, InstanceTakesTheTemplateNameAndObjectSettings) {
  // Uses the short forms: two numbers for a position leave z at 0, one number for scale applies to
  // all axes, and a layer may be a name or an index.
  data.Write("Prefabs/Crate.json", R"({
    "tag": "Player", "layer": "Enemy",
    "transform": {"position": [1, 2], "rotation": 90, "scale": 2},
    "children": [{"name": "Lid", "layer": 14, "active": false, "components": [{"type": "Probe"}]}]
  })");
  GameObject* parent = scene.CreateObject("Holder");
  parent->GetTransform().SetPosition({10, 0, 0});
  GameObject* o = Instantiate("Prefabs/Crate", parent);
  ASSERT_NE(o, nullptr);
  // The template gives no name, so the instance takes the last part of its path.
  EXPECT_EQ(o->Name(), "Crate");
  EXPECT_EQ(o->Parent(), parent);
  EXPECT_EQ(o->Tag(), "Player");
  EXPECT_EQ(o->Layer(), Project::LayerIndex("Enemy"));
  // The position in the file is relative to the parent, so the holder standing at x 10 does not
  // change it.
  EXPECT_EQ(o->GetTransform().LocalPosition(), Vec3(1, 2, 0));
  EXPECT_NEAR(o->GetTransform().LocalEulerAngles().z, 90.0f, 1e-3);
  EXPECT_EQ(o->GetTransform().LocalScale(), Vec3(2, 2, 2));
  GameObject* lid = o->FindChild("Lid");
  ASSERT_NE(lid, nullptr);
  EXPECT_EQ(lid->Layer(), 14);
  EXPECT_FALSE(lid->ActiveSelf());
  // Inactive: its component waits for the first activation.
  EXPECT_EQ(lid->GetComponent<Probe>()->speedSeenByCreate, -1.0f);
  lid->SetActive(true);
  // OnCreate ran inside SetActive, with no frame needed. 1.5 is the default speed, since the
  // template sets none.
  EXPECT_EQ(lid->GetComponent<Probe>()->speedSeenByCreate, 1.5f);

  // A position passed in is in world space. Under the holder at x 10, the crate needs a local x of
  // -7 to stand at 3.
  GameObject* placed = Instantiate("Prefabs/Crate", parent, Vec3{3, 4, 0});
  EXPECT_NEAR(placed->GetTransform().Position().x, 3.0f, 1e-4);
  EXPECT_NEAR(placed->GetTransform().Position().y, 4.0f, 1e-4);
}

TEST_F(TemplateTest, ValuesEditedAndOnCreateSeeAppliedValuesInTreeOrderBeforeReturning) {
  data.Write("Prefabs/Pair.json", R"({
    "name": "Top", "components": [{"type": "Probe", "speed": 8, "target": "Low"}],
    "children": [{"name": "Low", "components": [{"type": "Probe", "speed": 9}]}]
  })");
  GameObject* top = Instantiate("Prefabs/Pair");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->Name(), "Top");  // the root may name itself
  // Edited runs over the whole tree first; only then does each object get OnCreate followed by
  // OnActivate, parent before child.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Top.Edited", "Low.Edited", "Top.OnCreate", "Top.OnActivate",
                                                 "Low.OnCreate", "Low.OnActivate"}));
  Probe* p = top->GetComponent<Probe>();
  EXPECT_EQ(p->speedSeenByEdited, 8.0f);
  // The target is a child further down the tree, so all objects must exist and references be
  // resolved before the first Edited call.
  EXPECT_TRUE(p->targetSeenByEdited);
  EXPECT_EQ(p->speedSeenByCreate, 8.0f);
  EXPECT_EQ(top->FindChild("Low")->GetComponent<Probe>()->speedSeenByCreate, 9.0f);
}

TEST_F(TemplateTest, NestedTemplateTakesOverridesAndKeepsItsOwnPaths) {
  data.Write("Prefabs/Gun.json", R"({
    "components": [{"type": "Probe", "speed": 2, "target": "Barrel"}],
    "children": [{"name": "Barrel", "components": [{"type": "Probe", "label": "inner"}]}]
  })");
  // Soldier uses Gun twice: once renamed, with changed components and an override for its Barrel,
  // and once just as it is.
  data.Write("Prefabs/Soldier.json", R"({
    "components": [{"type": "Probe", "target": "Hand/Rifle/Barrel"}],
    "children": [{"name": "Hand", "children": [
      {"template": "Prefabs/Gun", "name": "Rifle", "components": [{"type": "Probe", "speed": 5}, {"type": "Door"}],
       "overrides": [{"path": "Barrel", "components": [{"type": "Probe", "label": "outer"}]}]},
      {"template": "Prefabs/Gun"}]}]
  })");
  GameObject* soldier = Instantiate("Prefabs/Soldier");
  ASSERT_NE(soldier, nullptr);
  GameObject* rifle = soldier->FindChild("Hand/Rifle");
  ASSERT_NE(rifle, nullptr);
  EXPECT_EQ(rifle->GetComponents<Probe>().size(), 1u);  // merged, not added
  EXPECT_EQ(rifle->GetComponent<Probe>()->speed, 5.0f);
  // The template has no Door on its root, so this entry adds one, while the Probe entry changed
  // the existing probe.
  EXPECT_NE(rifle->GetComponent<Door>(), nullptr);
  // A path written in Gun.json still starts at the gun's own root, whatever that object is called
  // here.
  EXPECT_EQ(rifle->GetComponent<Probe>()->target.Get(), rifle->FindChild("Barrel"));
  EXPECT_EQ(rifle->FindChild("Barrel")->GetComponent<Probe>()->label, "outer");
  // A path in the outer template can reach into the nested one, using the name given to it there.
  EXPECT_EQ(soldier->GetComponent<Probe>()->target.Get(), rifle->FindChild("Barrel"));
  // Without a name of its own, the second gun is called after its template. Its original values
  // show that the changes to Rifle did not leak into the shared template.
  GameObject* plain = soldier->FindChild("Hand/Gun");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->GetComponent<Probe>()->speed, 2.0f);
  EXPECT_EQ(plain->FindChild("Barrel")->GetComponent<Probe>()->label, "inner");
  EXPECT_EQ(log.Errors(), 0);
}

// The same field read again while templates merge: the later value wins whole, and what the earlier
// read left to resolve never lands in the storage the later read replaced. Override paths start at the
// outer template's root.
TEST_F(TemplateTest, FieldReadTwiceWhileMergingTakesOnlyTheLastValue) {
  // Each case holds the fields of two overrides applied in turn to the same probe, then what must
  // be left of them.
  struct Case {
    const char* name;
    const char* first;
    const char* second;
    std::vector<const char*> targets;  // "" for a null reference
    const char* target;
    // How often each door must have opened after a single raise.
    int doorOpened, backOpened, lidOpened;
  };
  // In the first case the first override binds one call on Door, and the second replaces it with
  // calls on Back, Lid and Back. One raise then opens Back twice, Lid once and Door not at all.
  const Case cases[] = {
      {"the list grows",
       R"("targets": ["Panel/Door"], "target": "Panel/Door",
                            "onFire": [{"target": "Panel/Door", "type": "Door", "op": "Open"}])",
       R"("targets": ["Panel/Back", "Panel/Lid", "Panel/Door"], "target": "Panel/Lid",
          "onFire": [{"target": "Panel/Back", "type": "Door", "op": "Open"},
                     {"target": "Panel/Lid", "type": "Door", "op": "Open"},
                     {"target": "Panel/Back", "type": "Door", "op": "Open"}])",
       {"Back", "Lid", "Door"},
       "Lid",
       0,
       2,
       1},
      {"the list shrinks",
       R"("targets": ["Panel/Door", "Panel/Back", "Panel/Lid"],
                              "onFire": [{"target": "Panel/Door", "type": "Door", "op": "Open"},
                                         {"target": "Panel/Back", "type": "Door", "op": "Open"}])",
       R"("targets": ["Panel/Lid"], "onFire": [{"target": "Panel/Lid", "type": "Door", "op": "Open"}])",
       {"Lid"},
       "",
       0,
       0,
       1},
      {"the later value is null",
       R"("targets": ["Panel/Door"], "target": "Panel/Door",
                                     "onFire": [{"target": "Panel/Door", "type": "Door", "op": "Open"}])",
       R"("targets": [null], "target": null, "onFire": [])",
       {""},
       "",
       0,
       0,
       0},
  };
  // The panel gives targets a value as well, so that field is read three times: here and once for
  // each override.
  data.Write("Prefabs/Panel.json", R"({
    "components": [{"type": "Probe", "targets": ["Back"]}],
    "children": [{"name": "Door", "components": [{"type": "Door"}]},
                 {"name": "Back", "components": [{"type": "Door"}]},
                 {"name": "Lid", "components": [{"type": "Door"}]}]
  })");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a file name of its own, because templates are cached by path and a shared
    // name could bring back the previous case.
    const std::string wallPath = std::string("Prefabs/Wall ") + c.name;
    // Both overrides name the panel's root as ".", but the paths inside their fields begin with
    // "Panel/", since they start at the wall.
    data.Write(wallPath + ".json", std::string(R"({"children": [{"template": "Prefabs/Panel", "overrides": [
        {"path": ".", "components": [{"type": "Probe", )") +
                                       c.first + R"(}]},
        {"path": ".", "components": [{"type": "Probe", )" +
                                       c.second + R"(}]}]}]})");
    GameObject* wall = Instantiate(wallPath);
    ASSERT_NE(wall, nullptr);
    GameObject* panel = wall->FindChild("Panel");
    ASSERT_NE(panel, nullptr);
    Probe* probe = panel->GetComponent<Probe>();
    // Asserted first, as the loop below indexes the probe's list by the expected size.
    ASSERT_EQ(probe->targets.size(), c.targets.size());
    // An expected name that starts with the terminating zero is the empty string and stands for a
    // null reference.
    for (std::size_t i = 0; i < c.targets.size(); ++i)
      EXPECT_EQ(probe->targets[i].Get(), *c.targets[i] ? panel->FindChild(c.targets[i]) : nullptr) << i;
    EXPECT_EQ(probe->target.Get(), *c.target ? panel->FindChild(c.target) : nullptr);
    // A call left over from the first override would show up here as an extra opening.
    probe->onFire.Raise();
    EXPECT_EQ(panel->FindChild("Door")->GetComponent<Door>()->opened, c.doorOpened);
    EXPECT_EQ(panel->FindChild("Back")->GetComponent<Door>()->opened, c.backOpened);
    EXPECT_EQ(panel->FindChild("Lid")->GetComponent<Door>()->opened, c.lidOpened);
    EXPECT_EQ(log.Errors(), 0);
  }
}

TEST_F(TemplateTest, TemplateNamingItselfStopsWithAnError) {
  data.Write("Prefabs/Loop.json", R"({"children": [{"template": "Prefabs/Loop"}]})");
  GameObject* o = Instantiate("Prefabs/Loop");
  // Nesting is cut off at a limit with an error, and the objects built up to there are kept, so
  // the result is not null.
  ASSERT_NE(o, nullptr);
  EXPECT_TRUE(log.Mentions("templates nested too deeply"));
}

// Each broken entry is reported with its file and place; everything else still loads.
TEST_F(TemplateTest, UnknownNamesInDataAreErrorsNamingFileAndPath) {
  // The misspelt words are the input under test; correcting "sped", "Opne" or "Dor" would take
  // away the errors expected below.
  data.Write("Prefabs/Enemy.json", R"({
    "bogus": 1,
    "components": [{"type": "Probe", "sped": 3, "speed": 6, "target": "Nowhere"}],
    "children": [
      {"name": "Ok", "components": [{"type": "Door"}, {"type": "Foo"}, {"type": "Probe", "count": "many"}]},
      {"name": "Wired", "layer": "Lava", "components": [{"type": "Probe", "onFire": [
        {"target": "Ok", "type": "Door", "op": "Opne"},
        {"target": "Ok", "type": "Dor", "op": "Open"},
        {"target": "Ok", "type": "Door", "op": "OpenBy", "arg": "wide"},
        {"target": "Ok", "type": "Door", "op": "Open"}]}]}]
  })");
  GameObject* o = Instantiate("Prefabs/Enemy");
  ASSERT_NE(o, nullptr);
  // The places are JSON pointers counted from 0: /children/1/components/0/onFire/2/arg is the
  // argument of the third call, on the first component of the second child.
  const std::vector<std::string> expected = {
      "Prefabs/Enemy.json: /bogus: unknown key \"bogus\" of an object",
      "Prefabs/Enemy.json: /components/0/sped: unknown field \"sped\" of \"Probe\"",
      "Prefabs/Enemy.json: /children/0/components/1: unknown component type \"Foo\"",
      "Prefabs/Enemy.json: /children/0/components/2/count: wrong kind of value for \"count\" of \"Probe\"",
      "Prefabs/Enemy.json: /children/1/layer: unknown layer \"Lava\"",
      "Prefabs/Enemy.json: /children/1/components/0/onFire/0/op: unknown operation \"Opne\" of \"Door\"",
      "Prefabs/Enemy.json: /children/1/components/0/onFire/1/type: unknown component type \"Dor\"",
      "Prefabs/Enemy.json: /children/1/components/0/onFire/2/arg: argument does not fit \"Door.OpenBy\", "
      "which "
      "takes a float argument",
      "Prefabs/Enemy.json: /components/0/target: no object at \"Nowhere\"",
  };
  for (const std::string& line : expected) EXPECT_TRUE(Logged(line)) << line;
  // The total must match too, so a mistake reported twice or an error about a good entry fails the
  // test.
  EXPECT_EQ(log.Errors(), static_cast<int>(expected.size()));

  // The right spelling next to the unknown field still takes effect.
  EXPECT_EQ(o->GetComponent<Probe>()->speed, 6.0f);
  GameObject* ok = o->FindChild("Ok");
  ASSERT_NE(ok, nullptr);
  EXPECT_NE(ok->GetComponent<Door>(), nullptr);
  // The wrong kind of value was reported and the default of 3 kept.
  EXPECT_EQ(ok->GetComponent<Probe>()->count, 3);
  Probe* wired = o->FindChild("Wired")->GetComponent<Probe>();
  ASSERT_EQ(wired->onFire.PersistentCalls().size(), 1u);  // the good call stays bound
  // Three of the four written calls were rejected, so firing once opens the door once.
  wired->Fire();
  EXPECT_EQ(ok->GetComponent<Door>()->opened, 1);
}

TEST_F(TemplateTest, BrokenOrMissingTemplatesGiveNothing) {
  data.Write("Prefabs/Garbled.json", "{ not json");
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/Missing"), nullptr);
  // A file that cannot be parsed and one that does not exist both give null, and the broken one is
  // named in the log.
  EXPECT_EQ(Instantiate("Prefabs/Garbled"), nullptr);
  EXPECT_TRUE(Logged("Prefabs/Garbled.json: not valid JSON"));
  EXPECT_EQ(Instantiate("Prefabs/Missing"), nullptr);
  // Nothing half-built may be left behind in the scene.
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(TemplateTest, ScenesLoadByNameThroughTheSceneManager) {
  // A scene file lists its top-level objects, and paths in it start at the scene, so Switch can
  // name its neighbour Gate directly.
  data.Write("Scenes/Arena.json", R"({"objects": [
    {"name": "Gate", "components": [{"type": "Door"}]},
    {"name": "Switch", "components": [{"type": "Probe", "target": "Gate", "onFire": [
      {"target": "Gate", "type": "Door", "op": "Open"}]}]}
  ]})");
  std::vector<std::string> announced;
  SceneManager::ActiveSceneChanged().Connect([&](const std::string& n) { announced.push_back(n); });
  SceneManager::LoadScene("Arena");
  // The load is only requested by LoadScene; the new objects are looked for after a frame has run.
  Frames(1);
  EXPECT_EQ(announced, (std::vector<std::string>{"Arena"}));
  GameObject* gate = scene.Find("Gate");
  GameObject* button = scene.Find("Switch");
  ASSERT_NE(gate, nullptr);
  ASSERT_NE(button, nullptr);
  // Resolved across two separate top-level objects, not within one tree.
  EXPECT_EQ(button->GetComponent<Probe>()->target.Get(), gate);
  button->GetComponent<Probe>()->Fire();
  EXPECT_EQ(gate->GetComponent<Door>()->opened, 1);

  SceneManager::LoadScene("NoSuchScene");
  Frames(1);
  EXPECT_TRUE(Logged("scene \"NoSuchScene\" could not be loaded"));
  // A failed load does not bring the previous scene back: its objects are gone as well.
  EXPECT_EQ(scene.Find("Gate"), nullptr);
}

}  // namespace

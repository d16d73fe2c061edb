/*
 * Checks that MakeMaterialCopy makes one private material per component and hands it to the
 * renderers it lists. Objects are built from JSON, then one frame is run, because the copy is made
 * at the first frame and not at build time. After that the tests compare material pointers: equal
 * within a group, different from another group's and from the shared material.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PropsFixture.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/props/MakeMaterialCopy.h"

namespace {

constexpr const char* GROUP = R"({"name": "Group", "components": [
    {"type": "MakeMaterialCopy", "materialInstance": "Materials/Sprite", "targetRenderers": [".", "Part", "Part/Inner"]},
    {"type": "SpriteRenderer", "sprite": "Box"}],
  "children": [{"name": "Part", "components": [{"type": "SpriteRenderer", "sprite": "Box"}],
                "children": [{"name": "Inner", "components": [{"type": "SpriteRenderer", "sprite": "Box"}]}]}]})";
// The same paths as targetRenderers in GROUP; a part added there has to be added here too, or it
// goes unchecked.
const char* const GROUP_PARTS[] = {".", "Part", "Part/Inner"};

class MaterialCopies : public propstest::PropsFixture {
 protected:
  // EXPECT_TRUE does not stop the test, so after a failed parse the caller goes on with a null
  // object.
  engine::GameObject* Build(const char* json) {
    auto t = engine::Template::Parse("Helper", "Prefabs/Helper.json", json);
    EXPECT_TRUE(t);
    return t ? engine::Instantiate(*t) : nullptr;
  }
  // "." stands for the root itself, which FindChild is not asked for. The path must lead to an
  // object with a SpriteRenderer, as neither is checked; the material returned may be empty.
  static std::shared_ptr<engine::Material> MaterialOf(engine::GameObject* root, const std::string& path) {
    engine::GameObject* o = path == "." ? root : root->FindChild(path);
    return o->GetComponent<engine::SpriteRenderer>()->sharedMaterial;
  }
};

// Each group draws all its parts with one copy of its own: a value set through one part shows on the
// whole group and on no other group, nor on the material everything else shares.
TEST_F(MaterialCopies, EachGroupSharesOnePrivateCopyOverAllItsParts) {
  engine::GameObject* first = Build(GROUP);
  engine::GameObject* second = Build(GROUP);
  EXPECT_FALSE(MaterialOf(first, "Part")) << "the copy is made at the first frame";
  Frames(1);

  const auto original = engine::Material::Shared("Materials/Sprite");
  ASSERT_TRUE(original);
  const auto copy = first->GetComponent<MakeMaterialCopy>()->MaterialInstance();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, original);
  EXPECT_NE(copy, second->GetComponent<MakeMaterialCopy>()->MaterialInstance());
  for (const char* part : GROUP_PARTS) {
    SCOPED_TRACE(part);
    EXPECT_EQ(MaterialOf(first, part), copy);
  }

  // Each value is written through one part and read through another, so the checks pass only if
  // the parts hold the same material object and not equal copies.
  MaterialOf(first, "Part/Inner")->SetFloat("_timeOffset", 3.0f);
  MaterialOf(first, "Part")->color = {1, 0, 0, 1};
  EXPECT_FLOAT_EQ(MaterialOf(first, ".")->GetFloat("_timeOffset"), 3.0f);
  EXPECT_EQ(MaterialOf(first, "Part/Inner")->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_FALSE(MaterialOf(second, ".")->HasFloat("_timeOffset"));
  EXPECT_EQ(MaterialOf(second, "Part")->color, engine::Color::White());
  EXPECT_FALSE(original->HasFloat("_timeOffset"));
  EXPECT_EQ(log.Errors(), 0);
}

// A renderer left off the list keeps the material it had; a target gone before the first frame is
// skipped; with nothing to copy the renderers keep theirs and the template is named in the log.
TEST_F(MaterialCopies, OnlyTheListedRenderersChangeAndNothingToCopyIsSaid) {
  engine::GameObject* group = Build(R"({"components": [
      {"type": "MakeMaterialCopy", "materialInstance": "Materials/Sprite", "targetRenderers": ["A", "Gone"]}],
    "children": [{"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "Box"}]},
                 {"name": "Gone", "components": [{"type": "SpriteRenderer", "sprite": "Box"}]},
                 {"name": "Left", "components": [{"type": "SpriteRenderer", "sprite": "Box",
                                                  "sharedMaterial": "Materials/Sprite"}]}]})");
  ASSERT_TRUE(group);
  // Destroyed at once and before the first frame, so the listed target is already gone when the
  // copy is handed out.
  GetScene().DestroyNow(group->FindChild("Gone"));
  // No materialInstance is given here, and the object is named because the log line checked below
  // quotes that name.
  engine::GameObject* empty = Build(R"({"name": "Empty", "components": [
      {"type": "MakeMaterialCopy", "targetRenderers": ["A"]}],
    "children": [{"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "Box"}]}]})");
  Frames(1);

  ASSERT_EQ(group->ChildCount(), 2u);
  EXPECT_TRUE(MaterialOf(group, "A"));
  EXPECT_EQ(MaterialOf(group, "A"), group->GetComponent<MakeMaterialCopy>()->MaterialInstance());
  // "Left" got the shared material from its own JSON, so still finding that one shows the
  // component did not touch it.
  EXPECT_EQ(MaterialOf(group, "Left"), engine::Material::Shared("Materials/Sprite"));
  EXPECT_FALSE(MaterialOf(empty, "A"));
  EXPECT_FALSE(empty->GetComponent<MakeMaterialCopy>()->MaterialInstance());
  EXPECT_TRUE(log.Mentions("MakeMaterialCopy on \"Empty\" has no material to copy"));
}

}  // namespace

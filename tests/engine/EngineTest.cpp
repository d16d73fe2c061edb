/*
 * Checks that the engine's component types can be written in JSON templates: fields, enum numbers,
 * references and bound events. Each test parses a template, instantiates it in the fixture's scene
 * and reads the live components back. Most also require that no error was logged. Where a value
 * alone proves little, the test goes on to run frames, raise events or call an operation by name,
 * to show that the loaded component works.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Template.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Effectors.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CountdownWidget.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/platform/PlatformTestSupport.h"
#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;

namespace {

// The scene base is constructed before log and destroyed after it, so log catches what
// registration and building report but not what the scene says while it is torn down.
struct EngineRegistrationTest : enginetest::SceneFixture, ::testing::Test {
  void SetUp() override { RegisterEngineComponents(ComponentRegistry::Instance()); }

  GameObject* Build(const char* file, const char* json) {
    auto t = Template::Parse("Thing", file, json);
    // A parse failure gives null with no expectation of its own, so callers have to assert on the
    // result.
    return t ? Instantiate(*t) : nullptr;
  }
  engine::test::LogCapture log;
};

// Every field of every engine type reads back what its defaults write: no field is left that data
// cannot carry, and none is read under one shape and written under another.
TEST_F(EngineRegistrationTest, EveryEngineFieldReadsBackItsOwnDefault) {
  auto& registry = ComponentRegistry::Instance();
  // The loop over TypeNames sees only what is registered, so a type that was dropped would go
  // unnoticed there. This list is what catches it.
  const char* expected[] = {"Rigidbody2D",
                            "BoxCollider2D",
                            "CircleCollider2D",
                            "CapsuleCollider2D",
                            "EdgeCollider2D",
                            "PolygonCollider2D",
                            "HingeJoint2D",
                            "DistanceJoint2D",
                            "PointEffector2D",
                            "AreaEffector2D",
                            "RectTransform",
                            "Canvas",
                            "CanvasScaler",
                            "CanvasGroup",
                            "Image",
                            "RawImage",
                            "Text",
                            "Button",
                            "Slider",
                            "ScrollRect",
                            "ScrollSnap",
                            "HorizontalLayoutGroup",
                            "VerticalLayoutGroup",
                            "GridLayoutGroup",
                            "ContentSizeFitter",
                            "RectMask",
                            "CountdownWidget",
                            "AudioSource",
                            "AudioLowPassFilter",
                            "SpriteRenderer",
                            "Camera"};
  for (const char* name : expected) EXPECT_NE(registry.Find(name), nullptr) << name;
  for (const std::string& name : registry.TypeNames()) {
    const TypeDescription* d = registry.Find(name);
    const OrderedJson defaults = d->Defaults();
    // Defaults holds the fields alone; with the type name added it becomes a component entry that
    // a template can read.
    OrderedJson entry = defaults;
    entry["type"] = name;
    // References and events write null or nothing: they have no default to compare.
    GameObject* o = Build("Prefabs/Defaults.json", (R"({"components": [)" + entry.dump() + "]}").c_str());
    ASSERT_NE(o, nullptr) << name;
    // A field that cannot take back its own default shows up as a logged error, not as a null
    // object, so the log is what is checked.
    EXPECT_EQ(log.Errors(), 0) << name << ": " << (log.lines.empty() ? "" : log.lines.back().second);
    // Emptied so that a message printed for the next type is not left over from this one.
    log.lines.clear();
  }
}

TEST_F(EngineRegistrationTest, PhysicsComponentsReadTheirFieldsAndReferencesFromTemplates) {
  // References are paths from the template's root, not from the component that holds them: Leaf
  // names its sibling simply as "Frame". The hinge anchor is local to Leaf, so (1, 1.5) + (-1, 0)
  // puts it at (0, 1.5), the centre of Frame's box.
  GameObject* door = Build("Prefabs/Door.json", R"({
    "children": [
      {"name": "Frame", "components": [
        {"type": "Rigidbody2D", "bodyType": 2},
        {"type": "BoxCollider2D", "size": [0.2, 3], "offset": [0, 1.5],
         "material": {"friction": 0.1, "bounciness": 0.8}}]},
      {"name": "Leaf", "transform": {"position": [1, 1.5]}, "components": [
        {"type": "Rigidbody2D", "mass": 4, "gravityScale": 0.5, "linearDamping": 0.3, "fixedRotation": true,
         "bullet": true},
        {"type": "PolygonCollider2D", "paths": [[[-1, -1.5], [1, -1.5], [1, 1.5]]]},
        {"type": "HingeJoint2D", "connectedBody": "Frame", "anchor": [-1, 0], "useLimits": true,
         "limits": {"min": -90, "max": 45}, "useMotor": true, "motor": {"motorSpeed": 30, "maxMotorTorque": 50}},
        {"type": "DistanceJoint2D", "connectedBody": "Frame", "distance": 2.5, "autoConfigureDistance": false}]},
      {"name": "Fan", "components": [
        {"type": "CircleCollider2D", "radius": 2, "isTrigger": true},
        {"type": "AreaEffector2D", "forceAngle": 90, "forceMagnitude": 12, "colliderMask": 6},
        {"type": "PointEffector2D", "forceMagnitude": -3, "forceMode": 1},
        {"type": "CapsuleCollider2D", "size": [1, 2], "direction": 1, "enabled": false},
        {"type": "EdgeCollider2D", "points": [[0, 0], [1, 0], [2, 1]]}]}
    ]
  })");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(log.Errors(), 0);
  GameObject* frame = door->FindChild("Frame");
  GameObject* leaf = door->FindChild("Leaf");
  GameObject* fan = door->FindChild("Fan");
  auto* frameBody = frame->GetComponent<Rigidbody2D>();
  // Enums are written as numbers, and 2 is Static. Renumbering an enum would change what existing
  // templates mean without any parse error.
  EXPECT_EQ(frameBody->BodyType(), RigidbodyType2D::Static);
  auto* box = frame->GetComponent<BoxCollider2D>();
  EXPECT_EQ(box->Size(), (Vec2{0.2f, 3}));
  EXPECT_EQ(box->Offset(), (Vec2{0, 1.5f}));
  EXPECT_FLOAT_EQ(box->Material().bounciness, 0.8f);
  auto* body = leaf->GetComponent<Rigidbody2D>();
  EXPECT_FLOAT_EQ(body->Mass(), 4.0f);
  EXPECT_FLOAT_EQ(body->GravityScale(), 0.5f);
  EXPECT_TRUE(body->FixedRotation());
  EXPECT_TRUE(body->IsBullet());
  // The field is a list of paths, each a list of points; here one path of three.
  EXPECT_EQ(leaf->GetComponent<PolygonCollider2D>()->Path(0).size(), 3u);
  auto* hinge = leaf->GetComponent<HingeJoint2D>();
  // The data names an object, and the field's type picks the component on it: the joint gets
  // Frame's Rigidbody2D.
  EXPECT_EQ(hinge->ConnectedBody(), frameBody);
  EXPECT_TRUE(hinge->useLimits);
  EXPECT_FLOAT_EQ(hinge->limits.min, -90.0f);
  EXPECT_FLOAT_EQ(hinge->motor.maxMotorTorque, 50.0f);
  auto* rope = leaf->GetComponent<DistanceJoint2D>();
  EXPECT_EQ(rope->ConnectedBody(), frameBody);
  EXPECT_FLOAT_EQ(rope->distance, 2.5f);
  EXPECT_TRUE(fan->GetComponent<CircleCollider2D>()->IsTrigger());
  // A bit mask: 6 is 4 + 2, so bits 1 and 2 are set.
  EXPECT_EQ(fan->GetComponent<AreaEffector2D>()->colliderMask, 6u);
  EXPECT_EQ(fan->GetComponent<PointEffector2D>()->forceMode, EffectorForceMode2D::InverseLinear);
  EXPECT_EQ(fan->GetComponent<CapsuleCollider2D>()->size, (Vec2{1, 2}));
  // Written with "enabled": false, so the collider keeps its size but puts no shapes into the
  // physics world.
  EXPECT_FALSE(fan->GetComponent<CapsuleCollider2D>()->HasShapes());
  EXPECT_EQ(fan->GetComponent<EdgeCollider2D>()->Points().size(), 3u);

  // The joints were made between the two bodies the template named.
  Frames(1, Time::FIXED_DELTA);
  // Looked at after a frame of one FIXED_DELTA, so that physics has had time for a step in which
  // to make the joints.
  EXPECT_TRUE(hinge->HasJoint());
  EXPECT_TRUE(rope->HasJoint());
}

// A bound event reaches physics operations: a button that switches a collider off and a body to static.
TEST_F(EngineRegistrationTest, BoundEventsCallPhysicsOperations) {
  // The arguments have different types: false goes to an operation that takes a bool, and 2 to one
  // that takes an enum, where it means Static. Both must be converted from JSON for the calls to
  // succeed.
  GameObject* root = Build("Prefabs/Trap.json", R"({
    "children": [
      {"name": "Lid", "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]},
      {"name": "Lever", "components": [
        {"type": "RectTransform"},
        {"type": "Button", "onClick": [
          {"target": "Lid", "type": "BoxCollider2D", "op": "SetEnabled", "arg": false},
          {"target": "Lid", "type": "Rigidbody2D", "op": "SetBodyType", "arg": 2}]}]}
    ]
  })");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(log.Errors(), 0);
  GameObject* lid = root->FindChild("Lid");
  // Makes sure there is something to switch off; without it the check after the event could pass
  // on a collider that never had shapes.
  ASSERT_TRUE(lid->GetComponent<BoxCollider2D>()->HasShapes());
  // Raised by hand, so no canvas, pointer or frame is involved, and both operations have run by
  // the time Raise returns.
  root->FindChild("Lever")->GetComponent<Button>()->onClick.Raise();
  EXPECT_FALSE(lid->GetComponent<BoxCollider2D>()->HasShapes());
  EXPECT_EQ(lid->GetComponent<Rigidbody2D>()->BodyType(), RigidbodyType2D::Static);
}

TEST_F(EngineRegistrationTest, InterfaceComponentsReadTheirFieldsAndReferencesFromTemplates) {
  // Timer's onEnd names Resume, which stands later in the list, and Resume's onClick names Timer
  // back. References therefore have to resolve whichever of the two objects comes first. A
  // component may also name its own object, as label and targetGraphic do here.
  GameObject* panel = Build("Panels/Pause.json", R"({
    "components": [
      {"type": "Canvas", "sortingOrder": 7, "overrideSorting": true},
      {"type": "CanvasScaler", "referenceResolution": [720, 1280], "matchWidthOrHeight": 1},
      {"type": "CanvasGroup", "alpha": 0.5, "interactable": false}
    ],
    "children": [
      {"name": "Title", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, -40], "sizeDelta": [-80, 120]},
        {"type": "Text", "text": "Paused", "fontSize": 60, "bold": true, "alignment": 4, "bestFit": true,
         "minSize": 20, "maxSize": 80, "color": "#FF8800", "raycastTarget": false},
        {"type": "ContentSizeFitter", "verticalFit": 1}]},
      {"name": "Timer", "components": [
        {"type": "Text"},
        {"type": "CountdownWidget", "seconds": 3, "realTime": true, "label": "Timer",
         "onEnd": [{"target": "Resume", "type": "Button", "op": "SetEnabled", "arg": false}]}]},
      {"name": "Resume", "components": [
        {"type": "Image", "imageType": 1, "fillMethod": 0, "fillOrigin": 1, "fillAmount": 0.25},
        {"type": "Button", "transition": 0, "targetGraphic": "Resume", "pressedColor": [0.5, 0.5, 0.5],
         "onClick": [{"target": "Timer", "type": "CountdownWidget", "op": "Start"}]}]},
      {"name": "Volume", "components": [
        {"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true, "fillRect": "Volume/Fill",
         "onValueChanged": [{"target": "Title", "type": "Text", "op": "SetEnabled", "arg": false}]}],
       "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "RawImage",
                     "uvRect": {"x": 0.5, "width": 2, "height": 1}}]}]},
      {"name": "List", "components": [
        {"type": "ScrollRect", "content": "List/Rows", "vertical": true, "movementType": 2, "inertia": false},
        {"type": "RectMask"}],
       "children": [{"name": "Rows", "components": [{"type": "RectTransform"},
         {"type": "VerticalLayoutGroup", "spacing": 12, "padding": {"left": 4, "top": 8},
          "childControlWidth": true, "childAlignment": 1}]}]},
      {"name": "Pages", "components": [{"type": "ScrollSnap", "startingPage": 2, "decelerationRate": 6}],
       "children": [{"name": "Strip", "components": [{"type": "HorizontalLayoutGroup", "spacing": 3}]}]},
      {"name": "Grid", "components": [
        {"type": "GridLayoutGroup", "cellSize": [64, 32], "spacing": [2, 4], "constraint": 1,
         "constraintCount": 5}]}
    ]
  })");
  ASSERT_NE(panel, nullptr);
  // The last logged line is printed on failure, since the count alone would not say which of the
  // many fields was refused.
  EXPECT_EQ(log.Errors(), 0) << (log.lines.empty() ? "" : log.lines.back().second);
  EXPECT_EQ(panel->GetComponent<Canvas>()->sortingOrder, 7);
  EXPECT_TRUE(panel->GetComponent<Canvas>()->overrideSorting);
  EXPECT_EQ(panel->GetComponent<CanvasScaler>()->referenceResolution, (Vec2{720, 1280}));
  EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0.5f);
  EXPECT_FALSE(panel->GetComponent<CanvasGroup>()->interactable);

  GameObject* title = panel->FindChild("Title");
  auto* rect = title->GetComponent<RectTransform>();
  EXPECT_EQ(rect->anchorMin, (Vec2{0, 1}));
  EXPECT_EQ(rect->anchorMax, (Vec2{1, 1}));
  EXPECT_EQ(rect->pivot, (Vec2{0.5f, 1}));
  EXPECT_EQ(rect->anchoredPosition, (Vec2{0, -40}));
  EXPECT_EQ(rect->sizeDelta, (Vec2{-80, 120}));
  auto* text = title->GetComponent<Text>();
  EXPECT_EQ(text->text, "Paused");
  // Alignment is written as 4. The same enum is used for childAlignment further down, where 1
  // means UpperCenter.
  EXPECT_EQ(text->alignment, TextAnchor::MiddleCenter);
  EXPECT_TRUE(text->bold && text->bestFit);
  EXPECT_EQ(text->maxSize, 80);
  // Hex colours are read byte by byte: 88 is 136, and 136 / 255 is about 0.533.
  EXPECT_FLOAT_EQ(text->color.g, 0x88 / 255.0f);
  EXPECT_FALSE(text->raycastTarget);
  EXPECT_EQ(title->GetComponent<ContentSizeFitter>()->verticalFit, ContentSizeFitter::FitMode::PreferredSize);

  GameObject* timer = panel->FindChild("Timer");
  auto* countdown = timer->GetComponent<CountdownWidget>();
  EXPECT_EQ(countdown->seconds, 3);
  // The label path leads to the widget's own object, and the Text beside it is picked by the
  // field's type.
  EXPECT_EQ(countdown->label.Get(), timer->GetComponent<Text>());

  GameObject* resume = panel->FindChild("Resume");
  auto* image = resume->GetComponent<Image>();
  // The key in the data is "imageType" because "type" already names the component in its entry.
  EXPECT_EQ(image->type, Image::Type::Filled);
  EXPECT_EQ(image->fillMethod, Image::FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
  auto* button = resume->GetComponent<Button>();
  EXPECT_EQ(button->transition, Button::Transition::None);
  // The object also carries the Button itself; the field's type makes the reference land on the
  // Image.
  EXPECT_EQ(button->targetGraphic.Get(), image);
  // The resume button starts the countdown; its end switches the button off.
  button->onClick.Raise();
  EXPECT_TRUE(countdown->IsRunning());
  // Frames last a sixtieth of a second, so 200 of them are about 3.3 seconds, enough for the
  // countdown of 3 to end and raise onEnd.
  Frames(200);
  EXPECT_FALSE(button->Enabled());

  GameObject* volume = panel->FindChild("Volume");
  auto* slider = volume->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->maxValue, 10.0f);
  EXPECT_TRUE(slider->wholeNumbers);
  // A path may go down several levels, each name separated by a slash.
  EXPECT_EQ(slider->fillRect.Get(), volume->FindChild("Fill")->GetComponent<RectTransform>());
  // The data leaves out y, which stays 0, while the keys that are given are read.
  EXPECT_EQ(volume->FindChild("Fill")->GetComponent<RawImage>()->uvRect, (UiRect{0.5f, 0, 2, 1}));
  // Setting the value from code raises onValueChanged too. The bound operation gets the fixed
  // false from the template, not the slider's 4, and so switches the title's Text off.
  slider->SetValue(4.0f);
  EXPECT_FALSE(text->Enabled());

  GameObject* list = panel->FindChild("List");
  auto* scroll = list->GetComponent<ScrollRect>();
  // The path in the data starts at the panel, "List/Rows", while FindChild on list starts at the
  // list itself.
  EXPECT_EQ(scroll->content.Get(), list->FindChild("Rows")->GetComponent<RectTransform>());
  EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Clamped);
  EXPECT_FALSE(scroll->inertia);
  EXPECT_NE(list->GetComponent<RectMask>(), nullptr);
  auto* rows = list->FindChild("Rows")->GetComponent<VerticalLayoutGroup>();
  EXPECT_FLOAT_EQ(rows->spacing, 12.0f);
  // Only left and top are written for the padding; a nested object may give just some of its
  // members.
  EXPECT_FLOAT_EQ(rows->padding.top, 8.0f);
  EXPECT_TRUE(rows->childControlWidth);
  EXPECT_EQ(rows->childAlignment, TextAnchor::UpperCenter);
  EXPECT_EQ(panel->FindChild("Pages")->GetComponent<ScrollSnap>()->startingPage, 2);
  // FindChild takes a slash path as well, as references in templates do.
  EXPECT_FLOAT_EQ(panel->FindChild("Pages/Strip")->GetComponent<HorizontalLayoutGroup>()->spacing, 3.0f);
  auto* grid = panel->FindChild("Grid")->GetComponent<GridLayoutGroup>();
  EXPECT_EQ(grid->cellSize, (Vec2{64, 32}));
  // With constraint 1 the count of 5 is a number of columns.
  EXPECT_EQ(grid->constraint, GridLayoutGroup::Constraint::FixedColumnCount);
  EXPECT_EQ(grid->constraintCount, 5);
}

TEST_F(EngineRegistrationTest, AudioComponentsReadTheirFieldsFromTemplates) {
  // The filter's "enabled" is not a setting of its own but the component's switch, and is read
  // back through Enabled as it is for the interface types.
  GameObject* speaker = Build("Prefabs/Speaker.json", R"({
    "components": [
      {"type": "AudioSource", "volume": 0.4, "loop": true, "outputGroup": "Music"},
      {"type": "AudioLowPassFilter", "cutoffFrequency": 800, "enabled": false}
    ]
  })");
  ASSERT_NE(speaker, nullptr);
  EXPECT_EQ(log.Errors(), 0);
  auto* source = speaker->GetComponent<AudioSource>();
  EXPECT_FLOAT_EQ(source->volume, 0.4f);
  EXPECT_TRUE(source->loop);
  EXPECT_EQ(source->outputGroup, "Music");
  auto* filter = speaker->GetComponent<AudioLowPassFilter>();
  EXPECT_FLOAT_EQ(filter->cutoffFrequency, 800.0f);
  EXPECT_FALSE(filter->Enabled());
}

// The engine's own components can be written in templates under the names and fields designers use.
TEST_F(EngineRegistrationTest, RenderComponentsReadTheirFieldsFromTemplates) {
  // Parsed here directly rather than through Build, so a parse failure and a failed instantiation
  // show up as separate assertions.
  auto t = Template::Parse("Crate", "Prefabs/Crate.json", R"({
    "components": [
      {"type": "SpriteRenderer", "sprite": "Box", "color": [1, 0, 0, 1], "drawMode": 2, "size": [2, 3],
       "sortingLayerName": "AlwaysTop", "sortingOrder": 4},
      {"type": "ParticleSystem", "bursts": [{"time": 0.5, "count": 3}], "playOnAwake": false}
    ],
    "children": [{"name": "Eye", "components": [{"type": "Camera", "orthographicSize": 8}]}]
  })");
  ASSERT_TRUE(t);
  GameObject* crate = Instantiate(*t);
  ASSERT_NE(crate, nullptr);
  auto* sprite = crate->GetComponent<SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  // The field holds the sprite's name as written, so the test needs no picture called Box.
  EXPECT_EQ(sprite->sprite, "Box");
  EXPECT_EQ(sprite->color, (Color{1, 0, 0, 1}));
  // The number 2 is Tiled; size is set along with it and must be read as its own field, apart from
  // the transform.
  EXPECT_EQ(sprite->drawMode, SpriteDrawMode::Tiled);
  EXPECT_EQ(sprite->size, (Vec2{2, 3}));
  EXPECT_EQ(sprite->sortingLayerName, "AlwaysTop");
  EXPECT_EQ(sprite->sortingOrder, 4);
  auto* particles = crate->GetComponent<ParticleSystem>();
  ASSERT_NE(particles, nullptr);
  // Asserted rather than expected, because the next line indexes into the list.
  ASSERT_EQ(particles->bursts.size(), 1u);
  EXPECT_EQ(particles->bursts[0].count, 3);
  EXPECT_FALSE(particles->playOnAwake);
  // With playOnAwake false the system has not started by itself, so IsPlaying afterwards shows
  // that the call by name reached Play. Call also has to work with no argument given.
  EXPECT_EQ(ComponentRegistry::Instance().Call(*particles, "Play"), ComponentRegistry::CallResult::Called);
  EXPECT_TRUE(particles->IsPlaying());
  EXPECT_FLOAT_EQ(crate->FindChild("Eye")->GetComponent<Camera>()->orthographicSize, 8.0f);
}

}  // namespace

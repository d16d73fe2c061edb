#pragma once

#include <string>

#include "engine/scene/Math.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Button;
class GameObject;
class Image;
class Scene;
class Text;

// Small panels built in code (service stand-ins, and game panels until their templates can hold
// interface elements): a screen-covering root canvas, stretched or placed elements, labelled buttons.
namespace SimplePanel {

// A root canvas with the portrait reference scaler on `object`.
void MakeRootCanvas(GameObject& object, int sortingOrder);
// A child element between anchors (fractions of the parent), with pixel margins inside them.
GameObject* AddElement(GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax);
Image* AddImage(GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Color color);
Text* AddText(GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
              const std::string& text, int fontSize, Color color = Color::White(),
              TextAnchor alignment = TextAnchor::MiddleCenter);
// Gives the image a white rounded box of its own size, so the corners keep their radius.
void Round(Image& image, int radius);
// A rounded button with a centred label (the label is the button object's child "Label").
Button* AddButton(GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                  const std::string& label, Color color);

}  // namespace SimplePanel

}  // namespace engine

/*
 * Builds small interface trees from code. The Add functions create a child under the given parent,
 * place it between anchors and return it for further changes; images and labels are built on
 * AddElement, and a button is a rounded image with a label inside it.
 */
#include "engine/ui/SimplePanel.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprite.h"

namespace engine::SimplePanel {

// An existing canvas is reused and gets the new sorting order, but an existing scaler keeps its
// own settings.
void MakeRootCanvas(GameObject& object, int sortingOrder) {
  Canvas* canvas = object.GetComponent<Canvas>();
  if (!canvas) canvas = object.AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  if (!object.GetComponent<CanvasScaler>()) object.AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
}

GameObject* AddElement(GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax) {
  GameObject* object = parent.GetScene().CreateObject(name, &parent);
  RectTransform& rect = RequireRect(*object);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.anchoredPosition = {};
  // With no offset and no extra size the rectangle is exactly the area between the anchors.
  rect.sizeDelta = {};
  return object;
}

Image* AddImage(GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Color color) {
  Image* image = AddElement(parent, name, anchorMin, anchorMax)->AddComponent<Image>();
  image->color = color;
  return image;
}

Text* AddText(GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
              const std::string& text, int fontSize, Color color, TextAnchor alignment) {
  Text* label = AddElement(parent, name, anchorMin, anchorMax)->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = alignment;
  // A label lying over a button must leave the press to the button.
  label->raycastTarget = false;
  return label;
}

void Round(Image& image, int radius) {
  const Vec2 size = image.Rect().Size();
  // Leaves room for two corners and a pixel between them: radius 28 needs at least 57. The size is
  // read now, so the image must already be placed, and a later resize needs another call.
  const int width = std::max(2 * radius + 1, static_cast<int>(size.x));
  const int height = std::max(2 * radius + 1, static_cast<int>(size.y));
  image.sprite = UiSprite::RoundedBox(width, height, std::min(radius, std::min(width, height) / 2));
}

Button* AddButton(GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                  const std::string& label, Color color) {
  Image* face = AddImage(parent, name, anchorMin, anchorMax, color);
  Round(*face, 28);
  Button* button = face->Object().AddComponent<Button>();
  AddText(face->Object(), "Label", {0.0f, 0.0f}, {1.0f, 1.0f}, label, 48, Color::White());
  return button;
}

}  // namespace engine::SimplePanel

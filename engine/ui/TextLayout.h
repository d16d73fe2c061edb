#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

struct SDL_Surface;

namespace engine {

class UiSprite;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// How a text is set, apart from its colour (a text element takes that from its graphic).
struct TextStyle {
  int fontSize = 14;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool richText = true;
  float lineSpacing = 1.0f;
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
  bool operator==(const TextStyle&) const = default;
};

struct TextSettings : TextStyle {
  Color color = Color::Black();
  bool operator==(const TextSettings&) const = default;
};

// A stretch of text in one style, or one inline sprite.
struct TextSpan {
  std::string text;
  int size = 14;  // canvas units
  bool bold = false;
  bool hasColor = false;
  Color color;
  int sprite = -1;
};

// One word, space or sprite placed in output pixels, y down from the top of the element's box.
struct PlacedText {
  std::string text;
  int pixelSize = 0;
  bool bold = false;
  Color color;
  int sprite = -1;
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
  std::string fontFile;  // the face for the piece's script
};

struct TextLayoutResult {
  std::vector<PlacedText> pieces;
  float width = 0.0f;   // widest line, pixels
  float height = 0.0f;  // all lines, pixels
  int fontSize = 0;     // the size used (best fit picks one)
  bool fits = true;
};

// Tags, wrapping, alignment and best fit for interface texts, measured and drawn with the DejaVu fonts of
// FontCache (the same fonts world text uses), and its faces for the scripts DejaVu lacks; Chinese and
// Japanese lines may break between any two characters.
// Understood tags: <size=N>...</size>, <color=#RRGGBB[AA]>...</color>, <b>...</b>, <sprite index="n">
// (also <sprite=n>); anything else stays as written.
class TextLayout {
 public:
  static std::vector<TextSpan> Parse(std::string_view text, const TextSettings& settings);
  // boxWidth/boxHeight in canvas units; pixelScale = output pixels per unit.
  static TextLayoutResult Layout(std::string_view text, const TextSettings& settings, float boxWidth,
                                 float boxHeight, float pixelScale,
                                 const std::vector<std::shared_ptr<UiSprite>>* sprites = nullptr);
  // The laid-out text drawn onto a surface covering its pieces; `originX/Y` is where the box's top left
  // lies on it. Nothing when there is nothing to draw.
  static SDL_Surface* Render(const TextLayoutResult& layout,
                             const std::vector<std::shared_ptr<UiSprite>>* sprites, int& originX,
                             int& originY);
  static bool FontsAvailable();
};

}  // namespace engine

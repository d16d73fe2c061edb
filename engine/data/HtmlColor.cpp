/*
 * Converts colours between text and float channels. Parsing turns both hex digits and names into
 * one packed 0xRRGGBBAA number, which is then split into channels of 0 to 1. Writing goes the
 * other way but leaves out alpha, so a translucent colour does not survive a round trip.
 */
#include "engine/data/HtmlColor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

struct NamedColor {
  std::string_view name;
  unsigned rgba;
};

constexpr std::array<NamedColor, 22> NAMES = {{
    {"red", 0xff0000ff},       {"cyan", 0x00ffffff},    {"blue", 0x0000ffff},   {"darkblue", 0x0000a0ff},
    {"lightblue", 0xadd8e6ff}, {"purple", 0x800080ff},  {"yellow", 0xffff00ff}, {"lime", 0x00ff00ff},
    {"fuchsia", 0xff00ffff},   {"white", 0xffffffff},   {"silver", 0xc0c0c0ff}, {"grey", 0x808080ff},
    {"black", 0x000000ff},     {"orange", 0xffa500ff},  {"brown", 0xa52a2aff},  {"maroon", 0x800000ff},
    {"green", 0x008000ff},     {"olive", 0x808000ff},   {"navy", 0x000080ff},   {"teal", 0x008080ff},
    {"aqua", 0x00ffffff},      {"magenta", 0xff00ffff},
}};

// 0xffa500ff gives red 255/255, green 165/255, blue 0 and alpha 1.
Color FromRgba(unsigned rgba) {
  auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xffu) / 255.0f; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Sizes are compared first, since std::equal reads b as far as a goes. The casts are needed
// because std::tolower is undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') {
    std::string_view hex = text.substr(1);
    // The short "#RGB" form is rejected. Eight digits just fill 32 bits, so value cannot overflow
    // below.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    unsigned value = 0;
    for (char c : hex) {
      int digit = HexDigit(c);
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    // Without alpha digits the colour is opaque: 0xFFA500 becomes 0xFFA500FF.
    if (hex.size() == 6) value = value << 8 | 0xffu;
    return FromRgba(value);
  }
  for (const NamedColor& named : NAMES)
    if (EqualsIgnoringCase(named.name, text)) return FromRgba(named.rgba);
  return std::nullopt;
}

std::string ToHtmlRgb(const Color& color) {
  // Clamped so that each channel fits two hex digits. 0.5 gives 127.5, which rounds to 128 and is
  // written as 80.
  auto byte = [](float v) {
    if (!(v > 0.0f)) return 0;  // NaN reads as 0 too
    return v >= 1.0f ? 255 : static_cast<int>(std::lround(v * 255.0f));
  };
  // Room for "#", six digits and the terminating null.
  char out[8];
  std::snprintf(out, sizeof out, "#%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
  return out;
}

}  // namespace engine

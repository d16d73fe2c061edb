#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Math.h"

namespace engine {

// "#RRGGBB", "#RRGGBBAA" (hex, either case) or a colour name ("red", "cyan", ...); nothing otherwise.
std::optional<Color> ParseHtmlColor(std::string_view text);
// "#RRGGBB", each channel clamped to 0..1 and rounded to 0..255.
std::string ToHtmlRgb(const Color& color);

}  // namespace engine

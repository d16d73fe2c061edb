#pragma once

#include <string>
#include <string_view>

namespace engine::Utf8 {

// Code points of a UTF-8 text; a malformed byte becomes U+FFFD so a bad text never stops a caller.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace engine::Utf8

#pragma once

#include <string>
#include <string_view>

namespace engine {

// Turns Arabic letters into their contextual presentation forms (isolated, final, initial, medial, and
// the lam-alef ligatures) and puts each line in display order, for a text component that lays out left
// to right only. Numbers keep their reading order.
class ArabicShaper {
 public:
  struct Options {
    bool showTashkeel = true;      // keep the diacritics
    bool useHinduNumbers = false;  // digits as Eastern Arabic digits
    bool rtl = false;              // mixed text: Latin words keep their reading order
  };

  static std::string Fix(std::string_view text, const Options& options);
  // The letter forms only, still in reading order.
  static std::u32string Shape(std::u32string_view text);
};

}  // namespace engine

#include "engine/platform/ArabicShaper.h"

#include <algorithm>
#include <vector>

#include "engine/platform/Utf8.h"

namespace engine {
namespace {

enum Form { ISOLATED = 0, FINAL = 1, INITIAL = 2, MEDIAL = 3 };

// The letters of the Arabic block with presentation forms, in the order of the forms block
// (U+FE80 onwards): how many forms each has (1: isolated only, 2: joins on its right side only,
// 4: joins on both sides).
struct Letter {
  char32_t code;
  int forms;
};
constexpr Letter LETTERS[] = {
    {0x0621, 1}, {0x0622, 2}, {0x0623, 2}, {0x0624, 2}, {0x0625, 2}, {0x0626, 4}, {0x0627, 2}, {0x0628, 4},
    {0x0629, 2}, {0x062A, 4}, {0x062B, 4}, {0x062C, 4}, {0x062D, 4}, {0x062E, 4}, {0x062F, 2}, {0x0630, 2},
    {0x0631, 2}, {0x0632, 2}, {0x0633, 4}, {0x0634, 4}, {0x0635, 4}, {0x0636, 4}, {0x0637, 4}, {0x0638, 4},
    {0x0639, 4}, {0x063A, 4}, {0x0641, 4}, {0x0642, 4}, {0x0643, 4}, {0x0644, 4}, {0x0645, 4}, {0x0646, 4},
    {0x0647, 4}, {0x0648, 2}, {0x0649, 2}, {0x064A, 4},
};
constexpr char32_t FORMS_START = 0xFE80;
constexpr char32_t LAM = 0x0644;
constexpr char32_t TATWEEL = 0x0640;

struct LetterForms {
  char32_t first = 0;  // the isolated form
  int forms = 0;
};

LetterForms FormsOf(char32_t c) {
  char32_t next = FORMS_START;
  for (const Letter& letter : LETTERS) {
    if (letter.code == c) return {next, letter.forms};
    next += static_cast<char32_t>(letter.forms);
  }
  return {};
}

bool IsTashkeel(char32_t c) {
  return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

// Lam followed by one of the alefs: the ligature's isolated form (its final form follows it).
char32_t LamAlef(char32_t alef) {
  switch (alef) {
    case 0x0622:
      return 0xFEF5;
    case 0x0623:
      return 0xFEF7;
    case 0x0625:
      return 0xFEF9;
    case 0x0627:
      return 0xFEFB;
    default:
      return 0;
  }
}

bool JoinsForward(char32_t c) {
  return c == TATWEEL || FormsOf(c).forms == 4;
}

bool IsJoining(char32_t c) {
  return c == TATWEEL || FormsOf(c).forms > 1;
}

bool IsDigit(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669);
}

bool IsRtlCharacter(char32_t c) {
  if (IsDigit(c)) return false;
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool IsStrongLtr(char32_t c) {
  return IsDigit(c) || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0x00C0 && c <= 0x024F);
}

// Reading order to display order: the line reversed, with numbers and (for mixed text) runs of
// left-to-right words and the spaces and marks between them kept as they read.
std::u32string ToDisplayOrder(const std::u32string& line, bool keepLatinWords) {
  auto keeps = [keepLatinWords](char32_t c) { return keepLatinWords ? IsStrongLtr(c) : IsDigit(c); };
  std::u32string reversed(line.rbegin(), line.rend());
  std::size_t i = 0;
  while (i < reversed.size()) {
    if (!keeps(reversed[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    std::size_t lastStrong = i;
    while (end < reversed.size() && !IsRtlCharacter(reversed[end]) &&
           (keepLatinWords || IsDigit(reversed[end]) || reversed[end] == U'.' || reversed[end] == U',')) {
      if (keeps(reversed[end])) lastStrong = end;
      ++end;
    }
    std::reverse(reversed.begin() + static_cast<std::ptrdiff_t>(i),
                 reversed.begin() + static_cast<std::ptrdiff_t>(lastStrong + 1));
    i = lastStrong + 1;
  }
  return reversed;
}

}  // namespace

std::u32string ArabicShaper::Shape(std::u32string_view text) {
  std::u32string out;
  out.reserve(text.size());
  // The letter before and after, skipping diacritics, decides how a letter joins.
  auto neighbour = [&](std::size_t from, int step) -> char32_t {
    for (std::ptrdiff_t k = static_cast<std::ptrdiff_t>(from) + step;
         k >= 0 && k < static_cast<std::ptrdiff_t>(text.size()); k += step) {
      if (!IsTashkeel(text[static_cast<std::size_t>(k)])) return text[static_cast<std::size_t>(k)];
    }
    return 0;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    const LetterForms forms = FormsOf(c);
    if (forms.forms == 0) {
      out.push_back(c);
      continue;
    }
    const char32_t before = neighbour(i, -1);
    const bool joinsBefore = before != 0 && JoinsForward(before) && forms.forms > 1;
    const char32_t after = neighbour(i, +1);
    if (c == LAM && LamAlef(after) != 0) {
      out.push_back(LamAlef(after) + (joinsBefore ? 1 : 0));
      // The alef is part of the ligature; its diacritics stay.
      std::size_t k = i + 1;
      while (k < text.size() && IsTashkeel(text[k])) out.push_back(text[k++]);
      i = k;
      continue;
    }
    const bool joinsAfter = forms.forms == 4 && after != 0 && IsJoining(after);
    int form = ISOLATED;
    if (joinsBefore && joinsAfter) {
      form = MEDIAL;
    } else if (joinsBefore) {
      form = FINAL;
    } else if (joinsAfter) {
      form = INITIAL;
    }
    out.push_back(forms.first + static_cast<char32_t>(std::min(form, forms.forms - 1)));
  }
  return out;
}

std::string ArabicShaper::Fix(std::string_view text, const Options& options) {
  std::u32string source = Utf8::Decode(text);
  if (!options.showTashkeel) std::erase_if(source, IsTashkeel);
  if (options.useHinduNumbers)
    for (char32_t& c : source)
      if (c >= U'0' && c <= U'9') c = 0x0660 + (c - U'0');
  std::u32string shaped = Shape(source);
  std::u32string out;
  std::size_t start = 0;
  while (start <= shaped.size()) {
    const std::size_t end = std::min(shaped.find(U'\n', start), shaped.size());
    out += ToDisplayOrder(shaped.substr(start, end - start), options.rtl);
    if (end == shaped.size()) break;
    out.push_back(U'\n');
    start = end + 1;
  }
  return Utf8::Encode(out);
}

}  // namespace engine

/*
 * Reverses, recapitalises and line-breaks UTF-8 text. The character operations decode to code
 * points and encode again, so a multi-byte character is not split, though a combining mark counts
 * as a character of its own. BreakDisplayOrderLines works on the bytes instead and leaves the
 * measuring of a line to its caller.
 */
#include "services/consent/TextRtlConverter.h"

#include <algorithm>
#include <cwctype>
#include <vector>

#include "engine/platform/Utf8.h"

namespace {

// Gives one part more than there are separators: "a  b" becomes "a", "" and "b", and an empty text
// one empty part. Join with the same separator therefore restores the text exactly.
std::vector<std::u32string> Split(const std::u32string& text, char32_t separator) {
  std::vector<std::u32string> parts(1);
  for (char32_t c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back().push_back(c);
    }
  }
  return parts;
}

std::u32string Join(const std::vector<std::u32string>& parts, char32_t separator) {
  std::u32string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out.push_back(separator);
    out += parts[i];
  }
  return out;
}

char32_t Upper(char32_t c) {
  return static_cast<char32_t>(std::towupper(static_cast<wint_t>(c)));
}

std::u32string Capitalized(std::u32string word) {
  if (!word.empty()) word[0] = Upper(word[0]);
  return word;
}

std::u32string Trimmed(const std::u32string& text) {
  auto isSpace = [](char32_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; };
  auto begin = std::find_if_not(text.begin(), text.end(), isSpace);
  auto end = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
  // For a text of nothing but spaces the forward search stops at the end and the backward one at
  // the beginning, so begin lies past end and no range can be built from them.
  return begin < end ? std::u32string(begin, end) : std::u32string();
}

std::u32string CapitaliseWords(const std::u32string& text, char32_t separator) {
  auto words = Split(text, separator);
  for (auto& word : words) word = Capitalized(word);
  return Join(words, separator);
}

}  // namespace

// Traced on "ab cd": "ba dc", then "cd ab", then "dc ba", the same as Reverse alone gives.
std::string TextRtlConverter::SwitchRTL(std::string_view input) {
  if (input.empty()) return std::string(input);
  return ReverseEachWord(Reverse(ReverseEachWord(input)));
}

std::string TextRtlConverter::Reverse(std::string_view input) {
  std::u32string text = engine::Utf8::Decode(input);
  std::reverse(text.begin(), text.end());
  return engine::Utf8::Encode(text);
}

std::string TextRtlConverter::ReverseEachWord(std::string_view input) {
  auto words = Split(engine::Utf8::Decode(input), U' ');
  for (auto& word : words) std::reverse(word.begin(), word.end());
  return engine::Utf8::Encode(Join(words, U' '));
}

std::string TextRtlConverter::CapitalizedTheFirstLetter(std::string_view input) {
  return engine::Utf8::Encode(Capitalized(Trimmed(engine::Utf8::Decode(input))));
}

std::string TextRtlConverter::BreakToEachWord(std::string_view input) {
  return engine::Utf8::Encode(CapitaliseWords(engine::Utf8::Decode(input), U' '));
}

std::string TextRtlConverter::BreakToEachWord2(std::string_view input) {
  const std::u32string text = engine::Utf8::Decode(input);
  // A hyphen wins over an underscore and an underscore over a space, and only the winner splits:
  // "a-b_c" becomes "A-B_c".
  char32_t separator = U' ';
  if (text.find(U'-') != std::u32string::npos) {
    separator = U'-';
  } else if (text.find(U'_') != std::u32string::npos) {
    separator = U'_';
  }
  return engine::Utf8::Encode(CapitaliseWords(text, separator));
}

std::string TextRtlConverter::ToCamelCase(std::string_view input) {
  return BreakToEachWord2(engine::Utf8::Encode(Capitalized(engine::Utf8::Decode(input))));
}

std::string TextRtlConverter::RemoveCharacters(const std::optional<std::string>& str1,
                                               const std::optional<std::string>& str2) {
  if (!str1 || !str2) return "One or both of the input strings is null";
  if (str1->empty() && str2->empty()) return "Both input strings are empty";
  const std::u32string remove = engine::Utf8::Decode(*str2);
  std::u32string kept = engine::Utf8::Decode(*str1);
  std::erase_if(kept, [&](char32_t c) { return remove.find(c) != std::u32string::npos; });
  return engine::Utf8::Encode(kept);
}

// With room for five characters, "dd cc bb aa" becomes "bb aa" above "dd cc": words are taken from
// the right end, and "cc" opens a new line because "cc bb aa" needs eight.
std::string TextRtlConverter::BreakDisplayOrderLines(std::string_view text,
                                                     const std::function<bool(const std::string&)>& fits) {
  std::string out;
  bool first = true;
  auto emit = [&out, &first](const std::string& line) {
    // A flag rather than a test for empty output: a text that opens with a line break emits an
    // empty first line, whose break must still be written.
    if (!first) out += '\n';
    out += line;
    first = false;
  };
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    const std::string_view paragraph =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    std::vector<std::string_view> words;
    for (std::size_t at = 0;;) {
      const std::size_t space = paragraph.find(' ', at);
      words.push_back(paragraph.substr(at, space == std::string_view::npos ? space : space - at));
      if (space == std::string_view::npos) break;
      at = space + 1;
    }
    std::string line;
    bool started = false;
    for (std::size_t k = words.size(); k-- > 0;) {
      std::string candidate = started ? std::string(words[k]) + ' ' + line : std::string(words[k]);
      // The first word of a line is not measured, so one too wide by itself is still placed and
      // the loop moves on. The flag stands in for a test of an empty line because the empty word
      // after a trailing space counts too.
      if (started && !fits(candidate)) {
        emit(line);
        candidate = std::string(words[k]);
      }
      line = std::move(candidate);
      started = true;
    }
    emit(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

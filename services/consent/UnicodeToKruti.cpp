/*
 * Rewrites Unicode Devanagari into the character codes of a legacy Hindi font. Convert first
 * settles what depends on neighbouring characters: paired quotes, nukta letters, the short-i sign
 * and the reph. It then runs the table's rows over the whole text in order, so in between the text
 * mixes finished codes with Unicode still to be converted. The "f" and "Z" put in by the early
 * steps pass through, as no row takes them as input.
 */
#include "services/consent/UnicodeToKruti.h"

#include "engine/platform/Utf8.h"

namespace {

using engine::Utf8::Decode;
using engine::Utf8::Encode;

constexpr char32_t HALANT = 0x094D;
constexpr char32_t NUKTA = 0x093C;
constexpr char32_t SIGN_I = 0x093F;
constexpr char32_t RA = 0x0930;

// The search resumes behind the inserted text, so a replacement is not scanned again within this
// pass. An empty find would match everywhere and never end, hence the early return.
void ReplaceAll(std::u32string& text, const std::u32string& find, const std::u32string& replace) {
  if (find.empty()) return;
  for (std::size_t at = text.find(find); at != std::u32string::npos;
       at = text.find(find, at + replace.size()))
    text.replace(at, find.size(), replace);
}

void ReplaceFirst(std::u32string& text, const std::u32string& find, const std::u32string& replace) {
  const std::size_t at = text.find(find);
  if (at != std::u32string::npos) text.replace(at, find.size(), replace);
}

// Paired ASCII quotes become the font's opening and closing quotes.
void ConvertQuotes(std::u32string& text, char32_t quote, const std::u32string& first,
                   const std::u32string& second) {
  const std::u32string find(1, quote);
  // Each round turns one quote into the first form and the next into the second; with an odd count
  // the last one gets the first form. Three single quotes give ^, *, ^.
  while (text.find(quote) != std::u32string::npos) {
    ReplaceFirst(text, find, first);
    ReplaceFirst(text, find, second);
  }
}

// MoveShortI looks at the single character before the sign, so a separate nukta there would get
// the "f" between itself and its consonant.
void ComposeNuktaLetters(std::u32string& text) {
  static const std::pair<char32_t, char32_t> LETTERS[] = {
      {0x0915, 0x0958}, {0x0916, 0x0959}, {0x0917, 0x095A}, {0x091C, 0x095B}, {0x0921, 0x095C},
      {0x0922, 0x095D}, {0x0928, 0x0929}, {0x092B, 0x095E}, {0x092F, 0x095F}, {0x0930, 0x0931},
  };
  for (const auto& [consonant, composed] : LETTERS)
    ReplaceAll(text, std::u32string{consonant, NUKTA}, std::u32string(1, composed));
}

// The short-i sign is drawn before its consonant (cluster) in this encoding.
void MoveShortI(std::u32string& text) {
  std::size_t position = text.find(SIGN_I);
  while (position != std::u32string::npos) {
    if (position == 0) {
      position = text.find(SIGN_I, 1);
      continue;
    }
    const char32_t left = text[position - 1];
    // Two characters replace two, so the indexes stay valid and the "f" now stands at position -
    // 1.
    ReplaceAll(text, std::u32string{left, SIGN_I}, std::u32string{U'f', left});
    std::size_t at = position - 1;
    // Carries the "f" to the front of a cluster, one consonant and halant at a time. For स,
    // halant, थ, short i: the swap above gives स, halant, f, थ with at = 2, and this loop gives f,
    // स, halant, थ with at = 0. The bound keeps at - 2 from going below zero.
    while (at >= 2 && text[at - 1] == HALANT) {
      const char32_t consonant = text[at - 2];
      ReplaceAll(text, std::u32string{consonant, HALANT, U'f'}, std::u32string{U'f', consonant, HALANT});
      at -= 2;
    }
    position = text.find(SIGN_I, at + 1);
  }
}

// A reph (RA + halant) is drawn after the syllable it sits on, as "Z".
void MoveReph(std::u32string& text) {
  static const std::u32string MATRAS =
      U"\u093E\u093F\u0940\u0941\u0942\u0943\u0947\u0948\u094B\u094C\u0902:\u0901\u0945";
  const std::u32string reph{RA, HALANT};
  // Padding, so that a character follows the reph even when it ends the text; two characters are
  // cut off again before returning.
  text += U"  ";
  // Each round consumes a reph; the cap only guards against texts that rebuild one.
  std::size_t rounds = text.size();
  std::size_t position = text.find(reph);
  while (position != std::u32string::npos && position > 0 && rounds-- > 0) {
    std::size_t last = position + 2;
    while (last + 1 < text.size() && MATRAS.find(text[last + 1]) != std::u32string::npos) ++last;
    // The consonant after the reph with the signs behind it. For क, RA, halant, म: position 1,
    // last 3, length 1, giving क, म, Z; a vowel sign after म would raise last to 4 and stand
    // before the Z.
    const std::u32string syllable = text.substr(position + 2, last - position - 1);
    ReplaceAll(text, reph + syllable, syllable + U"Z");
    position = text.find(reph);
  }
  text.resize(text.size() - 2);
}

}  // namespace

// Row order is part of the meaning. Longer sequences precede their parts: क्ष becomes "{k" only
// because its row comes before the one for क्. Rows that read ASCII precede those that write the
// same character: ग gives "x" after the row that turns a typed "x" into "Û" has run.
const std::vector<std::pair<std::string, std::string>>& UnicodeToKruti::Table() {
  static const std::vector<std::pair<std::string, std::string>> rows = {
      {"‘", "^"},   {"’", "*"},   {"“", "Þ"},   {"”", "ß"},   {"(", "¼"},    {")", "½"},   {"{", "¿"},
      {"}", "À"},   {"=", "¾"},   {"।", "A"},   {"?", "\\"},  {"-", "&"},    {"µ", "&"},   {"॰", "Œ"},
      {",", "]"},   {".", "-"},   {"् ", "~ "},  {"०", "å"},   {"१", "ƒ"},    {"२", "„"},   {"३", "…"},
      {"४", "†"},   {"५", "‡"},   {"६", "ˆ"},   {"७", "‰"},   {"८", "Š"},    {"९", "‹"},   {"x", "Û"},
      {"फ़्", "¶"},   {"क़", "d"},   {"ख़", "[k"},  {"ग़", "x"},   {"ज़्", "T"},    {"ज़", "t"},   {"ड़", "M+"},
      {"ढ़", "<+"},  {"फ़", "Q"},   {"य़", ";"},   {"ऱ", "j"},   {"ऩ", "u"},    {"त्त्", "Ù"},  {"त्त", "Ùk"},
      {"क्त", "Dr"}, {"दृ", "–"},   {"कृ", "—"},   {"ह्न", "à"},  {"ह्य", "á"},   {"हृ", "â"},   {"ह्म", "ã"},
      {"ह्र", "ºz"}, {"ह्", "º"},   {"द्द", "í"},  {"क्ष्", "{"},  {"क्ष", "{k"},  {"त्र्", "«"},  {"त्र", "="},
      {"ज्ञ", "K"},  {"छ्य", "Nî"}, {"ट्य", "Vî"}, {"ठ्य", "Bî"}, {"ड्य", "Mî"},  {"ढ्य", "<î"}, {"द्य", "|"},
      {"द्व", "}"},  {"श्र", "J"},  {"ट्र", "Vª"}, {"ड्र", "Mª"}, {"ढ्र", "<ªª"}, {"छ्र", "Nª"}, {"क्र", "Ø"},
      {"फ्र", "Ý"},  {"द्र", "æ"},  {"प्र", "ç"},  {"ग्र", "xz"}, {"रु", "#"},    {"रू", ":"},   {"्र", "z"},
      {"ओ", "vks"}, {"औ", "vkS"}, {"आ", "vk"},  {"अ", "v"},   {"ई", "bZ"},   {"इ", "b"},   {"उ", "m"},
      {"ऊ", "Å"},   {"ऐ", ",s"},  {"ए", ","},   {"ऋ", "_"},   {"क्", "D"},    {"क", "d"},   {"ख्", "["},
      {"ख", "[k"},  {"ग्", "X"},   {"ग", "x"},   {"घ्", "?"},   {"घ", "?k"},   {"ङ", "³"},   {"चै", "pkS"},
      {"च्", "P"},   {"च", "p"},   {"छ", "N"},   {"ज्", "T"},   {"ज", "t"},    {"झ्", "÷"},   {"झ", ">"},
      {"ञ", "¥"},   {"ट्ट", "ê"},  {"ट्ठ", "ë"},  {"ट", "V"},   {"ठ", "B"},    {"ड्ड", "ì"},  {"ड्ढ", "ï"},
      {"ड", "M"},   {"ढ", "<"},   {"ण्", "."},   {"ण", ".k"},  {"त्", "R"},    {"त", "r"},   {"थ्", "F"},
      {"थ", "Fk"},  {"द्ध", ")"},  {"द", "n"},   {"ध्", "/"},   {"ध", "/k"},   {"न्", "U"},   {"न", "u"},
      {"प्", "I"},   {"प", "i"},   {"फ्", "¶"},   {"फ", "Q"},   {"ब्", "C"},    {"ब", "c"},   {"भ्", "H"},
      {"भ", "Hk"},  {"म्", "E"},   {"म", "e"},   {"य्", "¸"},   {"य", ";"},    {"र", "j"},   {"ल्", "Y"},
      {"ल", "y"},   {"ळ", "G"},   {"व्", "O"},   {"व", "o"},   {"श्", "'"},    {"श", "'k"},  {"ष्", "\""},
      {"ष", "\"k"}, {"स्", "L"},   {"स", "l"},   {"ह", "g"},   {"ऑ", "v‚"},   {"ॉ", "‚"},   {"ो", "ks"},
      {"ौ", "kS"},  {"ा", "k"},   {"ी", "h"},   {"ु", "q"},    {"ू", "w"},     {"ृ", "`"},    {"े", "s"},
      {"ै", "S"},    {"ं", "a"},    {"ँ", "¡"},    {"ः", "%"},   {"ॅ", "W"},     {"ऽ", "·"},   {"् ", "~ "},
      {"्", "~"},
  };
  return rows;
}

std::string UnicodeToKruti::ReplaceFirstOccurrence(std::string_view source, std::string_view find,
                                                   std::string_view replace) {
  std::string out(source);
  const std::size_t at = find.empty() ? std::string::npos : out.find(find);
  if (at != std::string::npos) out.replace(at, find.size(), replace);
  return out;
}

// Must run once per text: a second run would read the codes as typed characters, as when the "x"
// made from ग becomes "Û".
std::string UnicodeToKruti::Convert(std::string_view unicode_substring) {
  std::u32string text = Decode(unicode_substring);
  ConvertQuotes(text, U'\'', U"^", U"*");
  ConvertQuotes(text, U'"', U"\u00DF", U"\u00DE");
  ComposeNuktaLetters(text);
  MoveShortI(text);
  MoveReph(text);
  for (const auto& [unicode, kruti] : Table()) {
    const std::u32string find = Decode(unicode);
    const std::u32string replace = Decode(kruti);
    // A row whose output held its own input would never finish; such a row is replaced in one pass.
    const bool repeatable = replace.find(find) == std::u32string::npos;
    // A replacement can form a new match with the text before it, behind the point where the pass
    // resumes, so the row repeats until none is left.
    do {
      ReplaceAll(text, find, replace);
    } while (repeatable && text.find(find) != std::u32string::npos);
  }
  return Encode(text);
}

/*
 * Turns tagged text into placed pieces and paints them onto a surface. Parse cuts the text into
 * styled spans, Measure cuts those into words, spaces, breaks and sprites, BreakLines gathers them
 * into lines and Arrange gives them positions; LayoutAt runs this chain for one font size, and
 * Layout calls it once or searches for the largest size that fits. Measure applies the pixel scale
 * and LayoutAt scales the box to match, so everything after that is in output pixels. Render needs
 * the same sprite list the layout was made with, since pieces hold only indices into it.
 */
#include "engine/ui/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/data/HtmlColor.h"
#include "engine/platform/Utf8.h"
#include "engine/render/FontCache.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/UiSprite.h"

namespace engine {
namespace {

// These caps keep a large size tag or scale from asking for a huge font or surface. Text beyond
// the surface cap is cut off.
constexpr int MAX_PIXEL_SIZE = 512;
constexpr int MAX_SURFACE_SIDE = 4096;

// Fonts come from the one cache the world's text uses too.
TTF_Font* FontAt(bool bold, int pixelSize, FontScript script = FontScript::Game) {
  // Null when no file covers the script; callers then fall back to sizes worked out from the pixel
  // size.
  const std::string& file = FontCache::ScriptFontFile(script, bold);
  if (file.empty()) return nullptr;
  return FontCache::Font(std::clamp(pixelSize, 1, MAX_PIXEL_SIZE), file);
}

// Joiners and combining marks outside the scripts' own blocks belong to the letter before them.
bool Attaches(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
}

// Punctuation that never opens a line of Chinese or Japanese text.
bool ClosesCjk(char32_t c) {
  return std::u32string_view(
             U"\u3001\u3002\u300B\u300D\u300F\u3011\uFF01\uFF09\uFF0C\uFF0E\uFF1A"
             U"\uFF1B\uFF1F")
             .find(c) != std::u32string_view::npos;
}

struct ScriptRun {
  std::string text;
  FontScript script;
  bool breakBefore;  // a line may end before it although no space comes between
};

// A word cut where the face that draws it changes; Chinese and Japanese characters each stand alone,
// since those scripts may break a line between any two of them.
std::vector<ScriptRun> ScriptRuns(std::string_view word) {
  std::vector<ScriptRun> runs;
  for (char32_t c : Utf8::Decode(word)) {
    const FontScript script = FontCache::ScriptOf(c);
    // An attached mark joins the run before it whatever its script, and is drawn with that run's
    // face. Two Latin letters followed by two Chinese characters make three runs, the last two
    // with breakBefore set.
    const bool joins =
        !runs.empty() &&
        (Attaches(c) || (runs.back().script == script && (script != FontScript::Cjk || ClosesCjk(c))));
    // The first run of a word has no break before it, so a word that continues from the previous
    // span stays joined to it. A closing mark that needs its own run gets no break either.
    if (!joins) runs.push_back({"", script, script == FontScript::Cjk && !runs.empty() && !ClosesCjk(c)});
    runs.back().text += Utf8::Encode(std::u32string(1, c));
  }
  return runs;
}

// "#RRGGBB[AA]", the '#' optional; colour names are not tags here.
bool ParseHexColor(std::string_view hex, Color& out) {
  if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
  // The '#' is taken off and put back so that both spellings reach the parser alike. On failure
  // out stays as it was.
  auto parsed = ParseHtmlColor("#" + std::string(hex));
  if (!parsed) return false;
  out = *parsed;
  return true;
}

bool ParseInt(std::string_view s, int& out) {
  while (!s.empty() && (s.front() == '"' || s.front() == ' ')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == '"' || s.back() == ' ')) s.remove_suffix(1);
  // Six digits at most keep the sum below a million, so it cannot overflow. Signs are refused, so
  // a result is never negative, and out is written only on success.
  if (s.empty() || s.size() > 6) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

// One level of Parse's tag stack. It is a full copy of the level below with one change, so popping
// it restores everything at once.
struct Style {
  int size;
  bool bold;
  bool hasColor;
  Color color;
};

// A word, a run of spaces, a line break or a sprite, measured.
struct Item {
  enum class Kind { Word, Space, Break, Sprite } kind;
  PlacedText piece;
  // Distance from the piece's top to the baseline, by which Arrange lines up pieces of different
  // sizes.
  float ascent = 0.0f;
  float lineSkip = 0.0f;
  bool breakBefore = false;
};

struct Line {
  std::vector<Item> items;
  float width = 0.0f;
};

// Width without the spaces at the end, so they neither shift aligned text nor make a line count as
// too wide.
float TrimmedWidth(const Line& line) {
  float w = line.width;
  for (auto it = line.items.rbegin(); it != line.items.rend() && it->kind == Item::Kind::Space; ++it)
    w -= it->piece.width;
  return w;
}

void MeasureText(Item& item, TTF_Font* font, int px) {
  int w = 0, h = 0;
  // A tab is measured as one space. Spaces are never drawn, so only their width matters.
  std::string measured = item.piece.text;
  for (char& c : measured)
    if (c == '\t') c = ' ';
  if (font) TTF_SizeUTF8(font, measured.c_str(), &w, &h);
  item.piece.width = static_cast<float>(w);
  // Without a font the width is 0 and the height the pixel size, while ascent and line skip keep
  // what Measure put there.
  item.piece.height = font ? static_cast<float>(TTF_FontHeight(font)) : px;
  if (font) {
    item.ascent = static_cast<float>(TTF_FontAscent(font));
    item.lineSkip = static_cast<float>(TTF_FontLineSkip(font));
  }
}

std::vector<Item> Measure(const std::vector<TextSpan>& spans, float scale,
                          const std::vector<std::shared_ptr<UiSprite>>* sprites) {
  std::vector<Item> items;
  for (const TextSpan& span : spans) {
    const int px = std::clamp(static_cast<int>(std::lround(span.size * scale)), 1, MAX_PIXEL_SIZE);
    // The span's own face gives the metrics for spaces and sprites; each word run replaces them
    // with those of its script's face.
    TTF_Font* font = FontAt(span.bold, px);
    const float ascent = font ? static_cast<float>(TTF_FontAscent(font)) : static_cast<float>(px);
    const float skip = font ? static_cast<float>(TTF_FontLineSkip(font)) : px * 1.17f;
    PlacedText base;
    base.pixelSize = px;
    base.bold = span.bold;
    base.color = span.color;
    if (span.sprite >= 0) {
      // A missing picture keeps the aspect of 1 and still takes up a square, although Render draws
      // nothing there.
      float aspect = 1.0f;
      if (sprites && span.sprite < static_cast<int>(sprites->size()) && (*sprites)[span.sprite] &&
          (*sprites)[span.sprite]->Height() > 0)
        aspect = static_cast<float>((*sprites)[span.sprite]->Width()) / (*sprites)[span.sprite]->Height();
      // Sitting a little below the ascent line centres the picture on capitals and digits.
      Item item{Item::Kind::Sprite, base, ascent - 0.12f * px, skip};
      item.piece.sprite = span.sprite;
      // The picture is as high as the ascent, but the item's ascent is 0.12 of the pixel size
      // smaller. At 50 pixels that is 6, and Arrange sets the picture 6 pixels lower.
      item.piece.height = ascent;
      item.piece.width = ascent * aspect;
      items.push_back(item);
      continue;
    }
    std::size_t i = 0;
    const std::string& s = span.text;
    // Scanning bytes is enough: the separators are ASCII, which never occurs inside a longer UTF-8
    // sequence.
    while (i < s.size()) {
      Item item{Item::Kind::Word, base, ascent, skip};
      std::size_t j = i;
      if (s[i] == '\n') {
        item.kind = Item::Kind::Break;
        // Each line break is an item of its own, so blank lines survive.
        j = i + 1;
      } else if (s[i] == ' ' || s[i] == '\t') {
        item.kind = Item::Kind::Space;
        while (j < s.size() && (s[j] == ' ' || s[j] == '\t')) ++j;
      } else {
        while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '\n') ++j;
      }
      item.piece.text = s.substr(i, j - i);
      if (item.kind == Item::Kind::Word) {
        for (ScriptRun& run : ScriptRuns(item.piece.text)) {
          Item piece = item;
          piece.piece.text = std::move(run.text);
          piece.breakBefore = run.breakBefore;
          // The file is stored with the piece so that Render draws with the face that was measured
          // here.
          piece.piece.fontFile = FontCache::ScriptFontFile(run.script, span.bold);
          MeasureText(piece, FontAt(span.bold, px, run.script), px);
          items.push_back(std::move(piece));
        }
      } else if (item.kind == Item::Kind::Space) {
        MeasureText(item, font, px);
        items.push_back(std::move(item));
      } else {
        items.push_back(std::move(item));
      }
      i = j;
    }
  }
  return items;
}

std::vector<Line> BreakLines(const std::vector<Item>& items, bool wrap, float boxWidth) {
  std::vector<Line> lines(1);
  // Set only by wrapping, so spaces at the start of the text or after a typed line break stay as
  // indentation.
  bool wrapped = false;
  for (std::size_t i = 0; i < items.size();) {
    const Item& item = items[i];
    if (item.kind == Item::Kind::Break) {
      lines.emplace_back();
      wrapped = false;
      ++i;
      continue;
    }
    if (item.kind == Item::Kind::Space) {
      // A line that wrapped does not start with the space it wrapped at.
      if (!(wrapped && lines.back().items.empty())) {
        lines.back().items.push_back(item);
        lines.back().width += item.piece.width;
      }
      ++i;
      continue;
    }
    // Words and sprites without spaces between them wrap as one.
    std::size_t j = i;
    float groupWidth = 0.0f;
    // The group's first item may carry breakBefore itself; without the j > i test the group would
    // be empty and the outer loop would never advance.
    while (j < items.size() && (items[j].kind == Item::Kind::Word || items[j].kind == Item::Kind::Sprite) &&
           !(j > i && items[j].breakBefore)) {
      groupWidth += items[j].piece.width;
      ++j;
    }
    Line& current = lines.back();
    // A group wider than the box stays on a line that holds nothing but spaces, since a new line
    // would give it no more room. LayoutAt then reports that the text does not fit.
    bool hasContent = std::any_of(current.items.begin(), current.items.end(),
                                  [](const Item& it) { return it.kind != Item::Kind::Space; });
    // In a box of 200, a line of 150 that ends in a space of 10 cannot take a group of 60. The
    // space is dropped, leaving 140, and the group opens the next line.
    if (wrap && hasContent && current.width + groupWidth > boxWidth) {
      while (!current.items.empty() && current.items.back().kind == Item::Kind::Space) {
        current.width -= current.items.back().piece.width;
        current.items.pop_back();
      }
      // Adding a line may move the others in memory, so current must not be used from here on.
      lines.emplace_back();
      wrapped = true;
    }
    for (std::size_t k = i; k < j; ++k) {
      lines.back().items.push_back(items[k]);
      lines.back().width += items[k].piece.width;
    }
    i = j;
  }
  return lines;
}

// Places lines from the top down, with y growing downward. The fallback metrics give an empty line
// the height of the base font.
TextLayoutResult Arrange(std::vector<Line> lines, const TextSettings& settings, float boxW, float boxH,
                         float fallbackSkip, float fallbackAscent) {
  TextLayoutResult result;
  // The alignment's number is read as row * 3 + column: 7 is row 2, column 1, which the halves
  // below turn into bottom and centred.
  const int column = static_cast<int>(settings.alignment) % 3;
  const int row = static_cast<int>(settings.alignment) / 3;
  struct Metrics {
    float ascent, skip;
  };
  std::vector<Metrics> metrics;
  float total = 0.0f;
  for (const Line& line : lines) {
    Metrics m{fallbackAscent, fallbackSkip};
    if (!line.items.empty()) {
      m = {0.0f, 0.0f};
      for (const Item& it : line.items) {
        // The largest item sets the line's ascent and skip, so one big word makes room for itself.
        m.ascent = std::max(m.ascent, it.ascent);
        m.skip = std::max(m.skip, it.lineSkip);
      }
    }
    m.skip *= settings.lineSpacing;
    metrics.push_back(m);
    total += m.skip;
    result.width = std::max(result.width, TrimmedWidth(line));
  }
  result.height = total;
  // Text higher than its box spills over according to the row: 140 in a box of 100 starts at -20
  // when centred.
  float y = (boxH - total) * (row * 0.5f);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const float lineWidth = TrimmedWidth(lines[l]);
    float x = (boxW - lineWidth) * (column * 0.5f);
    for (Item& it : lines[l].items) {
      PlacedText p = it.piece;
      p.x = x;
      // In a line with ascent 40, a piece with ascent 30 starts 10 lower, which puts both on one
      // baseline.
      p.y = y + metrics[l].ascent - it.ascent;
      x += p.width;
      // Spaces have moved x along and are not needed for drawing.
      if (it.kind != Item::Kind::Space) result.pieces.push_back(std::move(p));
    }
    y += metrics[l].skip;
  }
  return result;
}

TextLayoutResult LayoutAt(std::string_view text, TextSettings settings, int size, float boxW, float boxH,
                          float scale, const std::vector<std::shared_ptr<UiSprite>>* sprites) {
  // Only the base size is replaced. Sizes set by tags are absolute, so they do not shrink while
  // Layout searches for a fit.
  settings.fontSize = size;
  const auto spans = TextLayout::Parse(text, settings);
  const auto items = Measure(spans, scale, sprites);
  const int px = std::clamp(static_cast<int>(std::lround(size * scale)), 1, MAX_PIXEL_SIZE);
  TTF_Font* font = FontAt(settings.bold, px);
  const float skip = font ? static_cast<float>(TTF_FontLineSkip(font)) : px * 1.17f;
  const float ascent = font ? static_cast<float>(TTF_FontAscent(font)) : static_cast<float>(px);
  const float w = boxW * scale, h = boxH * scale;
  auto lines = BreakLines(items, settings.wrap, w);
  bool wordTooWide = false;
  // Half a pixel of tolerance absorbs rounding, here and for the height. Without wrapping, this
  // catches any line wider than the box.
  for (const Line& line : lines) wordTooWide = wordTooWide || TrimmedWidth(line) > w + 0.5f;
  auto result = Arrange(std::move(lines), settings, w, h, skip, ascent);
  result.fontSize = size;
  result.fits = result.height <= h + 0.5f && !wordTooWide;
  return result;
}

}  // namespace

bool TextLayout::FontsAvailable() {
  return !FontCache::GameFontFile(false).empty();
}

std::vector<TextSpan> TextLayout::Parse(std::string_view text, const TextSettings& settings) {
  std::vector<TextSpan> spans;
  // The bottom entry holds the settings' own style and is never popped, so stack.back() is always
  // valid.
  std::vector<Style> stack{{settings.fontSize, settings.bold, false, settings.color}};
  std::string pending;
  // Closes the text gathered so far with the style on top of the stack, so it has to run before a
  // tag pushes or pops.
  auto flush = [&] {
    if (pending.empty()) return;
    const Style& s = stack.back();
    spans.push_back({pending, s.size, s.bold, s.hasColor, s.hasColor ? s.color : settings.color, -1});
    pending.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (settings.richText && text[i] == '<') {
      const std::size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = true;
        Style next = stack.back();
        // ParseInt changes next.size only when it succeeds, so a malformed number leaves the copy
        // intact for the tests that follow.
        if (tag.rfind("size=", 0) == 0 && ParseInt(tag.substr(5), next.size)) {
          flush();
          stack.push_back(next);
        } else if (tag.rfind("color=", 0) == 0 && ParseHexColor(tag.substr(6), next.color)) {
          flush();
          next.hasColor = true;
          stack.push_back(next);
        } else if (tag == "b") {
          flush();
          next.bold = true;
          stack.push_back(next);
        } else if ((tag == "/size" || tag == "/color" || tag == "/b") && stack.size() > 1) {
          // A closing tag drops the newest level whichever tag opened it, so tags must close in
          // reverse order. With nothing open it is shown as plain text.
          flush();
          stack.pop_back();
        } else if (tag.rfind("sprite", 0) == 0) {
          std::string_view rest = tag.substr(6);
          while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
          // Accepts "sprite index=3" as well as "sprite=3", and ParseInt strips any quotes.
          if (rest.rfind("index=", 0) == 0)
            rest.remove_prefix(6);
          else if (!rest.empty() && rest.front() == '=')
            rest.remove_prefix(1);
          int index = 0;
          known = ParseInt(rest, index);
          if (known) {
            flush();
            const Style& s = stack.back();
            // A sprite is a span of its own with no text and leaves the stack alone; text spans
            // carry -1 instead.
            spans.push_back({"", s.size, s.bold, false, settings.color, index});
          }
        } else {
          known = false;
        }
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    // An unknown tag or a lone '<' lands here and is shown as typed. Only this character is
    // consumed, so a real tag right after it is still found.
    pending += text[i];
    ++i;
  }
  flush();
  return spans;
}

TextLayoutResult TextLayout::Layout(std::string_view text, const TextSettings& settings, float boxWidth,
                                    float boxHeight, float pixelScale,
                                    const std::vector<std::shared_ptr<UiSprite>>* sprites) {
  if (pixelScale <= 0.0f) pixelScale = 1.0f;
  if (!settings.bestFit)
    return LayoutAt(text, settings, settings.fontSize, boxWidth, boxHeight, pixelScale, sprites);
  // The largest size that fits; the smallest allowed when none does.
  int lo = std::max(1, std::min(settings.minSize, settings.maxSize)), hi = std::max(lo, settings.maxSize);
  // From here on best is always the layout at size lo, even if that one does not fit.
  TextLayoutResult best = LayoutAt(text, settings, lo, boxWidth, boxHeight, pixelScale, sprites);
  while (lo < hi) {
    // Rounding up makes lo advance when the two are neighbours; rounding down would loop forever.
    // From 10..40 it tries 25, then 33 if that fits. The search relies on smaller sizes fitting
    // whenever a larger one does.
    const int mid = (lo + hi + 1) / 2;
    TextLayoutResult attempt = LayoutAt(text, settings, mid, boxWidth, boxHeight, pixelScale, sprites);
    if (attempt.fits) {
      lo = mid;
      best = std::move(attempt);
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

// The caller frees the surface. Null means there was nothing to draw or no surface could be made.
SDL_Surface* TextLayout::Render(const TextLayoutResult& layout,
                                const std::vector<std::shared_ptr<UiSprite>>* sprites, int& originX,
                                int& originY) {
  if (layout.pieces.empty()) return nullptr;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const PlacedText& p : layout.pieces) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x + p.width), y1 = std::max(y1, p.y + p.height);
  }
  // Pieces may lie left of or above the box. A leftmost x of -12.4 gives an origin of 13, which is
  // added to every piece and tells the caller where the box's corner lies in the surface.
  originX = -static_cast<int>(std::floor(x0));
  originY = -static_cast<int>(std::floor(y0));
  // The extra pixel leaves room for positions and widths that are rounded separately.
  const int w = std::min(MAX_SURFACE_SIDE, static_cast<int>(std::ceil(x1)) + originX + 1);
  const int h = std::min(MAX_SURFACE_SIDE, static_cast<int>(std::ceil(y1)) + originY + 1);
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!target) return nullptr;
  SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
  for (const PlacedText& p : layout.pieces) {
    SDL_Rect at{static_cast<int>(std::lround(p.x)) + originX, static_cast<int>(std::lround(p.y)) + originY,
                static_cast<int>(std::lround(p.width)), static_cast<int>(std::lround(p.height))};
    if (p.sprite >= 0) {
      if (!sprites || p.sprite >= static_cast<int>(sprites->size()) || !(*sprites)[p.sprite]) continue;
      // This surface belongs to the sprite, so unlike the glyphs it is not freed here.
      SDL_Surface* src = (*sprites)[p.sprite]->Surface();
      SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
      SDL_BlitScaled(src, nullptr, target, &at);
      continue;
    }
    TTF_Font* font = p.fontFile.empty()
                         ? nullptr
                         : FontCache::Font(std::clamp(p.pixelSize, 1, MAX_PIXEL_SIZE), p.fontFile);
    SDL_Surface* glyphs = FontCache::Rasterize(font, p.text, ToSdl(p.color));
    if (!glyphs) continue;
    // Copy, not blend: blending onto the clear surface would darken the soft edges.
    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
    // A plain blit uses only the position in at and clips at the target's edges, so glyphs keep
    // the size they were rasterised at.
    SDL_BlitSurface(glyphs, nullptr, target, &at);
    SDL_FreeSurface(glyphs);
  }
  return target;
}

}  // namespace engine

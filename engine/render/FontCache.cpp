/*
 * Opens fonts and keeps rendered text as textures, both held in the current EngineContext. Texture
 * gets its font from Font, builds a key from what shapes the pixels, and then either moves a
 * cached entry to the front of the list or rasterizes and uploads a new one, evicting from the
 * back. DropIfRendererChanged runs before the cache is read, counted or cleared, so handles of a
 * destroyed renderer are neither returned nor destroyed again. Fonts do not depend on the renderer
 * and stay open.
 */
#include "engine/render/FontCache.h"

#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/EngineContext.h"
#include "engine/data/Resources.h"
#include "engine/platform/Log.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {

struct FontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

struct CachedText {
  // Kept beside the texture so that Evict, starting from the list's tail, can find the matching
  // index entry.
  std::string key;
  TextTexture value;
};

struct State {
  bool ttfReady = false;
  std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts;
  std::list<CachedText> lru;  // most recently used first
  // List iterators stay valid while other entries are added, moved or removed, so an index entry
  // only has to go when its own list entry does.
  std::unordered_map<std::string, std::list<CachedText>::iterator> index;
  // The renderer generation the cached textures were made under.
  std::uint32_t generation = 0;
};

State& S() {
  return EngineContext::Current().Table<State>();
}

// SDL_ttf starts with the first font request. A failed start is not remembered, so the next
// request tries again.
bool EnsureTtf() {
  State& s = S();
  if (s.ttfReady) return true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("fonts could not start: ") + TTF_GetError());
    return false;
  }
  s.ttfReady = true;
  return true;
}

// A renderer's textures die with it: after a shutdown the old entries are only forgotten.
void DropIfRendererChanged() {
  State& s = S();
  if (s.generation == Graphics::Generation()) return;
  s.lru.clear();
  s.index.clear();
  s.generation = Graphics::Generation();
}

// The colour's alpha is left out because it is applied to the finished texture, so a fading label
// keeps using one entry. White 24-point text, left aligned and unwrapped, gives
// "24|255,255,255|0|0|" after the renderer's address.
std::string KeyOf(SDL_Renderer* renderer, const std::string& text, int pointSize, SDL_Color c, int wrap,
                  TextAlign align, const std::string& fontFile) {
  char head[96];
  std::snprintf(head, sizeof head, "%p|%d|%u,%u,%u|%d|%d|", static_cast<void*>(renderer), pointSize, c.r, c.g,
                c.b, wrap, static_cast<int>(align));
  return head + fontFile + "|" + text;
}

int TtfAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    default:
      return TTF_WRAPPED_ALIGN_LEFT;
  }
}

TextTexture Render(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, SDL_Color color, int wrap,
                   TextAlign align) {
  SDL_Surface* surface = FontCache::Rasterize(font, text, color, wrap, align);
  if (!surface) return {};
  TextTexture out;
  out.texture = SDL_CreateTextureFromSurface(renderer, surface);
  out.width = surface->w;
  out.height = surface->h;
  // The texture has its own copy of the pixels, so the surface is freed whether or not the upload
  // worked.
  SDL_FreeSurface(surface);
  if (!out.texture) return {};
  SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
  return out;
}

std::string FindFont(const char* name, const std::filesystem::path& systemFolder) {
  const std::filesystem::path candidates[] = {
      Resources::DataRoot() / "Resources" / "Fonts" / name,
      systemFolder / name,
  };
  // With an error_code, a path that cannot be examined counts as not found instead of throwing.
  std::error_code ec;
  for (const auto& c : candidates)
    if (std::filesystem::is_regular_file(c, ec)) return c.string();
  return {};
}

std::string FindGameFont(bool bold) {
  return FindFont(bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf",
                  std::filesystem::path(FontCache::DEFAULT_FONT).parent_path());
}

struct ScriptFace {
  FontScript script;
  const char* regular;
  const char* bold;
  const char* folder;
  const char* package;
  const char* harfBuzzScript;  // ISO 15924, so the shaper reorders and stacks the script's marks
};

constexpr ScriptFace SCRIPT_FACES[] = {
    {FontScript::Devanagari, "NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf",
     "/usr/share/fonts/truetype/noto", "fonts-noto-core", "Deva"},
    {FontScript::Thai, "NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", "/usr/share/fonts/truetype/noto",
     "fonts-noto-core", "Thai"},
    {FontScript::Cjk, "wqy-microhei.ttc", "wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy",
     "fonts-wqy-microhei", "Hani"},
};

const ScriptFace* FaceOf(FontScript script) {
  for (const ScriptFace& face : SCRIPT_FACES)
    if (face.script == script) return &face;
  return nullptr;
}

// The shaper's script for a face file; null for the game font, which shapes by the text itself.
const char* HarfBuzzScriptOf(const std::string& file) {
  // Only the file name is compared, so a face is recognised in whichever folder FindFont found it.
  const std::string name = std::filesystem::path(file).filename().string();
  for (const ScriptFace& face : SCRIPT_FACES)
    if (name == face.regular || name == face.bold) return face.harfBuzzScript;
  return nullptr;
}

// Runs after the new entry is put at the front, so the 257th text pushes out the one unused
// longest and not the one about to be returned. The index entry is erased before pop_back, which
// destroys the key used to find it.
void Evict() {
  State& s = S();
  while (s.lru.size() > FontCache::CAPACITY) {
    SDL_DestroyTexture(s.lru.back().value.texture);
    s.index.erase(s.lru.back().key);
    s.lru.pop_back();
  }
}

}  // namespace

const std::string& FontCache::GameFontFile(bool bold) {
  // Static locals make the search, and its error, happen once per process. The bold initializer
  // reads the regular result, so the two must stay in this order.
  static const std::string regular = [] {
    std::string file = FindGameFont(false);
    if (file.empty()) Log::Error("no interface font found: DejaVuSans.ttf (fonts-dejavu-core) is missing");
    return file;
  }();
  static const std::string boldFile = [] {
    std::string file = FindGameFont(true);
    return file.empty() ? regular : file;
  }();
  return bold ? boldFile : regular;
}

// The Devanagari and Thai ranges include those scripts' own vowel signs, while a joiner such as
// U+200D falls through to Game. Kana lies inside the first Cjk range: U+3042 gives Cjk, as U+4E2D
// does through the third.
FontScript FontCache::ScriptOf(char32_t c) {
  if ((c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF)) return FontScript::Devanagari;
  if (c >= 0x0E00 && c <= 0x0E7F) return FontScript::Thai;
  if ((c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
      (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60))
    return FontScript::Cjk;
  return FontScript::Game;
}

const std::string& FontCache::ScriptFontFile(FontScript script, bool bold) {
  static std::map<std::pair<FontScript, bool>, std::string> found;
  const ScriptFace* face = FaceOf(script);
  // Game has no row in SCRIPT_FACES, so it leaves here.
  if (!face) return GameFontFile(bold);
  auto it = found.find({script, bold});
  if (it == found.end()) {
    std::string file = FindFont(bold ? face->bold : face->regular, face->folder);
    // A missing bold file falls back to the script's own regular face before the game font, which
    // lacks these letters.
    if (file.empty()) file = FindFont(face->regular, face->folder);
    if (file.empty())
      Log::Error(std::string("no font for ") + face->harfBuzzScript + " text: " + face->regular + " (" +
                 face->package + ") is missing");
    // An empty result is stored too, so a missing face is searched for and reported once per
    // script and weight. References into a std::map survive later insertions, which lets the
    // function return one.
    it = found.emplace(std::make_pair(script, bold), file).first;
  }
  return it->second.empty() ? GameFontFile(bold) : it->second;
}

SDL_Surface* FontCache::Rasterize(TTF_Font* font, const std::string& text, SDL_Color color, int wrapWidth,
                                  TextAlign align) {
  if (!font || text.empty()) return nullptr;
  // Pixels are always made opaque; Texture sets the wanted alpha afterwards.
  color.a = 255;
  SDL_Surface* surface = nullptr;
  if (wrapWidth <= 0 && text.find('\n') == std::string::npos) {
    surface = TTF_RenderUTF8_Blended(font, text.c_str(), color);
  } else {
    // Alignment is a setting of the shared font, so it is set before each wrapped call, or the
    // previous caller's would still apply.
    TTF_SetFontWrappedAlign(font, TtfAlign(align));
    // The wrapped call also breaks at '\n'; a width of 0 means no automatic breaks.
    surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, wrapWidth > 0 ? wrapWidth : 0);
  }
  if (!surface) Log::Error(std::string("text could not be drawn: ") + TTF_GetError());
  return surface;
}

std::size_t FontCache::OpenFonts() {
  std::size_t open = 0;
  // A file that failed to open has a null entry, which is not counted.
  for (const auto& [key, font] : S().fonts) open += font != nullptr;
  return open;
}

TTF_Font* FontCache::Font(int pointSize, const std::string& fontFile) {
  // The size is checked first, so a request out of range neither starts SDL_ttf nor leaves an
  // entry in the map.
  if (pointSize < 1 || pointSize > 512 || !EnsureTtf()) return nullptr;
  auto& fonts = S().fonts;
  auto key = std::make_pair(fontFile, pointSize);
  auto it = fonts.find(key);
  if (it != fonts.end()) return it->second.get();
  TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pointSize);
  if (!font) Log::Error("font \"" + fontFile + "\" could not be opened: " + TTF_GetError());
  // The script is set once, on opening, and holds for each later user of this font.
  if (const char* script = font ? HarfBuzzScriptOf(fontFile) : nullptr) TTF_SetFontScriptName(font, script);
  // A failed file is remembered too, so it is reported once.
  fonts.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
  return font;
}

TextTexture FontCache::Texture(SDL_Renderer* renderer, const std::string& text, int pointSize,
                               SDL_Color color, int wrapWidth, TextAlign align, const std::string& fontFile) {
  if (!renderer || text.empty()) return {};
  TTF_Font* font = Font(pointSize, fontFile);
  if (!font) return {};
  // Must come before the lookup: a new renderer could be given the old one's address and so match
  // old keys.
  DropIfRendererChanged();
  State& s = S();
  const std::string key = KeyOf(renderer, text, pointSize, color, wrapWidth, align, fontFile);
  auto found = s.index.find(key);
  if (found != s.index.end()) {
    // Splicing relinks the node without copying it, so the iterator in the index stays right. Both
    // branches leave the wanted entry at the front, where it is read below.
    s.lru.splice(s.lru.begin(), s.lru, found->second);
  } else {
    TextTexture made = Render(renderer, font, text, color, wrapWidth, align);
    // Failures are not cached, so the same text is tried again on the next call.
    if (!made.texture) return {};
    s.lru.push_front({key, made});
    s.index[key] = s.lru.begin();
    Evict();
  }
  TextTexture out = s.lru.front().value;
  // Alpha belongs to the shared texture. If the same text is asked for at alpha 255 and then at
  // 100, both results name one texture, now at 100, so the first must be drawn before the second
  // request.
  SDL_SetTextureAlphaMod(out.texture, color.a);
  return out;
}

bool FontCache::Measure(const std::string& text, int pointSize, int* width, int* height,
                        const std::string& fontFile) {
  TTF_Font* font = Font(pointSize, fontFile);
  int w = 0, h = 0;
  // On failure the caller's width and height are left as they were; either pointer may be null.
  if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return false;
  if (width) *width = w;
  if (height) *height = h;
  return true;
}

int FontCache::LineHeight(int pointSize, const std::string& fontFile) {
  TTF_Font* font = Font(pointSize, fontFile);
  return font ? TTF_FontLineSkip(font) : 0;
}

std::size_t FontCache::CachedTextures() {
  DropIfRendererChanged();
  return S().lru.size();
}

void FontCache::Clear() {
  // What remains after this belongs to the live renderer and can be destroyed.
  DropIfRendererChanged();
  State& s = S();
  for (auto& entry : s.lru) SDL_DestroyTexture(entry.value.texture);
  s.lru.clear();
  s.index.clear();
}

}  // namespace engine

#include "engine/render/FontCache.h"

#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <unordered_map>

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
  std::string key;
  TextTexture value;
};

struct State {
  bool ttfReady = false;
  std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts;
  std::list<CachedText> lru;  // most recently used first
  std::unordered_map<std::string, std::list<CachedText>::iterator> index;
  std::uint32_t generation = 0;
};

State& S() {
  return EngineContext::Current().Table<State>();
}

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
  SDL_FreeSurface(surface);
  if (!out.texture) return {};
  SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
  return out;
}

std::string FindGameFont(bool bold) {
  const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  const std::filesystem::path candidates[] = {
      Resources::DataRoot() / "Resources" / "Fonts" / name,
      std::filesystem::path(FontCache::DEFAULT_FONT).parent_path() / name,
  };
  std::error_code ec;
  for (const auto& c : candidates)
    if (std::filesystem::is_regular_file(c, ec)) return c.string();
  return {};
}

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

SDL_Surface* FontCache::Rasterize(TTF_Font* font, const std::string& text, SDL_Color color, int wrapWidth,
                                  TextAlign align) {
  if (!font || text.empty()) return nullptr;
  color.a = 255;
  SDL_Surface* surface = nullptr;
  if (wrapWidth <= 0 && text.find('\n') == std::string::npos) {
    surface = TTF_RenderUTF8_Blended(font, text.c_str(), color);
  } else {
    TTF_SetFontWrappedAlign(font, TtfAlign(align));
    // The wrapped call also breaks at '\n'; a width of 0 means no automatic breaks.
    surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, wrapWidth > 0 ? wrapWidth : 0);
  }
  if (!surface) Log::Error(std::string("text could not be drawn: ") + TTF_GetError());
  return surface;
}

std::size_t FontCache::OpenFonts() {
  std::size_t open = 0;
  for (const auto& [key, font] : S().fonts) open += font != nullptr;
  return open;
}

TTF_Font* FontCache::Font(int pointSize, const std::string& fontFile) {
  if (pointSize < 1 || pointSize > 512 || !EnsureTtf()) return nullptr;
  auto& fonts = S().fonts;
  auto key = std::make_pair(fontFile, pointSize);
  auto it = fonts.find(key);
  if (it != fonts.end()) return it->second.get();
  TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pointSize);
  if (!font) Log::Error("font \"" + fontFile + "\" could not be opened: " + TTF_GetError());
  // A failed file is remembered too, so it is reported once.
  fonts.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
  return font;
}

TextTexture FontCache::Texture(SDL_Renderer* renderer, const std::string& text, int pointSize,
                               SDL_Color color, int wrapWidth, TextAlign align, const std::string& fontFile) {
  if (!renderer || text.empty()) return {};
  TTF_Font* font = Font(pointSize, fontFile);
  if (!font) return {};
  DropIfRendererChanged();
  State& s = S();
  const std::string key = KeyOf(renderer, text, pointSize, color, wrapWidth, align, fontFile);
  auto found = s.index.find(key);
  if (found != s.index.end()) {
    s.lru.splice(s.lru.begin(), s.lru, found->second);
  } else {
    TextTexture made = Render(renderer, font, text, color, wrapWidth, align);
    if (!made.texture) return {};
    s.lru.push_front({key, made});
    s.index[key] = s.lru.begin();
    Evict();
  }
  TextTexture out = s.lru.front().value;
  SDL_SetTextureAlphaMod(out.texture, color.a);
  return out;
}

bool FontCache::Measure(const std::string& text, int pointSize, int* width, int* height,
                        const std::string& fontFile) {
  TTF_Font* font = Font(pointSize, fontFile);
  int w = 0, h = 0;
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
  DropIfRendererChanged();
  State& s = S();
  for (auto& entry : s.lru) SDL_DestroyTexture(entry.value.texture);
  s.lru.clear();
  s.index.clear();
}

}  // namespace engine

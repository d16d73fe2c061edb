#pragma once

#include <cstddef>
#include <string>

struct SDL_Color;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class TextAlign { Left, Center, Right };

// The scripts whose letters the game font (DejaVu Sans) lacks, each drawn with a face of its own.
enum class FontScript { Game, Devanagari, Thai, Cjk };

// Rendered text as a texture, owned by the cache.
struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;  // pixels
  int height = 0;
};

// The one place text is rasterized: fonts by file and point size, opened once for world text and the
// interface toolkit alike, and textures of rendered text. Text textures are kept in a least-recently-used
// cache: use a returned texture right away and ask again next frame rather than keeping it.
class FontCache {
 public:
  static constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr std::size_t CAPACITY = 256;

  // The game's DejaVu Sans file (regular or bold): data/Resources/Fonts first, then the system's; bold
  // falls back to regular. Empty (said once) when neither is there.
  static const std::string& GameFontFile(bool bold = false);

  // Which face draws this character; marks and joiners belong to the letters they follow, so they are
  // Game here and callers keep them with the run before them.
  static FontScript ScriptOf(char32_t c);
  // The face for a script: Noto Sans Devanagari or Thai (fonts-noto-core), WenQuanYi Micro Hei for
  // Chinese and Japanese characters (fonts-wqy-microhei; no bold), from data/Resources/Fonts first, then
  // the system's. The game font when the face is missing (said once).
  static const std::string& ScriptFontFile(FontScript script, bool bold = false);

  // The font at this size (1..512 points), opened once; null when the file cannot be opened.
  static TTF_Font* Font(int pointSize, const std::string& fontFile = DEFAULT_FONT);
  static std::size_t OpenFonts();

  // `text` (UTF-8) drawn in `color` (alpha ignored) onto a new surface the caller frees; lines break at
  // '\n' and, with wrapWidth > 0, at that many pixels. Null for empty text or a failure.
  static SDL_Surface* Rasterize(TTF_Font* font, const std::string& text, SDL_Color color, int wrapWidth = 0,
                                TextAlign align = TextAlign::Left);

  // `text` (UTF-8) in `color`; lines break at '\n' and, with wrapWidth > 0, at that many pixels. The
  // colour's alpha is set as the texture's alpha modulation. Null texture for empty text or a failure.
  static TextTexture Texture(SDL_Renderer* renderer, const std::string& text, int pointSize, SDL_Color color,
                             int wrapWidth = 0, TextAlign align = TextAlign::Left,
                             const std::string& fontFile = DEFAULT_FONT);

  // Size of one line of text in pixels without rendering it.
  static bool Measure(const std::string& text, int pointSize, int* width, int* height,
                      const std::string& fontFile = DEFAULT_FONT);
  static int LineHeight(int pointSize, const std::string& fontFile = DEFAULT_FONT);

  static std::size_t CachedTextures();
  // Frees every text texture (fonts stay open).
  static void Clear();
};

}  // namespace engine

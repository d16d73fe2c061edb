/*
 * Runs an ImGui frame in a borderless full-screen window for the scene's IOverlayDrawer
 * components. Install registers DrawPass, which finds the drawers, prepares the ImGui context,
 * feeds it the pointer and calls DrawOverlay on them; the widget calls made there add to the open
 * window, which is then rendered. Between frames, HandleSdlEvent puts keys and typed text into the
 * same context. The state is held per engine context, so DrawPass and HandleSdlEvent make its
 * ImGui context current before using it.
 */
#include "engine/ui/Overlay.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_stdlib.h>

#include <filesystem>

#include "engine/EngineContext.h"
#include "engine/input/Input.h"
#include "engine/render/FontCache.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiScreen.h"

namespace engine {
namespace {

constexpr const char* PASS_NAME = "overlay";
constexpr int PASS_ORDER = 1000;
// Glyphs are baked once at this size and scaled to each style's size.
constexpr float BAKED_FONT_SIZE = 48.0f;

// One ImGui context per engine context, made with the renderer it draws with.
struct OverlayState {
  bool installed = false;
  ImGuiContext* context = nullptr;
  SDL_Renderer* renderer = nullptr;
  // The Graphics generation the context was made under. A new renderer could reuse an old address,
  // so comparing pointers alone would not reveal the change.
  std::uint32_t generation = 0;
  ImFont* regular = nullptr;
  ImFont* bold = nullptr;

  ~OverlayState() { Release(); }
  // The backend is shut down before the context is destroyed, since it works on the current
  // context. The renderer is set just before the backend starts, so null means there is none to
  // shut down.
  void Release() {
    if (!context) return;
    ImGui::SetCurrentContext(context);
    if (renderer) ImGui_ImplSDLRenderer_Shutdown();
    ImGui::DestroyContext(context);
    context = nullptr;
    renderer = nullptr;
  }
};

OverlayState& S() {
  return EngineContext::Current().Table<OverlayState>();
}

ImU32 ToImColor(const Color& c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

ImFont* FontOf(const OverlayStyle& style) {
  return style.bold && S().bold ? S().bold : S().regular;
}

bool MakeContext(SDL_Renderer* renderer) {
  OverlayState& s = S();
  s.Release();
  s.context = ImGui::CreateContext();
  ImGui::SetCurrentContext(s.context);
  ImGuiIO& io = ImGui::GetIO();
  // Null names keep ImGui from writing its window settings and log to disk.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  const std::filesystem::path folder = std::filesystem::path(FontCache::DEFAULT_FONT).parent_path();
  // Files are checked first because ImGui treats an unloadable font file as a usage error. The
  // error code keeps a failed check from throwing.
  std::error_code ec;
  if (std::filesystem::is_regular_file(FontCache::DEFAULT_FONT, ec))
    s.regular = io.Fonts->AddFontFromFileTTF(FontCache::DEFAULT_FONT, BAKED_FONT_SIZE);
  if (std::filesystem::is_regular_file(folder / "DejaVuSans-Bold.ttf", ec))
    s.bold = io.Fonts->AddFontFromFileTTF((folder / "DejaVuSans-Bold.ttf").c_str(), BAKED_FONT_SIZE);
  if (!s.regular) s.regular = io.Fonts->AddFontDefault();
  // Links ImGui's named keys to the scancodes that index KeysDown in HandleSdlEvent. A widget
  // reacts to a named key, such as Backspace in a text field, only if it has an entry here.
  const int keys[][2] = {{ImGuiKey_Tab, SDL_SCANCODE_TAB},
                         {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
                         {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
                         {ImGuiKey_Home, SDL_SCANCODE_HOME},
                         {ImGuiKey_End, SDL_SCANCODE_END},
                         {ImGuiKey_Delete, SDL_SCANCODE_DELETE},
                         {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
                         {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
                         {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE}};
  for (const auto& k : keys) io.KeyMap[k[0]] = k[1];
  ImGui::StyleColorsDark();
  s.renderer = renderer;
  s.generation = Graphics::Generation();
  return ImGui_ImplSDLRenderer_Init(renderer);
}

void FeedPointer() {
  ImGuiIO& io = ImGui::GetIO();
  // Input reports canvas positions, while the display size and the widget rectangles are in output
  // pixels.
  const Vec2 at = UiScreen::PointerToOutput(Input::PointerPosition());
  io.MousePos = ImVec2(at.x, at.y);
  // A press and release within one frame still reads as held for the frame it began in.
  io.MouseDown[0] = Input::PointerHeld() || Input::PointerDown();
}

void DrawPass(Scene& scene, SDL_Renderer* renderer) {
  OverlayState& s = S();
  const auto drawers = scene.FindObjectsOfType<IOverlayDrawer>();
  // Without drawers no ImGui context is made.
  if (drawers.empty()) return;
  if (!s.context || s.renderer != renderer || s.generation != Graphics::Generation()) {
    if (!MakeContext(renderer)) return;
  }
  ImGui::SetCurrentContext(s.context);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(UiScreen::Width()), static_cast<float>(UiScreen::Height()));
  // A fixed step makes ImGui's own timing, such as caret blinking, count drawn frames instead of
  // real time.
  io.DeltaTime = 1.0f / 60.0f;
  // Pointer and display values must be set before NewFrame, which reads them to work out hovering
  // and clicks.
  FeedPointer();
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(io.DisplaySize);
  // One window serves all drawers, so widget IDs are shared between them, and a font scale left
  // changed would carry over to the next widget.
  ImGui::Begin("##overlay", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                   ImGuiWindowFlags_NoScrollWithMouse);
  for (IOverlayDrawer* drawer : drawers) drawer->DrawOverlay();
  ImGui::End();
  ImGui::Render();
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
  // Keys are level-triggered in this ImGui version: a key let go between drawn frames is released now.
  for (bool& down : io.KeysDown) down = false;
}

}  // namespace

int Overlay::ScreenWidth() {
  return UiScreen::Width();
}
int Overlay::ScreenHeight() {
  return UiScreen::Height();
}

// The flag belongs to the engine context, so each context gets its own single pass.
void Overlay::Install() {
  OverlayState& s = S();
  if (s.installed) return;
  s.installed = true;
  Graphics::AddPass(PASS_ORDER, PASS_NAME, DrawPass);
}

bool Overlay::Installed() {
  return S().installed;
}

// Writes straight to the window's draw list, wrapping at the rectangle's width, without an ID or a
// cursor move. Passing both ends of the text lets the view lack a terminating zero.
void Overlay::Label(const OverlayRect& rect, std::string_view text, const OverlayStyle& style) {
  ImDrawList* list = ImGui::GetWindowDrawList();
  ImFont* font = FontOf(style);
  const float size = static_cast<float>(style.fontSize);
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, rect.width, begin, end);
  ImVec2 at(rect.x, rect.y);
  // MiddleLeft and Center both centre vertically: text 20 high in a rectangle of 40 moves down by
  // 10.
  if (style.align != OverlayStyle::Align::UpperLeft) at.y += (rect.height - extent.y) * 0.5f;
  // The extent is that of the widest line, so wrapped text is centred as a block while its lines
  // stay left-aligned.
  if (style.align == OverlayStyle::Align::Center) at.x += (rect.width - extent.x) * 0.5f;
  // Text taller than its rectangle overflows it rather than being cut, as the read-out's is.
  list->AddText(font, size, at, ToImColor(style.color), begin, end, rect.width);
}

// True in the frame the click completes, which for ImGui is the release over the button. The text
// is also the widget's ID, so two buttons with equal text in the same window collide.
bool Overlay::Button(const OverlayRect& rect, std::string_view text, const OverlayStyle& style) {
  ImGui::PushFont(FontOf(style));
  // Fonts are baked at 48, so a style size of 24 needs a scale of 0.5.
  ImGui::SetWindowFontScale(static_cast<float>(style.fontSize) / BAKED_FONT_SIZE);
  ImGui::SetCursorScreenPos(ImVec2(rect.x, rect.y));
  const std::string label(text);
  const bool pressed = ImGui::Button(label.c_str(), ImVec2(rect.width, rect.height));
  ImGui::SetWindowFontScale(1.0f);
  ImGui::PopFont();
  return pressed;
}

void Overlay::TextField(const char* name, const OverlayRect& rect, std::string& text,
                        const OverlayStyle& style) {
  ImGui::PushFont(FontOf(style));
  ImGui::SetWindowFontScale(static_cast<float>(style.fontSize) / BAKED_FONT_SIZE);
  // An input's height is its font size plus twice the padding, so this fills the rectangle: height
  // 30 with size 14 gives (30 - 14) / 2 = 8. A rectangle lower than the text gets no padding.
  ImGui::PushStyleVar(
      ImGuiStyleVar_FramePadding,
      ImVec2(8.0f, std::max(0.0f, (rect.height - static_cast<float>(style.fontSize)) * 0.5f)));
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(style.color.r, style.color.g, style.color.b, style.color.a));
  ImGui::SetCursorScreenPos(ImVec2(rect.x, rect.y));
  ImGui::SetNextItemWidth(rect.width);
  // Focus is requested for the next widget, so this must precede InputText. Asking only when
  // nothing is active avoids taking a press away from a button being held.
  if (!ImGui::IsAnyItemActive()) ImGui::SetKeyboardFocusHere();
  // The "##" prefix hides the label but keeps it as the ID, so fields in one window need different
  // names.
  ImGui::InputText((std::string("##") + name).c_str(), &text);
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
  ImGui::SetWindowFontScale(1.0f);
  ImGui::PopFont();
}

// Draw order is call order: the outline lies over the fill, and a label meant for the box must be
// drawn after it.
void Overlay::Box(const OverlayRect& rect) {
  ImDrawList* list = ImGui::GetWindowDrawList();
  list->AddRectFilled(ImVec2(rect.x, rect.y), ImVec2(rect.x + rect.width, rect.y + rect.height),
                      IM_COL32(0, 0, 0, 170), 4.0f);
  list->AddRect(ImVec2(rect.x, rect.y), ImVec2(rect.x + rect.width, rect.y + rect.height),
                IM_COL32(255, 255, 255, 90), 4.0f);
}

void Overlay::ScrollLines(const OverlayRect& rect, const std::vector<std::string>& lines, Vec2& scroll,
                          const OverlayStyle& style) {
  ImGui::SetCursorScreenPos(ImVec2(rect.x, rect.y));
  ImGui::BeginChild("##lines", ImVec2(rect.width, rect.height), false);
  ImGui::SetScrollX(scroll.x);
  ImGui::SetScrollY(scroll.y);
  ImGui::PushFont(FontOf(style));
  ImGui::SetWindowFontScale(static_cast<float>(style.fontSize) / BAKED_FONT_SIZE);
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(style.color.r, style.color.g, style.color.b, style.color.a));
  // Zero wraps at the right edge of the child window.
  ImGui::PushTextWrapPos(0.0f);
  // Unformatted output keeps percent signs in a line from being read as format codes.
  for (const std::string& line : lines) ImGui::TextUnformatted(line.c_str(), line.c_str() + line.size());
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  ImGui::SetWindowFontScale(1.0f);
  ImGui::PopFont();
  // Must be read before EndChild, after which the current window is the outer one again.
  scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
  ImGui::EndChild();
}

void Overlay::HandleSdlEvent(const SDL_Event& event) {
  OverlayState& s = S();
  // Events that arrive before the first context is made are dropped.
  if (!s.context) return;
  ImGui::SetCurrentContext(s.context);
  ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_TEXTINPUT:
      // Characters come from text events, which already reflect the keyboard layout; key events
      // only set the state of editing keys and modifiers.
      io.AddInputCharactersUTF8(event.text.text);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const int code = event.key.keysym.scancode;
      if (code >= 0 && code < IM_ARRAYSIZE(io.KeysDown)) io.KeysDown[code] = event.type == SDL_KEYDOWN;
      const SDL_Keymod mods = SDL_GetModState();
      io.KeyShift = (mods & KMOD_SHIFT) != 0;
      io.KeyCtrl = (mods & KMOD_CTRL) != 0;
      io.KeyAlt = (mods & KMOD_ALT) != 0;
      break;
    }
    default:
      break;
  }
}

}  // namespace engine

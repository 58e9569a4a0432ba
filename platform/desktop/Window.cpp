#include "platform/desktop/Window.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <thread>

#include "platform/audio/Mixer.h"
#include "platform/base/PlatformLog.h"
#include "platform/desktop/Keyboard.h"
#include "platform/device/Session.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/ScreenPixels.h"
#include "platform/render/pixels/SceneRecorder.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace Tovane {
namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The shapes that the backgrounds are drawn for: 4:3 to a little over 21:9.
constexpr float kNarrowest = 4.0f / 3, kWidest = 1760.0f / 750;

constexpr int kLeastWidth = 480, kLeastHeight = 270, kIconSize = 128;

// A window that shows less of itself than this on every display is put back in the middle of the first.
constexpr int kLeastShown = 64;
constexpr int kUsualFrameRate = 60, kMinimizedFrameRate = 10;

// With nothing due, a frame still comes now and then, for whatever waits without saying so.
constexpr double kLongestSleep = 0.25;

// Blocks from this size on go back to the system when they are freed, which the pixels of a background should.
constexpr int kLargeBlock = 256 << 10;

bool IsSet(const char* variable) { return SDL_getenv(variable) && *SDL_getenv(variable); }

[[noreturn]] void ThrowNoWindow() { throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError()); }

// Borrows the pixels.
auto SurfaceOver(const Bitmap& bitmap, SDL_PixelFormatEnum format) {
  return std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Row(0)), bitmap.Width(), bitmap.Height(), 32,
                                         bitmap.Width() * sizeof(Pixel), format),
      &SDL_FreeSurface);
}

// Where the screen lies in the window's surface, when the surface's pixels are laid out as ours.
PixelRows RowsOf(const SDL_Surface& surface, const PixelBox& view) {
  const Uint32 format = surface.format->format;
  const bool likeOurs = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
  if (!likeOurs || !surface.pixels || view.right > surface.w || view.bottom > surface.h) return {};
  const ptrdiff_t pitch = surface.pitch / static_cast<int>(sizeof(Pixel));
  return {static_cast<Pixel*>(surface.pixels) + view.top * pitch + view.left, view.Width(), view.Height(), pitch};
}

bool IsShown(const WindowPlace& placement) {
  const SDL_Rect window{placement.x, placement.y, placement.width, placement.height};
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds, shown;
    if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_IntersectRect(&window, &bounds, &shown) &&
        shown.w >= std::min(kLeastShown, window.w) && shown.h >= std::min(kLeastShown, window.h)) {
      return true;
    }
  }
  return false;
}

// Where the last run left the window, as far as the displays of this one show it and the options allow.
WindowPlace Opening(const std::string& file, bool keepScreenSize) {
  const Screen& screen = Screen::Current();
  const WindowPlace centred{
      .x = SDL_WINDOWPOS_CENTERED, .y = SDL_WINDOWPOS_CENTERED, .width = screen.width, .height = screen.height};
  WindowPlace placement = file.empty() ? centred : WindowPlace::Load(file).value_or(centred);
  if (keepScreenSize) {
    placement.width = screen.width, placement.height = screen.height;
    placement.fullscreen = placement.maximized = false;
  }
  if (placement.x != centred.x && !IsShown(placement)) placement.x = centred.x, placement.y = centred.y;
  return placement;
}

bool SwitchesFullscreen(const SDL_KeyboardEvent& key) {
  return key.keysym.scancode == SDL_SCANCODE_F11 ||
         ((key.keysym.scancode == SDL_SCANCODE_RETURN || key.keysym.scancode == SDL_SCANCODE_KP_ENTER) &&
          (key.keysym.mod & KMOD_ALT));
}

}  // namespace

// Runs the work as the frame after the first ones begins.
class Window::AfterFirstFrames : public Object {
 public:
  explicit AfterFirstFrames(std::function<void()> work) : m_Work(std::move(work)) {
    Scene::Current().frameBegins.Add({this, &AfterFirstFrames::OnFrame});
  }

 private:
  static constexpr int kFirstFrames = 2;

  void OnFrame() {
    if (m_Begun++ < kFirstFrames) return;
    Scene::Current().frameBegins.Remove({this, &AfterFirstFrames::OnFrame});
    std::exchange(m_Work, nullptr)();
  }

  std::function<void()> m_Work;
  int m_Begun = 0;
};

Window::Video::Video() {
  // Left to itself, SDL would fall back on a driver that shows nothing.
  if (!IsSet("SDL_VIDEODRIVER")) {
    const bool x11 = IsSet("DISPLAY"), wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw std::runtime_error("There is no display to open a window on.");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("There is no display to open a window on: ") + SDL_GetError());
  }

  // X takes finished pixels as they are, so no graphics driver need be loaded.
  if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, const SpritePtr& icon, std::string placeFile, bool keepScreenSize)
    : m_PlaceFile(std::move(placeFile)),
      m_Place(Opening(m_PlaceFile, keepScreenSize)),
      m_Window(SDL_CreateWindow(title.c_str(), m_Place.x, m_Place.y, m_Place.width, m_Place.height,
                                SDL_WINDOW_RESIZABLE | (m_Place.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) |
                                    (m_Place.maximized ? SDL_WINDOW_MAXIMIZED : 0)),
               &SDL_DestroyWindow) {
  if (!m_Window) ThrowNoWindow();
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);

  Screen& screen = Screen::Current();
  SDL_SetWindowMinimumSize(m_Window.get(), std::min(kLeastWidth, m_Place.width),
                           std::min(kLeastHeight, m_Place.height));
  float dpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_Window.get()), nullptr, &dpi, nullptr) == 0) screen.dpi = dpi;
  FitScreenToWindow();

  Scene::SetWaker(+[] {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
  });
  Clock::FollowSystemDate();
  Session::Connect();

  // Drawing the icon and opening the sound device take milliseconds that the start's first frames, the first picture
  // and the game's first screen, need not wait for.
  m_Finishing = std::make_unique<AfterFirstFrames>([this, icon] {
    if (icon) {
      const Bitmap pixels = icon->Rasterize(kIconSize, kIconSize);
      SDL_SetWindowIcon(m_Window.get(), SurfaceOver(pixels, SDL_PIXELFORMAT_ARGB8888).get());
    }
    Mixer::S().OpenDevice();
  });
}

Window::~Window() {
  FollowPlace();
  m_Place.fullscreen = SDL_GetWindowFlags(m_Window.get()) & SDL_WINDOW_FULLSCREEN;
  m_Place.maximized = SDL_GetWindowFlags(m_Window.get()) & SDL_WINDOW_MAXIMIZED;
  if (!m_PlaceFile.empty()) m_Place.Save(m_PlaceFile);
}

// Frames come when something is due: at full pace while anything answers the player or plays to its end, at half pace
// while only looping decorations move, and otherwise not until input or the next timer. Input brings the next frame
// forward, but never closer than a frame's length to the last.
void Window::Run() {
  Steady::time_point lastStart = Steady::now(), due = lastStart;
  while (true) {
    const double waited = Await(due, lastStart);
    if (m_Closed || Session::QuitRequested()) return;

    const Steady::time_point start = Steady::now();
    const double sinceLast = Seconds(start - std::exchange(lastStart, start)).count();
    Scene::Current().RunFrame(sinceLast, waited);
    FollowGame();
    if (!m_Minimized) Present();

    const std::optional<double> next = Scene::Current().NextFrameIn(FrameSeconds());
    due = start + std::chrono::duration_cast<Steady::duration>(
                      Seconds(std::max(next.value_or(kLongestSleep), MinimizedFloor())));
  }
}

// Handles the events that come until the frame is due, and gives the seconds it waited: no stall, however long.
double Window::Await(Steady::time_point& due, Steady::time_point lastStart) {
  const Steady::time_point soonest = lastStart + std::chrono::duration_cast<Steady::duration>(Seconds(FrameSeconds()));
  const Steady::time_point asleep = Steady::now();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    Handle(event);
    due = std::min(due, soonest);
  }
  while (!m_Closed && !Session::QuitRequested()) {
    const Steady::time_point now = Steady::now();
    if (now >= due) break;
    const int milliseconds = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count());
    SDL_Event event;
    if (milliseconds > 0 && SDL_WaitEventTimeout(&event, milliseconds)) {
      Handle(event);
      due = std::min(due, soonest);
    } else if (milliseconds == 0) {
      std::this_thread::sleep_until(due);
    }
  }
  return Seconds(Steady::now() - asleep).count();
}

// A minimized window shows nothing, so what runs on does so at a slow beat.
double Window::MinimizedFloor() const { return m_Minimized ? 1.0 / kMinimizedFrameRate : 0; }

double Window::FrameSeconds() const {
  const Screen& screen = Screen::Current();
  if (screen.vSyncCount <= 0) return 1.0 / (screen.targetFrameRate > 0 ? screen.targetFrameRate : kUsualFrameRate);

  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_Window.get()), &mode);
  return static_cast<double>(screen.vSyncCount) / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualFrameRate);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: m_Closed = true; break;
    case SDL_WINDOWEVENT: Handle(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!SwitchesFullscreen(event.key)) {
        PostKeyboardEvent(event.key);
      } else if (event.key.state == SDL_PRESSED && !event.key.repeat) {
        SwitchFullscreen();
      }
      break;
    case SDL_TEXTINPUT: Input::PostTextEdit({TextEdit::Insert, event.text.text}); break;
    case SDL_MOUSEMOTION: Input::PostPointerMove(ToScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: Input::PostWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      Input::PostPointerMove(ToScreen(event.button.x, event.button.y));
      Input::PostPointerButton(event.button.state == SDL_PRESSED);
      break;
  }
}

void Window::Handle(const SDL_WindowEvent& event) {
  const auto setMinimized = [this](bool minimized) {
    if (std::exchange(m_Minimized, minimized) != minimized) Scene::Current().NotifyPause(minimized);
  };
  const auto setFocused = [this](bool focused) {
    if (std::exchange(m_Focused, focused) != focused) Scene::Current().NotifyFocus(focused);
  };
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      FitScreenToWindow();
      FollowPlace();
      break;
    case SDL_WINDOWEVENT_MOVED: FollowPlace(); break;
    case SDL_WINDOWEVENT_EXPOSED: m_Exposed = true; break;
    case SDL_WINDOWEVENT_MINIMIZED: setMinimized(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: setMinimized(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: setFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: setFocused(false); break;
  }
}

void Window::FitScreenToWindow() {
  int width = 0, height = 0;
  SDL_GetWindowSize(m_Window.get(), &width, &height);
  Screen& screen = Screen::Current();
  screen.width = std::clamp<int>(std::ceil(height * kWidest), 1, std::max(width, 1));
  screen.height = std::clamp<int>(std::ceil(width / kNarrowest), 1, std::max(height, 1));

  const int left = (width - screen.width) / 2, top = (height - screen.height) / 2;
  m_View = {left, top, left + screen.width, top + screen.height};
  m_Rows = {};  // The surface is made anew.
  m_Exposed = true;
}

void Window::SwitchFullscreen() {
  const bool fullscreen = SDL_GetWindowFlags(m_Window.get()) & SDL_WINDOW_FULLSCREEN;
  if (!fullscreen) FollowPlace();
  if (SDL_SetWindowFullscreen(m_Window.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    PlatformLog::Warning(std::string("The window cannot switch to full screen: ") + SDL_GetError());
  }
}

// Full screen and maximised are states of their own, to which the window's own place and size return. A new window is
// placed by its frame, so that is what is kept.
void Window::FollowPlace() {
  if (SDL_GetWindowFlags(m_Window.get()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
    return;
  int top = 0, left = 0;
  SDL_GetWindowBordersSize(m_Window.get(), &top, &left, nullptr, nullptr);
  SDL_GetWindowPosition(m_Window.get(), &m_Place.x, &m_Place.y);
  m_Place.x -= left, m_Place.y -= top;
  SDL_GetWindowSize(m_Window.get(), &m_Place.width, &m_Place.height);
}

Vec2 Window::ToScreen(int x, int y) const { return {x + 0.5f - m_View.left, m_View.bottom - y - 0.5f}; }

// An input method is let in only while there is a field to type in, or it would swallow W, A, S and D.
void Window::FollowGame() {
  const bool typing = Input::TextFocus(), maySleep = Screen::Current().sleepTimeout != Screen::kNeverSleep;
  if (typing != bool(SDL_IsTextInputActive())) (typing ? SDL_StartTextInput : SDL_StopTextInput)();
  if (maySleep != bool(SDL_IsScreenSaverEnabled())) (maySleep ? SDL_EnableScreenSaver : SDL_DisableScreenSaver)();
  if (Input::TakeClipboardChange()) SDL_SetClipboardText(Input::Clipboard().c_str());
}

// The compositor paints straight into the window's surface, which keeps what was painted until the window is resized.
// Only a surface whose pixels are laid out otherwise is copied to from a frame of the compositor's own.
void Window::Present() {
  SDL_Surface* window = SDL_GetWindowSurface(m_Window.get());
  if (!window) ThrowNoWindow();
  bool whole = std::exchange(m_Exposed, false);
  if (const PixelRows rows = RowsOf(*window, m_View); rows != m_Rows || (whole && !rows.pixels)) {
    // The margins of a window of another shape; the screen itself is painted whole next.
    if (m_View.Width() < window->w || m_View.Height() < window->h) {
      SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
    }
    m_Rows = rows;
    m_Compositor.PaintInto(rows);
    whole = true;
  }
  const Vec2 size = Screen::Current().Size();
  std::vector<PixelBox> changes;
  if (m_Compositor.MayChange(size)) changes = m_Compositor.Update(RecordScreen(), size);
  if (ScreenPixels::Asked()) ScreenPixels::Keep(m_Rows.pixels ? m_Rows.Copy() : m_Compositor.Frame());
  if (changes.empty() && !whole) return;

  if (!m_Rows.pixels) {
    const auto frame = SurfaceOver(m_Compositor.Frame(), SDL_PIXELFORMAT_RGB888);
    for (const PixelBox& box : changes) {
      SDL_Rect from{box.left, box.top, box.Width(), box.Height()}, to{m_View.left + box.left, m_View.top + box.top};
      SDL_BlitSurface(frame.get(), &from, window, &to);
    }
  }
  std::vector<SDL_Rect> updated;
  if (whole) {
    updated.push_back(window->clip_rect);
  } else {
    for (const PixelBox& box : changes) {
      updated.push_back({m_View.left + box.left, m_View.top + box.top, box.Width(), box.Height()});
    }
  }
  SDL_UpdateWindowSurfaceRects(m_Window.get(), updated.data(), static_cast<int>(updated.size()));
}

}  // namespace Tovane

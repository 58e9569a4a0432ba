// The backend that players use: a resizable window, the real clock, the mouse and the keyboard. F11 and Alt+Enter
// switch it to full screen and back, and where it stood is kept for the next run.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/desktop/WindowPlace.h"
#include "platform/render/Sprite.h"
#include "platform/render/pixels/Compositor.h"

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace Tovane {

class Window {
 public:
  // Opens where `placeFile` says the window last stood, or centred at the size of the Screen when it says nothing or
  // `keepScreenSize` is set. An empty file keeps nothing. Throws, with a line for the player, when there is no display.
  Window(const std::string& title, const SpritePtr& icon, std::string placeFile, bool keepScreenSize);

  // Keeps where the window stands.
  ~Window();

  // Runs frames until the window is closed or the process gets SIGINT or SIGTERM.
  void Run();

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video();
  };

  double Await(std::chrono::steady_clock::time_point& due, std::chrono::steady_clock::time_point lastStart);
  double MinimizedFloor() const;
  void Handle(const SDL_Event& event);
  void Handle(const SDL_WindowEvent& event);
  void FitScreenToWindow();
  void SwitchFullscreen();
  void FollowPlace();
  void FollowGame();
  void Present();
  double FrameSeconds() const;
  Vec2 ToScreen(int x, int y) const;

  class AfterFirstFrames;

  Video m_Video;
  std::string m_PlaceFile;
  WindowPlace m_Place;  // Kept up to date while the window is neither full screen nor maximised.
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
  Compositor m_Compositor;
  PixelBox m_View;   // Where the screen lies in the window. Bars fill the rest of a window of extreme shape.
  PixelRows m_Rows;  // That part of the window's surface, when the compositor paints straight into it.
  bool m_Closed = false, m_Minimized = false, m_Focused = true;
  bool m_Exposed = true;  // All of the window needs painting.
  std::unique_ptr<AfterFirstFrames> m_Finishing;
  int m_XEvents = -1;  // The connection to the X server, slept on between frames; -1 leaves the wait to SDL.
};

}  // namespace Tovane

/*
 * Reads another program's window as a separate client of its X server. Find() searches the window
 * tree for the title and keeps the id it finds; Pixels() and Origin() call it themselves, so
 * callers need no set order. The window can vanish between two requests, so a failed request gives
 * an empty result and not an exception.
 */
#include "tools/bench/WindowWatch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>
#include <string_view>

namespace Brindlecote::Bench {
namespace {

// Xlib's default handler ends the process on an error; with this one the failed call just returns
// its failure value.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

WindowWatch::WindowWatch(const std::string& display, std::string title)
    : m_Display(XOpenDisplay(display.c_str())), m_Title(std::move(title)) {
  if (!m_Display) throw std::runtime_error("cannot reach the X server " + display);
  XSetErrorHandler(IgnoreErrors);  // The window may come and go between two questions.
}

WindowWatch::~WindowWatch() { XCloseDisplay(m_Display); }

bool WindowWatch::Find() {
  if (!m_Window) m_Window = FindBelow(DefaultRootWindow(m_Display));
  return m_Window != 0;
}

// Goes depth first, as a window manager may put the game's window inside a frame of its own. 0
// means not found.
unsigned long WindowWatch::FindBelow(unsigned long window) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(m_Display, window, &attributes) && attributes.map_state == IsViewable) {
    char* name = nullptr;
    const bool found = XFetchName(m_Display, window, &name) && name && std::string_view(name) == m_Title;
    if (name) XFree(name);
    if (found) return window;
  }
  Window root = 0, parent = 0, *children = nullptr;
  unsigned long found = 0;
  unsigned count = 0;
  if (!XQueryTree(m_Display, window, &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count && !found; ++i) found = FindBelow(children[i]);
  if (children) XFree(children);
  return found;
}

std::vector<uint32_t> WindowWatch::Pixels(int& width, int& height) {
  XWindowAttributes attributes{};
  if (!Find() || !XGetWindowAttributes(m_Display, m_Window, &attributes) || attributes.map_state != IsViewable) {
    return {};
  }
  XImage* image = XGetImage(m_Display, m_Window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return {};
  width = attributes.width, height = attributes.height;
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  // Asking for each pixel in turn takes longer than the X server takes to send them all, and a watch that keeps the
  // processor busy would slow the game that it times.
  const bool plain = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
  for (int y = 0; y < height; ++y) {
    // Rows lie bytes_per_line apart, which may be more than width * 4.
    const auto* row = reinterpret_cast<const uint32_t*>(image->data + static_cast<size_t>(y) * image->bytes_per_line);
    // The mask drops the top byte: 0xff102030 becomes 0x102030.
    for (int x = 0; x < width; ++x) pixels[y * width + x] = (plain ? row[x] : XGetPixel(image, x, y)) & 0xffffff;
  }
  XDestroyImage(image);
  return pixels;
}

std::pair<int, int> WindowWatch::Origin() {
  int x = 0, y = 0;
  Window child = 0;
  // The attributes' own x and y would be relative to the parent, which may be such a frame.
  if (Find()) XTranslateCoordinates(m_Display, m_Window, DefaultRootWindow(m_Display), 0, 0, &x, &y, &child);
  return {x, y};
}

}  // namespace Brindlecote::Bench

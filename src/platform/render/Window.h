// The game window and its OpenGL context (3.3 core on desktop, ES 3.0 when
// asked). The renderer owns it; input pumps the window's events. Headless
// runs never open one.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace tf {

struct WindowOptions {
  std::string title = "Trailfire";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool resizable = true;
  bool vsync = false;
  bool gles = false;  // an OpenGL ES 3.0 context, as on phones
};

class Window {
 public:
  // Initialises SDL video and opens the window; null with `error` set when it cannot.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Size of the GL drawable in pixels (differs from the window on high-DPI screens).
  glm::ivec2 drawableSize() const;
  void Swap();
  bool gles() const { return gles_; }
  // "4.5 (Core Profile) Mesa ..." and the like, for the log.
  std::string glVersion() const;

 private:
  Window() = default;
  void* window_ = nullptr;   // SDL_Window
  void* context_ = nullptr;  // SDL_GLContext
  bool gles_ = false;
};

}  // namespace tf

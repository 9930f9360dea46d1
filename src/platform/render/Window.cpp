/*
 * Opens an SDL window with an OpenGL context and closes both again. Open works in steps, video
 * system, attributes, window, context, and a failing step undoes the earlier ones before it
 * returns null with the error set. A Window object exists only once all of them have succeeded, so
 * the destructor can release everything without checks.
 */
#include "platform/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace tf {

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return nullptr;
  }
  // SDL picks the window's pixel format from these attributes, so they must be set before
  // SDL_CreateWindow.
  if (options.gles) {
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  } else {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  // Desktop fullscreen keeps the screen's own resolution; width and height then don't change the
  // video mode.
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* sdlWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           options.width, options.height, flags);
  if (!sdlWindow) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(sdlWindow);
  if (!context) {
    error = std::string("cannot create an OpenGL ") + (options.gles ? "ES 3.0" : "3.3") + " context: " + SDL_GetError();
    SDL_DestroyWindow(sdlWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  // The constructor is private, so std::make_unique cannot call it.
  std::unique_ptr<Window> window(new Window());
  window->window_ = sdlWindow;
  window->context_ = context;
  window->gles_ = options.gles;
  return window;
}

Window::~Window() {
  // Reverse order of Open. SDL counts the starts of a subsystem, so this quit balances the one
  // init there.
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
  return {w, h};
}

void Window::Swap() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_)); }

std::string Window::glVersion() const {
  // glGetString gives null when no context is current; "?" stands in, since a std::string can't be
  // built from null.
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::string(version ? version : "?") + " on " + (renderer ? renderer : "?");
}

}  // namespace tf

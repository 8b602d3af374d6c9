#include "platform/sdl/sdl_backend.h"

#include <time.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <stdexcept>
#include <string_view>

#include "platform/frame_output.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/graphics_device.h"

namespace {

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::runtime_error SdlFailure(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

SdlBackend::SdlBackend(const SdlWindowSettings& settings, SpritePainter painter)
    : input_(settings.touchMode) {
#ifdef __GLIBC__
  // Window-sized pictures come and go (SDL's scaled temporaries, the kept
  // still picture): mapped apart from the heap, each is given back to the
  // system when freed instead of leaving the heap that much larger.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Hints give way to SDL's environment variables, so a player can still choose.
  if (!GraphicsDevice::Present()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // The game decides whether the screen may blank (Screen::SetKeepAwake).
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw SdlFailure("cannot open a window (no display?)");
  // Without a display SDL falls back to drawing into memory; a game nobody
  // can see is refused unless that was asked for.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && (!asked || !*asked)) {
    SDL_Quit();
    throw std::runtime_error("no display to open the window on (DISPLAY is not set)");
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.width, settings.height, flags);
  if (!window_) {
    SDL_Quit();
    throw SdlFailure("cannot open a window");
  }
  sdlRenderer_ =
      SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer_) {
    SDL_DestroyWindow(window_);
    SDL_Quit();
    throw SdlFailure("cannot draw in the window");
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) {
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // The software renderer draws into the window's own surface, which keeps
    // its pixels; a graphics card's back buffer does not, and redraws whole.
    keepsPixels_ = info.name && std::string_view(info.name) == "software";
    Log::Info(std::string("drawing with the ") + (info.name ? info.name : "unknown") + " renderer");
  }
  SDL_SetRenderDrawBlendMode(sdlRenderer_, SDL_BLENDMODE_BLEND);
  try {
    const std::string font = FontLocator::Find(settings.fontFamily);
    if (font.empty()) throw std::runtime_error("no font found for \"" + settings.fontFamily + "\"");
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, std::move(painter), font);
    if (SDL_Surface* surface = keepsPixels_ ? SDL_GetWindowSurface(window_) : nullptr)
      renderer_->KeepStillPicture(surface->format->format);
  } catch (...) {
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
    throw;
  }
  audio_ = std::make_unique<SdlAudio>();
  UpdateScreenSize(nullptr);
}

SdlBackend::~SdlBackend() {
  audio_.reset();
  renderer_.reset();
  SDL_DestroyRenderer(sdlRenderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlBackend::UpdateScreenSize(Engine* engine) {
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  if (SDL_GetRendererOutputSize(sdlRenderer_, &pixelWidth_, &pixelHeight_) != 0) {
    pixelWidth_ = windowWidth;
    pixelHeight_ = windowHeight;
  }
  input_.SetScreen(pixelWidth_, pixelHeight_, windowWidth, windowHeight);
  if (engine && pixelWidth_ > 0 && pixelHeight_ > 0) {
    engine->screenWidth = pixelWidth_;
    engine->screenHeight = pixelHeight_;
  }
}

void SdlBackend::SetMinimized(Engine& engine, bool minimized) {
  if (minimized == minimized_) return;
  minimized_ = minimized;
  if (minimized) input_.ReleaseAll();
  audio_->PauseAll(minimized);
  engine.SetPaused(minimized);
}

bool SdlBackend::PumpEvents(Engine& engine) {
  UpdateScreenSize(&engine);
  if (engine.keepScreenAwake != keptAwake_) {
    keptAwake_ = engine.keepScreenAwake;
    if (keptAwake_)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
  }
  SDL_Event event;
  bool any = false;
  while (SDL_PollEvent(&event)) {
    any = true;
    switch (event.type) {
      case SDL_QUIT:
        closeRequested_ = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        SetMinimized(engine, true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        SetMinimized(engine, false);
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine.SetFocused(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // A drag cut short by another window must not stay held.
            input_.ReleaseAll();
            engine.SetFocused(false);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            SetMinimized(engine, true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_SHOWN:
            SetMinimized(engine, false);
            redraw_ = true;
            break;
          case SDL_WINDOWEVENT_EXPOSED:
            redraw_ = true;
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            redraw_ = true;
            UpdateScreenSize(&engine);
            break;
          case SDL_WINDOWEVENT_CLOSE:
            closeRequested_ = true;
            break;
          default:
            break;
        }
        break;
      default:
        input_.Handle(event);
        break;
    }
  }
  return any;
}

InputSnapshot SdlBackend::PollInput() {
  return input_.TakeSnapshot();
}

void SdlBackend::Present(FrameOutput& frame) {
  // A board at rest draws the same picture frame after frame; drawing it
  // again in software would only burn the processor.
  restedLast_ = SkipsNextFrame();
  if (renderer_->wantsWholeRedraw()) redraw_ = true;
  bool quiet = true;
  if (!restedLast_ && (redraw_ || frame.drawList != shown_)) {
    const double before = ThreadSeconds();
    if (redraw_ || !keepsPixels_) {
      renderer_->DrawStraightOnto(keepsPixels_ ? SDL_GetWindowSurface(window_) : nullptr);
      renderer_->Draw(frame.drawList);
      SDL_RenderPresent(sdlRenderer_);
      quiet = false;
    } else {
      // A picture that keeps its pixels is repainted only where it changed,
      // and only those pixels are sent to the window.
      renderer_->DrawStraightOnto(SDL_GetWindowSurface(window_));
      const std::vector<SDL_Rect>& repainted = renderer_->DrawChanges(shown_, frame.drawList);
      SDL_RenderFlush(sdlRenderer_);
      if (!repainted.empty())
        SDL_UpdateWindowSurfaceRects(window_, repainted.data(), static_cast<int>(repainted.size()));
      quiet = renderer_->repaintedOverStillPicture();
    }
    drawingSeconds_ += ThreadSeconds() - before;
    shown_.swap(frame.drawList);
    redraw_ = false;
    ++framesDrawn_;
  }
  quietFrames_ = quiet ? quietFrames_ + 1 : 0;
  ++framesPresented_;
  audio_->Apply(frame.audio);
  for (const std::string& url : frame.linksOpened)
    if (!links_.Open(url)) Log::Warning("could not open the link " + url);
  links_.ReapFinished();
}

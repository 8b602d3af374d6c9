#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/posix_link_opener.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sprite_picture.h"

// How the desktop window opens.
struct SdlWindowSettings {
  std::string title = "Sugar Seeds";
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  SdlInput::TouchMode touchMode = SdlInput::TouchMode::AsMouse;
  // Font family looked up through fontconfig.
  std::string fontFamily = "DejaVu Sans";
};

// The desktop backend: a resizable SDL2 window drawn with vsync, the mouse,
// touches and keys as input, SDL2_mixer for sound, links through xdg-open.
class SdlBackend : public Backend {
 public:
  // Opens the window and everything in it; throws std::runtime_error with a
  // one-line reason (no display, no font, ...).
  SdlBackend(const SdlWindowSettings& settings, SpritePainter painter);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  InputSnapshot PollInput() override;
  void Present(FrameOutput& frame) override;
  // False for a frame Present will leave out (see restingFrames()), so its
  // draw list is not built.
  bool drawsFrames() const override { return !SkipsNextFrame(); }

  // Takes the window's pending events: input for the coming frame; focus,
  // minimising and size changes go to `engine` at once. Also keeps the screen
  // awake while the game asks for it. Returns whether there were any.
  bool PumpEvents(Engine& engine);
  // The player closed the window (or the process was asked to end).
  bool closeRequested() const { return closeRequested_; }
  bool minimized() const { return minimized_; }
  // Size of the drawing area in pixels.
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  // The renderer waits for the display's refresh when presenting.
  bool vsync() const { return vsync_; }
  SdlRenderer& renderer() { return *renderer_; }
  SdlAudio& audio() { return *audio_; }
  // Frames presented so far.
  long long framesPresented() const { return framesPresented_; }
  // Frames actually drawn: a frame that shows exactly what the window shows is skipped.
  long long framesDrawn() const { return framesDrawn_; }
  // Processor time this thread spent drawing and presenting, in seconds.
  double drawingSeconds() const { return drawingSeconds_; }
  // The window has shown a board at rest for a while: the still picture of
  // the board is kept, and frames changed nothing or only what lies over it
  // (a hint pulsing). The game loop then steps every other frame's time. A
  // page merely unchanged does not rest: work may go on behind it frame by
  // frame (a level loading).
  bool resting() const { return quietFrames_ >= kQuietFrames && renderer_->keepsStillPicture(); }
  // The loop let one frame's time pass without a frame; at rest the next
  // frame is drawn (the one left out stood for the frame skipped at rest).
  void NoteFrameLeftOut() { restedLast_ = true; }

 private:
  // Quiet frames in a row before the window counts as resting.
  static constexpr int kQuietFrames = 30;
  // At rest (only a hint pulsing over the kept still picture of the board)
  // every other frame is drawn: half the work, and a slow pulse looks the
  // same at 30 pictures a second. A frame left out is drawn with the next.
  bool SkipsNextFrame() const {
    return !redraw_ && keepsPixels_ && !renderer_->wantsWholeRedraw() &&
           renderer_->keepsStillPicture() && !restedLast_;
  }
  void UpdateScreenSize(Engine* engine);
  void SetMinimized(Engine& engine, bool minimized);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<SdlAudio> audio_;
  SdlInput input_;
  PosixLinkOpener links_;
  int pixelWidth_ = 0, pixelHeight_ = 0;
  bool vsync_ = false;
  bool keepsPixels_ = false;  // the target still shows the last frame when the next is drawn
  bool closeRequested_ = false;
  bool minimized_ = false;
  bool keptAwake_ = false;
  long long framesPresented_ = 0;
  long long framesDrawn_ = 0;
  std::vector<DrawItem> shown_;  // what the window shows now
  bool redraw_ = true;           // the window lost its picture (shown, resized, exposed)
  bool restedLast_ = false;      // the last frame at rest was not drawn
  int quietFrames_ = 0;  // frames in a row that showed nothing new but over the still picture
  double drawingSeconds_ = 0;
};

#pragma once

#include <vector>

#include "platform/draw_item.h"
#include "platform/engine.h"
#include "platform/sprite_picture.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_input.h"
#include "platform/web/web_renderer.h"

// The browser backend: the page's canvas, sized to the window and the
// device's pixel ratio, drawn with Canvas 2D; touches, the mouse and keys as
// input; Web Audio for sound; links open in a new tab. The page being hidden
// pauses the game (which saves), as minimising does on the desktop.
class WebBackend : public Backend {
 public:
  // Takes the page's canvas (the element with id "canvas").
  explicit WebBackend(SpritePainter painter);
  ~WebBackend() override;
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  InputSnapshot PollInput() override;
  void Present(FrameOutput& frame) override;

  // Page events (hidden, shown, unloading) go to `engine` from now on.
  void Attach(Engine& engine);
  // Follows the canvas's size on the page (turning the phone, resizing the window).
  void UpdateScreenSize(Engine& engine);
  // Holds the game while the page is hidden; its save is written on hiding.
  void SetHidden(bool hidden);
  // The page goes away: the game saves what it keeps.
  void Unload();

  bool hidden() const { return hidden_; }
  bool touchInput() const { return input_.touchInput(); }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  long long framesDrawn() const { return framesDrawn_; }
  // What the canvas shows now.
  const std::vector<DrawItem>& shown() const { return shown_; }
  // A canvas pixel (y up) as a point of the page in CSS pixels (y down).
  Vector2 ToPage(Vector2 pixel) const { return input_.ToPage(pixel); }

 private:
  WebRenderer renderer_;
  WebAudio audio_;
  WebInput input_;
  Engine* engine_ = nullptr;
  int pixelWidth_ = 0, pixelHeight_ = 0;
  bool hidden_ = false;
  long long framesDrawn_ = 0;
  std::vector<DrawItem> shown_;  // what the canvas shows now
  bool redraw_ = true;           // the canvas lost its picture (resized)
};

#pragma once

#include "platform/draw_list_builder.h"
#include "platform/render_registry.h"
#include "platform/ui_event_system.h"
#include "platform/ui_layout.h"

struct FrameOutput;
struct InputSnapshot;

// Cameras, 2-D hit tests, renderers and the screen-space interface of one
// engine. The engine owns them (they live as long as it does) and runs them in
// two frame phases, before its own extension points of the same phase.
class RenderModules {
 public:
  // Frame phase 1: the interface's pointer handling, before the game sees `input`.
  void ProcessInput(InputSnapshot& input);
  // Frame phase 8: particle simulation by `deltaTime` game seconds, then the
  // draw list when it is `drawn`.
  void BuildFrame(FrameOutput& frame, float deltaTime, bool drawn);

 private:
  RenderRegistry registry_;
  UILayout layout_;
  UIEventSystem events_;
  DrawListBuilder drawList_;
};

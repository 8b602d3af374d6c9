#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/frame_output.h"
#include "platform/headless/audio_record.h"
#include "platform/input_collector.h"

// A backend without a window: input is injected by tests and tools, and every
// presented frame is kept for inspection.
class HeadlessBackend : public Backend {
 public:
  InputSnapshot PollInput() override;
  void Present(FrameOutput& frame) override;
  bool drawsFrames() const override { return drawing_; }
  // Off, frames are presented without their draw list (lastFrame() has none):
  // the simulator and tests of the rules run faster and play the same game.
  void SetDrawing(bool drawing) { drawing_ = drawing; }

  // Input for the next frame. Positions are pixels with y up.
  void MoveMouse(Vector2 position);
  void PressMouse(int button = 0);
  void ReleaseMouse(int button = 0);
  void ScrollWheel(float delta);
  void BeginTouch(int id, Vector2 position);
  void MoveTouch(int id, Vector2 position);
  void EndTouch(int id);
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);

  // The most recent frame presented.
  const FrameOutput& lastFrame() const { return lastFrame_; }
  int framesPresented() const { return framesPresented_; }
  // Every sound command presented so far.
  const AudioRecord& audio() const { return audio_; }
  AudioRecord& audio() { return audio_; }
  // Every external link opened so far, in order.
  const std::vector<std::string>& linksOpened() const { return linksOpened_; }

 private:
  InputCollector input_;
  bool drawing_ = true;
  FrameOutput lastFrame_;
  int framesPresented_ = 0;
  AudioRecord audio_;
  std::vector<std::string> linksOpened_;
};

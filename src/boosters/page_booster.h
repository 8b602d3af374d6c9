#pragma once

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/ref.h"

class Animation;
class Slot;

// A booster that sits on its own page: showing the page activates its object and starts
// its routine; leaving the page (its routine's end shows "Field", a close button shows
// another) deactivates the object, which stops the routine without spending anything.
// The object goes only once its panel has shrunk away, so the booster lets go of the
// player's input at the page change itself and takes no choice after it.
class PageBooster : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The booster's routine, started when the page shows.
  virtual Routine Run() = 0;
  // Whether the player's ordinary moves are off while the page shows.
  virtual bool BlocksInput() const { return true; }

  // Switches the player's ordinary drags on or off.
  static void TurnController(bool on);
  // Hides `tool`, or shows it at `at` turned by `degrees` and plays its default clip.
  static void HideTool(Animation* tool);
  static void ShowTool(Animation* tool, Vector3 at, float degrees = 0);
  // Waits while `tool`'s clip plays, hides it and shows the page "Field".
  static Routine Finish(Ref<Animation> tool);
  // Waits for a still board, then for a tap on a cell that `fits`; leaves `target` set to
  // it, or empty when the page was left first. A cell stays chosen until the next tap.
  Routine ChooseTarget(std::function<bool(const Slot&)> fits);
  Ref<Slot> target;
  // The page is still the booster's: the player may still choose.
  bool Waiting() const { return !left_; }
  // The page changed or the object went: gives the player's input back and hides the tool.
  virtual void Leave();
  // The tool the booster shows over the board.
  virtual Animation* Tool() const = 0;

 private:
  bool left_ = true;
  Event<const std::string&>::Subscription pageChange_;
};

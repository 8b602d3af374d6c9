#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation.h"
#include "platform/component.h"
#include "platform/sprite_renderer.h"

class Slot;

// A layer under a cell, worn away by hits on the cell; it never stops chips.
class Jelly : public Component {
 public:
  // The jelly that runs the potential routine.
  static inline Ref<Jelly> main;
  // The potentials must be worked out again.
  static inline bool need_to_update_potentials = false;

  int32_t level = 1;                 // layers left
  std::vector<std::string> sprites;  // the picture for each number of layers, fewest first
  Ref<SpriteRenderer> sr;
  bool destroying = false;
  Ref<Animation> anim;
  std::string crush_effect;  // effect template shown where the jelly disappears

  // Shows its layers and sets its idle wobble out of step with its neighbours.
  void Awake() override;
  // Takes the potential routine over when no jelly runs it.
  void Update() override;
  bool OnMessage(std::string_view name) override;
  // Takes one hit: every hit counts, even several in one step.
  virtual void JellyCrush();
  // What a hit on `slot` is worth for a jelly goal: 100 with jelly, else 0.
  static int32_t GetPotention(Slot* slot);
  // Recomputes the potentials; the played game uses the plain 100 or 0, so
  // there is nothing to recompute.
  static void UpdatePotentials();
  // Recomputes the potentials once the board rests after they were asked for.
  Routine UpdatePotentialsRoutine();
  // The last layer going: effect, clip "BlockDestroy", then the object goes.
  Routine DestroyingRoutine();
};

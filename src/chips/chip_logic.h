#pragma once

#include <string_view>
#include <vector>

#include "core/counter_hold.h"
#include "platform/component.h"

class Chip;

// The behaviour of one chip kind, beside its Chip. The chip reaches it by the
// messages "DestroyChipFunction" and "OnHit".
class ChipLogic : public Component {
 public:
  Chip* chip = nullptr;  // the Chip on the same object

  // True while the logic destroys its chip; holds one count of the session's `matching`.
  bool matching() const { return mMatching.held(); }
  void SetMatching(bool value);

  void Awake() override;
  void OnDisable() override;
  // Gives the matching count back, so what is left for the destructor is memory.
  void OnDestroy() override;
  bool OnMessage(std::string_view name) override;

  // The destruction routine, started at once by the message "DestroyChipFunction".
  virtual Routine DestroyChipFunction() = 0;
  // The chip came to rest.
  virtual void OnHit() {}
  // Power-ups add what their detonation would take; plain kinds add nothing.
  virtual std::vector<Chip*>& GetDangeredChips(std::vector<Chip*>& stack) { return stack; }

 private:
  CounterHold mMatching{&SessionState::matching};
};

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/limitation.h"
#include "platform/component.h"
#include "platform/ref.h"

class UIButton;

// An in-level booster's button: starts the booster when the player owns one, otherwise
// remembers it as the booster looked for and opens the store.
class BoosterButton : public Component {
 public:
  enum class BoosterButtonType {
    Page = 0,     // show the page named `value`
    Message = 1,  // send the message named `value` to this object
  };

  // The item of the booster the player last tried to use or buy; the store shows it.
  static inline std::string boosterSelectedId;

  BoosterButton(std::string boosterItemId, BoosterButtonType type, std::string value,
                std::vector<Limitation> limitationMask)
      : boosterItemId(std::move(boosterItemId)),
        type(type),
        value(std::move(value)),
        limitationMask(std::move(limitationMask)) {}

  std::string boosterItemId;
  BoosterButtonType type;
  std::string value;
  // The level limits under which the button is offered.
  std::vector<Limitation> limitationMask;
  Ref<UIButton> button;

  void Awake() override;
  void OnClick();
};

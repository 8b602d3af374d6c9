#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

class GameObject;
class UIButton;

// A start-up booster's equip toggle on a level's popup. Equipping spends nothing: the
// item is paid when the level's board is built.
class SUBoosterButton : public Component {
 public:
  // The items of the equipped start-up boosters, each at most once, until the board is built.
  static inline std::vector<std::string> bag;

  SUBoosterButton(std::string boosterItemId, Ref<GameObject> selected, Ref<GameObject> unselected)
      : boosterItemId(std::move(boosterItemId)),
        selected(std::move(selected)),
        unselected(std::move(unselected)) {}

  std::string boosterItemId;
  Ref<GameObject> selected;    // shown while equipped
  Ref<GameObject> unselected;  // shown while not
  Ref<UIButton> button;

  bool equiped() const { return _equiped; }
  void set_equiped(bool value);

  void Awake() override;
  // Shows what is still equipped when the popup opens again.
  void OnEnable() override;
  void OnClick();

  // Creates the booster object of each equipped item under the board's container `parent`.
  static void Generate(GameObject* parent);

 private:
  bool _equiped = true;
};

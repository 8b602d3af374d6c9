#pragma once

#include "hud/star_type.h"
#include "platform/component.h"
#include "platform/rect_transform.h"
#include "platform/ref.h"

// A star's mark on the score bar, placed along the bar where the displayed
// score earns that star. Anchored to the bar's left edge.
class ScoreBarNotch : public Component {
 public:
  Ref<RectTransform> rect;
  StarType star = StarType::First;

  explicit ScoreBarNotch(StarType star = StarType::First) : star(star) {}

  void Awake() override { rect = GetComponent<RectTransform>(); }
  void OnEnable() override;
};

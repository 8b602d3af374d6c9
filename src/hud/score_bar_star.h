#pragma once

#include <string>

#include "hud/star_type.h"
#include "platform/animation.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/ref.h"
#include "platform/ui_image.h"

// A star over the score bar: lit from the start for the stars already earned,
// and lit with its clip the moment the bar awards it.
class ScoreBarStar : public Component {
 public:
  bool filled = false;
  StarType starType = StarType::First;
  Ref<Animation> anim;
  Ref<UIImage> image;
  std::string state;  // the clip that lights it

  explicit ScoreBarStar(StarType starType = StarType::First) : starType(starType) {}

  void Awake() override;
  void OnEnable() override;

 private:
  void Refresh();
  void OnStarGet(StarType star);

  Event<StarType>::Subscription subscription_;
};

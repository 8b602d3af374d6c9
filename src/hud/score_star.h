#pragma once

#include <string>

#include "hud/star_type.h"
#include "platform/animation.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui_image.h"

// A star on the win and lose pages, lit when the session's score (or, with
// `fromCurrentScore` off, the level's stored best score) reaches its threshold.
// It looks twice a second of real time, so it lights while the game is paused.
class ScoreStar : public Component {
 public:
  Ref<UIImage> image;
  Ref<Animation> anim;
  float lastUpdate = 0;
  bool filled = false;
  std::string fullStar;
  std::string emptyStar;
  StarType starType = StarType::First;
  bool fromCurrentScore = true;

  ScoreStar() = default;
  ScoreStar(StarType starType, bool fromCurrentScore, std::string fullStar, std::string emptyStar)
      : fullStar(std::move(fullStar)),
        emptyStar(std::move(emptyStar)),
        starType(starType),
        fromCurrentScore(fromCurrentScore) {}

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  int Score() const;
};

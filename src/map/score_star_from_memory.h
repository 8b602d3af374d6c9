#pragma once

#include <string>

#include "platform/component.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_image.h"

// The stars earned in a level, from the best score the profile keeps.
class ScoreStarFromMemory : public Component {
 public:
  Ref<UIImage> image;             // on its own object, optional
  Ref<SpriteRenderer> srenderer;  // on its own object, optional
  std::string oneStar = "map_stars_1";
  std::string twoStar = "map_stars_2";
  std::string threeStar = "map_stars_3";
  int level = 0;

  // Stars of `level`: one for each threshold its best score strictly exceeds.
  static int HowManyStars(int level);
  int HowManyStars() const { return HowManyStars(level); }
  // Shows the picture of the stars earned; nothing for none.
  void Resresh();

  void Awake() override;
  void OnEnable() override { Resresh(); }
};

/*
 * Places a star's notch by that star's share of the third-star score.
 */
#include "hud/score_bar_notch.h"

#include "core/level_profile.h"
#include "platform/game_object.h"
#include "platform/transform.h"

void ScoreBarNotch::OnEnable() {
  const LevelProfile* level = LevelProfile::main.get();
  RectTransform* own = rect.get();
  Transform* parent = transform().parent();
  if (!level || !own || !parent || level->thirdStarScore <= 0) return;
  const auto* bar = parent->gameObject()->GetComponent<RectTransform>();
  if (!bar) return;
  const float share =
      static_cast<float>(StarScore(*level, star)) / static_cast<float>(level->thirdStarScore);
  // A threshold of 500 out of 2000 on a bar 400 wide gives 100, less half the notch's own width.
  own->anchoredPosition.x = share * bar->rect().width - own->rect().width / 2;
}

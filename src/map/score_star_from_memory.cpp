/*
 * Counts a level's stars by comparing its stored score with three thresholds, then puts the
 * matching picture on whichever renderers Awake found.
 */
#include "map/score_star_from_memory.h"

#include "board/level.h"
#include "profile/profile_assistant.h"

int ScoreStarFromMemory::HowManyStars(int level) {
  const auto it = Level::all.find(level);
  if (it == Level::all.end() || !it->second) return 0;
  const ProfileAssistant* profiles = ProfileAssistant::main;
  // Without a local profile the score is taken as 0.
  const int score =
      profiles && profiles->local_profile ? profiles->local_profile->GetScore(level) : 0;
  const LevelProfile& profile = *it->second;
  int stars = 0;
  // The comparison is strict: with thresholds 1000, 2000 and 3000, a score of 2000 earns one star
  // and 2001 earns two.
  for (int threshold : {profile.firstStarScore, profile.secondStarScore, profile.thirdStarScore})
    if (score > threshold) ++stars;
  return stars;
}

void ScoreStarFromMemory::Awake() {
  image = GetComponent<UIImage>();
  srenderer = GetComponent<SpriteRenderer>();
}

void ScoreStarFromMemory::Resresh() {
  const int stars = HowManyStars();
  const std::string& picture = stars >= 3 ? threeStar : stars == 2 ? twoStar : oneStar;
  if (UIImage* ui = image.get()) {
    ui->sprite = stars > 0 ? picture : "";
    ui->SetEnabled(stars > 0);
  }
  if (SpriteRenderer* sprite = srenderer.get()) {
    sprite->sprite = stars > 0 ? picture : "";
    // A sprite renderer without a picture would draw a plain rectangle.
    sprite->SetEnabled(stars > 0);
  }
}

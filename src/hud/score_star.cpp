/*
 * Shows the empty picture on enabling, then polls the score until the threshold is reached. From
 * then on Update returns at once, so a lit star stays lit until the next OnEnable.
 */
#include "hud/score_star.h"

#include "core/level_profile.h"
#include "platform/time.h"
#include "profile/profile_assistant.h"
#include "session/session_assistant.h"

void ScoreStar::Awake() {
  image = GetComponent<UIImage>();
  anim = GetComponent<Animation>();
}

void ScoreStar::OnEnable() {
  // 0 stands for "not looked yet", so the first Update after enabling checks without waiting half
  // a second.
  lastUpdate = 0;
  filled = false;
  UIImage* picture = image.get();
  if (!picture) return;
  // With no empty picture named, the star stays hidden until it is earned.
  picture->SetEnabled(!emptyStar.empty());
  picture->sprite = emptyStar;
}

int ScoreStar::Score() const {
  if (fromCurrentScore) return SessionAssistant::main ? SessionAssistant::main->score : 0;
  const ProfileAssistant* profiles = ProfileAssistant::main;
  if (!profiles || !profiles->local_profile || !LevelProfile::main) return 0;
  return profiles->local_profile->GetScore(LevelProfile::main->level);
}

void ScoreStar::Update() {
  if (filled) return;
  const float now = Time::realtimeSinceStartup();
  if (lastUpdate > 0 && now - lastUpdate < 0.5f) return;
  lastUpdate = now;
  const LevelProfile* level = LevelProfile::main.get();
  if (!level) return;
  filled = Score() >= StarScore(*level, starType);
  if (Animation* player = anim.get()) player->SetEnabled(filled);
  if (filled) {
    if (UIImage* picture = image.get()) {
      picture->SetEnabled(true);
      picture->sprite = fullStar;
    }
  }
}

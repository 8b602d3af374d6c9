/*
 * Lights a star in one of two ways: OnEnable reads the session's star count, and the score bar's
 * event lights it later with its clip. Awake subscribes once, and an event that finds the object
 * inactive is ignored, since the next OnEnable reads the count anyway.
 */
#include "hud/score_bar_star.h"

#include "hud/score_bar.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "session/session_assistant.h"

void ScoreBarStar::Awake() {
  anim = GetComponent<Animation>();
  image = GetComponent<UIImage>();
  if (anim) state = anim->defaultClip;
  subscription_ = ScoreBar::onStarGet.Add([this](StarType star) { OnStarGet(star); });
}

void ScoreBarStar::OnEnable() {
  transform().localScale = {0, 0, 0};
  // `stars` is a count while `starType` starts at 0: with 2 stars, First and Second are filled.
  filled = SessionAssistant::main && SessionAssistant::main->stars > static_cast<int>(starType);
  Refresh();
}

void ScoreBarStar::Refresh() {
  if (UIImage* picture = image.get()) picture->SetEnabled(filled);
  transform().localPosition = {};
  transform().localRotation = 0;
  transform().localScale = {1, 1, 1};
}

void ScoreBarStar::OnStarGet(StarType star) {
  if (star != starType || !gameObject()->activeInHierarchy()) return;
  filled = true;
  if (UIImage* picture = image.get()) picture->SetEnabled(true);
  if (Animation* player = anim.get()) {
    player->SetEnabled(true);
    player->Stop(state);
    player->Play(state);
  }
}

#include "hud/score_bar.h"

#include <cmath>

#include "platform/math.h"
#include "platform/time.h"
#include "session/session_assistant.h"

void ScoreBar::Awake() {
  slider = GetComponent<UISlider>();
}

void ScoreBar::OnEnable() {
  if (!SessionAssistant::main) return;
  current = static_cast<float>(SessionAssistant::main->score);
  if (LevelProfile::main) max = LevelProfile::main->thirdStarScore;
}

void ScoreBar::Update() {
  Advance(Time::deltaTime());
}

void ScoreBar::Advance(float seconds) {
  const SessionAssistant* session = SessionAssistant::main;
  if (!session) return;
  target = static_cast<float>(session->score);
  const float step = seconds * static_cast<float>(max) * 0.1f;
  current = std::ceil(Mathf::MoveTowards(current, target, step));
  if (UISlider* bar = slider.get(); bar && max > 0)
    bar->SetValueWithoutNotify(current / static_cast<float>(max));
  AwardStars();
}

void ScoreBar::AwardStars() {
  SessionAssistant* session = SessionAssistant::main;
  const LevelProfile* level = LevelProfile::main.get();
  if (!session || !level) return;
  // One frame may pass several thresholds; each star is announced once, in order.
  for (StarType star : {StarType::First, StarType::Second, StarType::Third}) {
    const int index = static_cast<int>(star);
    if (session->stars <= index && current >= static_cast<float>(StarScore(*level, star))) {
      session->stars = index + 1;
      onStarGet.Invoke(star);
    }
  }
}

void ScoreBar::OnDisable() {
  // The board's page closes once a level is over, possibly before the bar has caught up
  // with the final cascade: the stars the score earned are still the player's.
  SessionAssistant* session = SessionAssistant::main;
  if (!session || session->isPlaying) return;
  current = static_cast<float>(session->score);
  AwardStars();
}

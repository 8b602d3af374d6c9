/*
 * Moves the shown number towards the session's score, but starts from the score itself when
 * enabled, so reopening the page does not count up from zero.
 */
#include "hud/score_counter.h"

#include <cmath>
#include <string>

#include "platform/math.h"
#include "platform/time.h"
#include "session/session_assistant.h"

void ScoreCounter::OnEnable() {
  if (SessionAssistant::main) current = SessionAssistant::main->score;
  if (UIText* text = label.get()) text->text = std::to_string(current);
}

void ScoreCounter::Update() {
  Advance(Time::deltaTime());
}

void ScoreCounter::Advance(float seconds) {
  if (!SessionAssistant::main) return;
  target = SessionAssistant::main->score;
  const float gap = static_cast<float>(target - current);
  // At speed 1 a gap of 100 and a frame of 0.02 s give a step of 2, and the step shrinks with the
  // gap.
  const float step = updateSpeed * seconds * std::fabs(gap);
  current = static_cast<int32_t>(
      std::ceil(Mathf::MoveTowards(static_cast<float>(current), static_cast<float>(target), step)));
  if (UIText* text = label.get()) text->text = std::to_string(current);
}

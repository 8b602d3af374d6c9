#include "session/score_bubble.h"

#include "board/content_assistant.h"
#include "board/slot.h"
#include "platform/scene.h"
#include "platform/time.h"

Color ScoreBubble::ColorOf(int colorID) {
  return colorID >= 0 && colorID <= 5 ? colors[colorID] : Color::White();
}

void ScoreBubble::Bubbling(int score, Vector3 position, int id) {
  if (!ContentAssistant::main) return;
  auto* bubble = ContentAssistant::main->GetItem<ScoreBubble>("ScoreBubble", position);
  if (!bubble) return;
  bubble->score = score;
  bubble->colorID = id;
}

void ScoreBubble::Start() {
  shownAt_ = Time::time();
  // Bubbles follow the board and go with it.
  if (GameObject* board = Slot::folder.get()) gameObject()->SetParent(board);
}

void ScoreBubble::Update() {
  if (Time::time() - shownAt_ >= lifetime) gameObject()->scene().Destroy(gameObject());
}

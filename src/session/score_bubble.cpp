/*
 * Shows a score award as a number on the board and removes it when its animation ends. Bubbling
 * creates the bubble and sets its score and colour, which Start writes into the texts that Awake
 * found, so Start has to run after both. Update then fades the outline and ends the bubble.
 */
#include "session/score_bubble.h"

#include <string>

#include "board/content_assistant.h"
#include "board/slot.h"
#include "platform/animation.h"
#include "platform/scene.h"
#include "platform/text_mesh.h"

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

void ScoreBubble::Awake() {
  animationc = GetComponent<Animation>();
  text = gameObject()->GetComponentInChildren<TextMesh>(true);
  // The first text found is the number; the others form its outline and must not include it.
  for (TextMesh* copy : gameObject()->GetComponentsInChildren<TextMesh>(true))
    if (copy != text.get()) outline.emplace_back(copy);
}

void ScoreBubble::Start() {
  const std::string number = std::to_string(score);
  if (text) {
    text->text = number;
    text->SetColor(ColorOf(colorID));
  }
  for (const Ref<TextMesh>& copy : outline)
    if (copy) copy->text = number;
  // Bubbles follow the board and go with it.
  if (GameObject* board = Slot::folder.get()) gameObject()->SetParent(board);
  if (animationc) animationc->Play();
}

void ScoreBubble::Update() {
  // The outline fades with the number.
  if (text)
    for (const Ref<TextMesh>& copy : outline)
      if (copy) {
        Color c = copy->color();
        c.a = text->color().a;
        copy->SetColor(c);
      }
  // A bubble without an animation goes on its first Update rather than staying on the board.
  if (!animationc || !animationc->isPlaying()) gameObject()->scene().Destroy(gameObject());
}

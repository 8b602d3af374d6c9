#include "content/pages/card_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui_image.h"

void CardFit::Fit() {
  auto* card = GetComponent<RectTransform>();
  if (!card) return;
  float halfWidth = 0, halfHeight = 0;
  for (GameObject* child : gameObject()->children()) {
    // Pictures and buttons; a text's box is wider than its words.
    const auto* rect = child->GetComponent<RectTransform>();
    if (!rect || !child->GetComponent<UIImage>()) continue;
    halfWidth = std::max(halfWidth, std::fabs(rect->anchoredPosition.x) + rect->sizeDelta.x / 2);
    halfHeight = std::max(halfHeight, std::fabs(rect->anchoredPosition.y) + rect->sizeDelta.y / 2);
  }
  Vector2& size = card->sizeDelta;
  // The frame grows with the card's shorter side, so grow in two passes to settle.
  for (int pass = 0; pass < 2; ++pass) {
    const float frame = kFrame * std::min(size.x, size.y);
    size.x = std::max(size.x, 2 * (halfWidth + frame));
    size.y = std::max(size.y, 2 * (halfHeight + frame));
  }
}

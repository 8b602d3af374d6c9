#pragma once

#include "platform/component.h"

// Grows a popup's card, evenly about its centre, until every picture and
// button on it lies
// inside the card's face, with room to spare from its frame, so a page can
// place its buttons without measuring the picture's border.
class CardFit : public Component {
 public:
  // The frame's share of the card's shorter side, the face's rounded corners included.
  static constexpr float kFrame = 0.09f;

  // Grows the card now (it never shrinks).
  void Fit();
  void Start() override { Fit(); }
};

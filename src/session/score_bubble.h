#pragma once

#include <array>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

class Animation;
class TextMesh;

// The floating number that shows a score award where it happened.
class ScoreBubble : public Component {
 public:
  static constexpr std::array<Color, 6> colors{Color{1, 0.3f, 0.3f, 1}, Color{0.3f, 1, 0.3f, 1},
                                               Color{0.3f, 0.8f, 1, 1}, Color{1, 1, 0.3f, 1},
                                               Color{1, 0.3f, 1, 1},    Color{1, 0.6f, 0.3f, 1}};

  Ref<TextMesh> text;  // shows the number
  // Dark copies of the number around it, so it reads on a chip of its own colour.
  std::vector<Ref<TextMesh>> outline;
  Ref<Animation> animationc;  // plays the template's rise and fade
  int colorID = -1;
  int score = 0;

  // The colour a bubble of `colorID` is shown in.
  static Color ColorOf(int colorID);
  // A bubble showing `score` at `position` in the colour of chip colour `id`.
  static void Bubbling(int score, Vector3 position, int id = -1);

  void Awake() override;
  void Start() override;
  void Update() override;
};

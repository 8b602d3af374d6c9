#pragma once

#include <string>
#include <vector>

#include "core/field_target.h"
#include "platform/animation.h"
#include "platform/component.h"
#include "platform/sprite_renderer.h"
#include "platform/text_mesh.h"

class ScoreStarFromMemory;

// A level's button on the map: locked until the player reaches the level,
// then a face for its goal kind and the stars earned. The next level to beat
// plays its animation.
class LevelButton : public Component {
 public:
  int level = 0;
  Ref<ScoreStarFromMemory> stars;
  Ref<TextMesh> level_number;
  Ref<SpriteRenderer> background;
  std::vector<FieldTarget> targets;  // goal kinds, one per face in `sprites`
  std::string locked_sprite;
  std::vector<std::string> sprites;
  Ref<Animation> anim;
  std::string currentClip = "LevelButtonCurrent";  // played on the next level to beat

  void Awake() override;
  bool OnMessage(std::string_view name) override;

  void Initialize();
  bool IsLocked() const;
  void Lock();
  void Unlock();
  void OnClick();

  // The player's current level, 1 before the profile is read.
  static int CurrentLevel();
};

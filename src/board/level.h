#pragma once

#include <map>
#include <memory>

#include "core/level_profile.h"
#include "platform/component.h"

// Carries one level's profile. Levels are siblings under one parent; their
// order among the siblings gives the level numbers.
class Level : public Component {
 public:
  // Every registered level by number; owns the profiles for the whole run.
  static inline std::map<int, std::shared_ptr<LevelProfile>> all;
  // Level objects stay in the scene only while editing levels.
  static inline bool editing = false;

  explicit Level(LevelProfile profile = {})
      : profile(std::make_shared<LevelProfile>(std::move(profile))) {}

  std::shared_ptr<LevelProfile> profile;

  // Registers the profile under the object's sibling position + 1.
  void Awake() override;
  // Makes level `key` the current one and opens its popup (or "NotEnoughLives").
  static void LoadLevel(int key);
};

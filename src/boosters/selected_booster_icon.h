#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

class UIImage;

// The picture in the store of the booster the player was looking for.
class SelectedBoosterIcon : public Component {
 public:
  SelectedBoosterIcon(std::vector<std::string> icons, std::vector<std::string> names)
      : icons(std::move(icons)), names(std::move(names)) {}

  Ref<UIImage> image;
  // Pictures, parallel to `names`, the store names of the boosters.
  std::vector<std::string> icons;
  std::vector<std::string> names;

  void Awake() override;
  void OnEnable() override { Refresh(); }
  void Refresh();
};

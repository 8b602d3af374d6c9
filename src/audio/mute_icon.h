#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ui_image.h"

// The picture of the mute button: `off` while the music is muted, `on` otherwise.
class MuteIcon : public Component {
 public:
  std::string on;   // sprite while the music plays
  std::string off;  // sprite while it is muted
  Ref<UIImage> image;

  // Shows the sprite for the current mute setting.
  void UpdateIcon();

  // A page that shows the button shows the setting of the moment.
  void OnEnable() override { UpdateIcon(); }
};

/*
 * Finds the wanted booster's store name and shows the picture at the same index; an unmatched name
 * leaves the image as it was.
 */
#include "boosters/selected_booster_icon.h"

#include "hud/dina_label.h"
#include "platform/ui_image.h"

void SelectedBoosterIcon::Awake() {
  image = GetComponent<UIImage>();
}

void SelectedBoosterIcon::Refresh() {
  const std::string name = DinaLabel::Value("BoosterSelectedName");
  if (!image) return;
  for (std::size_t i = 0; i < names.size() && i < icons.size(); ++i)
    if (names[i] == name) {
      image->sprite = icons[i];
      return;
    }
}

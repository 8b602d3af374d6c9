/*
 * Switches the direct children of its object on or off together.
 */
#include "hud/children_mask.h"

#include "platform/game_object.h"
#include "platform/transform.h"

void ChildrenMask::SetVisible(bool visible) {
  Transform& own = transform();
  for (int i = 0; i < own.childCount(); ++i) {
    GameObject* child = own.GetChild(i)->gameObject();
    // Compares each child's own flag, so children already in the wanted state are left alone.
    if (child->activeSelf() != visible) child->SetActive(visible);
  }
}

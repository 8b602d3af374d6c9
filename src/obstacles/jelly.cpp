#include "obstacles/jelly.h"

#include "board/slot.h"
#include "platform/scene.h"

bool Jelly::OnMessage(std::string_view name) {
  if (name != "JellyCrush") return false;
  JellyCrush();
  return true;
}

void Jelly::JellyCrush() {
  if (destroying) return;
  if (--level > 0) return;
  destroying = true;
  gameObject()->scene().Destroy(gameObject());
}

int32_t Jelly::GetPotention(Slot* slot) {
  // A cell whose jelly is still there is worth clearing.
  return slot && slot->GetJelly() && !slot->GetJelly()->destroying ? 10 : 0;
}

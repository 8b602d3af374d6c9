/*
 * Resets the statics that outlive a scene, so that the next one starts without pointers,
 * registries or counters of the last. ClearSharedState does the work and can be called directly,
 * while ClearSharedStateWhenTornDown hangs it on a scene's tear-down event.
 */
#include "content/shared_state.h"

#include "audio/audio_assistant.h"
#include "board/board_hooks.h"
#include "board/content_assistant.h"
#include "board/field_assistant.h"
#include "board/level.h"
#include "board/slot.h"
#include "board/util.h"
#include "boosters/booster_assistant.h"
#include "boosters/booster_button.h"
#include "boosters/booster_shake.h"
#include "boosters/su_booster_button.h"
#include "chips/sugar_chip.h"
#include "core/level_profile.h"
#include "core/session_state.h"
#include "hud/dina_label.h"
#include "map/field_background.h"
#include "map/level_map.h"
#include "map/service_assistant.h"
#include "obstacles/jelly.h"
#include "obstacles/weed.h"
#include "platform/event.h"
#include "platform/scene.h"
#include "powerups/ladybird.h"
#include "profile/live_system_assistant.h"
#include "profile/profile_assistant.h"
#include "profile/profile_hooks.h"
#include "screens/c_panel.h"
#include "screens/game_camera.h"
#include "screens/game_pause_object.h"
#include "screens/ui_assistant.h"
#include "session/animation_assistant.h"
#include "session/control_assistant.h"
#include "session/session_assistant.h"
#include "store/admob_manager.h"
#include "store/vexa_store_assistant.h"

void ClearSharedState() {
  // Managers.
  AudioAssistant::main = nullptr;
  // These assignments only drop the pointers and delete nothing, so the objects must be released
  // by their owner.
  ContentAssistant::main = nullptr;
  FieldAssistant::main = nullptr;
  SessionState::main = nullptr;
  SessionAssistant::main = nullptr;
  AnimationAssistant::main = nullptr;
  ControlAssistant::main = nullptr;
  // Goes back to the normal swap rather than to null, as this slot has a default behaviour.
  ControlAssistant::swap = ControlAssistant::NormalSwap;
  ProfileAssistant::main = nullptr;
  LiveSystemAssistant::main = nullptr;
  UIAssistant::main = nullptr;
  GameCamera::main = nullptr;
  AdmobManager::instance = nullptr;
  LevelMap::main = nullptr;
  ServiceAssistant::main = nullptr;
  VexaStoreAssistant::main = nullptr;
  BoosterAssistant::main = nullptr;
  // Calls upward.
  BoardHooks::Clear();
  ProfileHooks::startLevel = nullptr;
  // The board and its levels.
  Slot::all.Clear();
  Slot::folder = nullptr;
  Level::all.clear();
  Level::editing = false;
  LevelProfile::main = nullptr;
  Util::waitingStatus.clear();
  Weed::all.clear();
  Weed::seed = 0;
  Weed::lastWeedCrush = 0;
  Jelly::main = nullptr;
  Jelly::need_to_update_potentials = false;
  Ladybird::targetStack.clear();
  SugarChip::live_count = 0;
  // Starts at 10, not at zero like the counters around it.
  SessionState::scoreC = 10;
  FieldBackground::background.clear();
  // The boosters: the one looked for, the equipped start-up boosters, a running shuffle.
  BoosterButton::boosterSelectedId.clear();
  SUBoosterButton::bag.clear();
  BoosterShake::busy = false;
  // Counters kept across objects.
  CPanel::uiAnimation = 0;
  // A count left above zero would carry over to a scene whose objects never added to it.
  GamePauseObject::activeObjectsCount = 0;
  AudioAssistant::mixBuffer.clear();
  // The word table is filled again by the next scene's first label.
  DinaLabel::words.clear();
  // Reset together with the words, because a flag left true would vouch for a table that is now
  // empty.
  DinaLabel::initialized = false;
}

void ClearSharedStateWhenTornDown(Scene& scene) {
  // Held here because the scene's own components are gone when it is raised.
  static Event<>::Subscription subscription;
  // Assigning a new subscription replaces the one held before, so only the latest scene's request
  // is kept.
  subscription = scene.onTearDown.Add(ClearSharedState);
}

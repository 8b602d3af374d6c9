#pragma once

#include <string_view>

#include "platform/game_object.h"
#include "platform/routine.h"

// Plays the named clip of the object's animation player, if it has one.
void PlayClip(GameObject& object, std::string_view clip);
// Waits until the object's animation player has stopped playing.
Routine WaitForClips(GameObject& object);

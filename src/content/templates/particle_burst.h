#pragma once

#include "platform/math.h"

class GameObject;
class ParticleSystem;

// A burst of `count` pieces in colours between `a` and `b`, flying off and falling; its
// ParticleEffect draws it at `sortingOrder`, hangs it under the board and removes it once
// the pieces are spent.
ParticleSystem* AddParticleBurst(GameObject& o, Color a, Color b, int count, int sortingOrder);

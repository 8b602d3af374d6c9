#pragma once

class Scene;

// Puts every piece of the game's static state back as at start-up: the
// managers' `main`, the board's registries, the hook slots and the counters
// kept across objects. A new static belongs in here.
void ClearSharedState();

// Clears the shared state once `scene` has been torn down. One scene runs at a
// time; asking again for a later scene replaces the earlier request.
void ClearSharedStateWhenTornDown(Scene& scene);

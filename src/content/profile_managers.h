#pragma once

class Scene;

// The player's profile manager and the lives manager, each on its own object.
void BuildProfileManagers(Scene& scene);

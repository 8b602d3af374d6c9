#pragma once

class Scene;

// What the player buys and spends: the in-game store with its catalogue, and the boosters'
// manager that hands the equipped start-up boosters to the board builder.
void BuildStoreManagers(Scene& scene);

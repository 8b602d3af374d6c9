#pragma once

class GameObject;
class Scene;

// The level map of `levelCount` levels with its own camera, the board's
// background picked from it, and the service screens' manager. The map's
// object is returned switched off: the page "LevelList" switches it on.
GameObject* BuildLevelMap(Scene& scene, int levelCount);

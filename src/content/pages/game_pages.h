#pragma once

class Scene;
class UIAssistant;

// The pages of the game and the panels they show, with the buttons that lead
// from one to the next: the level list and a level's start popup, the board
// with its pause button, the out-of-moves offer, the goal banner, the win and
// loss pages and the loading screen. Built on a canvas of its own; the level
// list has a button per registered level.
UIAssistant* BuildGamePages(Scene& scene, int levelCount);

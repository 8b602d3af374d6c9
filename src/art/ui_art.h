#pragma once

#include "art/painter.h"

// Faces of the interface: panels, buttons, stars, icons and effect sprites.
// Every function fills the whole painter, whatever its size.
namespace UiArt {

void DrawPanel(Painter& painter);
// The soft dusk behind every page and the board.
void DrawBackdrop(Painter& painter);
void DrawButton(Painter& painter, bool pressed);
void DrawStar(Painter& painter, bool lit);
void DrawLock(Painter& painter);
// A round button with a white ring and a face of `color`, whatever is drawn
// on it; returns its face.
Shape DrawRoundButton(Painter& painter, Color color);
// The round level button of the map (its number is drawn over it).
void DrawMapButton(Painter& painter);
// The empty track of the score bar, and the bar that fills it.
void DrawScoreBar(Painter& painter, bool fill);
// The heart of a life.
void DrawLife(Painter& painter);
// The seed, the game's currency.
void DrawSeed(Painter& painter);
// A soft white dot for particle effects; tinted by the renderer.
// A round badge for a count.
void DrawBadge(Painter& painter);
// The tray of a booster on the booster bar.
void DrawBoosterSlot(Painter& painter);
void DrawParticle(Painter& painter);
// A glowing strip, white in the middle, fading to the long edges; stretched along a bolt.
void DrawLightning(Painter& painter);
// The music button's note, struck through when `on` is false.
void DrawMusicIcon(Painter& painter, bool on);

}  // namespace UiArt

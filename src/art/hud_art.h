#pragma once

#include "art/painter.h"

// The faces of the heads-up display: its plates, the score bar's notch, the
// round buttons and their icons. Every function fills the whole painter.
namespace HudArt {

// The translucent plum plate under the HUD's counters and the map's header.
void DrawHudPlate(Painter& painter);
// A star's mark across the score bar.
void DrawNotch(Painter& painter);
// A round candy button for icons (pause, music).
void DrawRoundButton(Painter& painter);
// Two upright bars: pause.
void DrawPauseIcon(Painter& painter);

}  // namespace HudArt

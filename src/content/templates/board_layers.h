#pragma once

// The sorting layers of the board's pictures. Chips are clipped to the board's
// frame, so a refill enters from inside the top edge; effects and score
// bubbles draw over them unclipped and fade out on their own.
inline constexpr const char* kChipLayer = "Chips";
inline constexpr const char* kEffectLayer = "Effects";

#pragma once

#include "platform/draw_item.h"
#include "platform/rect.h"

// Rectangles of what a draw list shows, in screen pixels, for tests that check
// what is on screen and where.

// The upright rectangle holding an item's (possibly turned) rectangle.
Rect Bounds(const DrawItem& item);
// What of an item shows: its bounds, cut to its clip when it has one.
Rect Shown(const DrawItem& item);
Rect Intersection(const Rect& a, const Rect& b);
Rect Union(const Rect& a, const Rect& b);
// `inner` lies in `outer`, give or take `slack` pixels.
bool Inside(const Rect& inner, const Rect& outer, float slack = 1);
// The two share more than a pixel's sliver.
bool Overlap(const Rect& a, const Rect& b);

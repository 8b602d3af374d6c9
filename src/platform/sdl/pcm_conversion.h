#pragma once

#include <vector>

// A mono clip in -1..1 at `fromRate`, resampled to `toRate` by linear
// interpolation and clipped to -1..1; empty for an empty clip or a rate of 0.
std::vector<float> ToDeviceRate(const std::vector<float>& mono, int fromRate, int toRate);

#pragma once

#include <string>
#include <string_view>
#include <vector>

// `format` with each "{n}" replaced by args[n]; a placeholder without an
// argument reads as "", and any other brace is kept as written.
std::string FormatText(std::string_view format, const std::vector<std::string>& args);

// At least two digits: 5 reads 05, 12 reads 12.
std::string TwoDigits(long long value);

// Whole seconds as "mm:ss", the fraction dropped: 95.7 reads 01:35, 9.9 reads 00:09.
std::string MinutesAndSeconds(float seconds);

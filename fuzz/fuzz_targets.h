#pragma once

#include <cstddef>
#include <cstdint>

// The fuzz targets, each one input to the code that reads things from outside
// the game. libFuzzer calls them through fuzz_main.cpp; the regression test
// runs the kept inputs of fuzz/regressions/ through them in the ordinary
// test build. A target returns 0; a fault crashes (a sanitizer report, an
// exception other than the refusal the code promises, or a broken check).
namespace fuzz {
// A level file read and checked, as the game reads levels/.
int LevelFile(const uint8_t* data, size_t size);
// The board built from a level file the reader accepted, with a few hundred
// frames of bot play through real drags.
int BoardPlay(const uint8_t* data, size_t size);
// The stored profile read back, written and read again, keeping what it read.
int StoredProfile(const uint8_t* data, size_t size);
// The check of a link before the platform's browser is started on it.
int LinkCheck(const uint8_t* data, size_t size);
}  // namespace fuzz

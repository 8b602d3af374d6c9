// One libFuzzer program per target: FUZZ_TARGET names the function of
// fuzz_targets.h this program feeds.
#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::FUZZ_TARGET(data, size);
}

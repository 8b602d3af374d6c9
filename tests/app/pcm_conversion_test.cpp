/*
 * Checks ToDeviceRate on tiny inputs whose whole output can be worked out by hand, and on one
 * second of sound by its length alone.
 */
#include "platform/sdl/pcm_conversion.h"

#include <gtest/gtest.h>

namespace {

TEST(PcmConversion, KeepsSamplesAtTheSameRate) {
  EXPECT_EQ(ToDeviceRate({0.f, 0.5f, -1.f}, 44100, 44100), (std::vector<float>{0.f, 0.5f, -1.f}));
}

TEST(PcmConversion, ResamplesByInterpolatingAndKeepsTheLength) {
  // Each output step is half an input sample: positions 0, 0.5, 1 and 1.5 give 0, 0.5, 1 and, past
  // the last sample, 1 held.
  EXPECT_EQ(ToDeviceRate({0.f, 1.f}, 22050, 44100), (std::vector<float>{0.f, 0.5f, 1.f, 1.f}));
  const std::vector<float> second(48000, 0.25f);
  EXPECT_EQ(ToDeviceRate(second, 48000, 44100).size(), 44100u) << "one second stays one";
  EXPECT_EQ(ToDeviceRate({0.f, 1.f, 0.f, -1.f}, 44100, 22050), (std::vector<float>{0.f, 0.f}));
}

TEST(PcmConversion, ClipsWhatIsOutOfRangeAndRefusesNonsense) {
  EXPECT_EQ(ToDeviceRate({3.f, -3.f}, 100, 50), (std::vector<float>{1.f}));
  EXPECT_TRUE(ToDeviceRate({}, 44100, 44100).empty());
  EXPECT_TRUE(ToDeviceRate({0.5f}, 0, 44100).empty());
  EXPECT_TRUE(ToDeviceRate({0.5f}, 44100, 0).empty());
}

}  // namespace

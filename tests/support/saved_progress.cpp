/*
 * Writes one fixed set of progress and checks for the same values, so both functions must change
 * together.
 */
#include "support/saved_progress.h"

#include <gtest/gtest.h>

UserProfile SampleProgress() {
  UserProfile progress;
  progress.current_level = 7;
  progress.SetItem("seed", 120);
  progress.SetScore(3, 5400);
  return progress;
}

void ExpectSampleProgress(const UserProfile& profile) {
  EXPECT_EQ(profile.current_level, 7);
  EXPECT_EQ(profile["seed"], 120);
  EXPECT_EQ(profile.GetScore(3), 5400);
}

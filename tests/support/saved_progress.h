#pragma once

#include "profile/user_profile.h"

// A returning player's progress, put in a save to show that nothing of it is
// lost: level 7 reached, 120 seeds, 5400 points on level 3.
UserProfile SampleProgress();
// Checks that `profile` still holds all of SampleProgress.
void ExpectSampleProgress(const UserProfile& profile);

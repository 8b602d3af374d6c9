#pragma once

#include "platform/key_value_store.h"
#include "profile/user_profile.h"

// Moves the profile between memory and the six "Profile_..." entries of the
// key-value store.
//
// A damaged entry never costs the rest of the profile: each entry is read on
// its own, one that cannot be read leaves its field at the initial value, and
// its stored value is copied to "<key>_damaged" (or "<key>_damaged_2", ... when
// that already holds an older, different copy). The copy goes to storage with
// the next profile write, in the same flush that replaces the damaged entry.
class UserProfileUtils {
 public:
  // Stores `profile` and flushes the store; sets profile.lastSave to now (UTC).
  // False, with an error logged, when the store refused to flush, and when the
  // profile could not be read (its `unreadSave`): then nothing is written.
  static bool WriteProfileOnDevice(UserProfile& profile,
                                   KeyValueStore& store = KeyValueStore::Current());
  // A new profile built from the store; missing or damaged entries read as
  // initial values. When the store failed to answer a read, `unreadSave` is set.
  static UserProfile ReadProfileFromDevice(KeyValueStore& store = KeyValueStore::Current());
};

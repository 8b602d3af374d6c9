/*
 * These tests cover how a profile is written to a key-value store and read back, including what
 * happens to damaged entries. A write stamps lastSave from the clock, stores one entry per field
 * and flushes; tests then open a second store on the same disk to see what really arrived. Reading
 * never gives up on the whole profile: a bad entry falls back to its initial value or to its
 * readable list elements, one log line names it, and the stored value is copied to a "_damaged"
 * key. The fixture's fake clock keeps time stamps predictable, and parameterized suites run the
 * same damage steps over many inputs.
 */
#include "profile/user_profile_utils.h"

#include <gtest/gtest.h>

#include "platform/fake_clock.h"
#include "platform/memory_key_value_store.h"
#include "profile/packed_date.h"
#include "profile_test_fixtures.h"

using namespace std::chrono;
using namespace std::chrono_literals;

namespace {
using Value = KeyValueStore::Value;

// Shared base for the store tests. The disk behind store_ is shared with the stores opened on it,
// so a write through one of them shows up in a later Reopened().
class ProfileStoreTest : public FakeClockTest {
 protected:
  // The clock stands at midnight UTC until a test moves it. The literal save stamps below and the
  // comparisons with DateTime::UtcNow() depend on this.
  void SetUp() override { clock_->SetNow(At(sys_days{2024y / January / 1})); }

  // A second store on the same disk: it sees only what was flushed.
  MemoryKeyValueStore Reopened() const { return MemoryKeyValueStore(store_.disk()); }

  // A profile with every field away from its initial value.
  static UserProfile FullProfile() {
    UserProfile profile;
    // The name holds both list separators to show that it is stored without being split or
    // escaped.
    profile.name = "Ann; the:first";
    profile.current_level = 7;
    profile.next_live_time = DateTime::FromCivil(2024, 1, 1, 0, 30, 0, DateTimeKind::Local);
    // Items are added out of alphabetical order and score 10 before score 2, so a store that
    // sorted its lists would fail the text comparisons. The zero and negative counts must survive
    // as well.
    profile.SetItem("seed", 120);
    profile.SetItem("live", 5);
    profile.SetItem("move", 0);
    profile.SetItem("spoon", -1);
    profile.SetScore(10, 5400);
    profile.SetScore(2, 12000);
    return profile;
  }

  // Every field of `got` as in `want`, except the one stored under
  // `resetKey`, which must hold its initial value.
  static void ExpectFields(const UserProfile& got, const UserProfile& want,
                           const std::string& resetKey = "") {
    const UserProfile initial;
    // Picks the profile to compare against, field by field: the initial one for the reset key, the
    // wanted one for the others. This shows that one damaged entry does not disturb its
    // neighbours.
    auto from = [&](const char* key) -> const UserProfile& {
      return resetKey == key ? initial : want;
    };
    EXPECT_EQ(got.name, from("Profile_name").name);
    EXPECT_EQ(got.current_level, from("Profile_current_level").current_level);
    EXPECT_EQ(Exactly(got.lastSave), Exactly(from("Profile_last_save").lastSave));
    EXPECT_EQ(Exactly(got.next_live_time), Exactly(from("Profile_next_live_time").next_live_time));
    EXPECT_EQ(got.inventory, from("Profile_inventory").inventory);
    EXPECT_EQ(got.score, from("Profile_score").score);
  }

  MemoryKeyValueStore store_;
};

TEST_F(ProfileStoreTest, StoreWithoutProfileReadsAsInitialProfile) {
  LogCapture log;
  ExpectFields(UserProfileUtils::ReadProfileFromDevice(store_), UserProfile{});
  EXPECT_TRUE(log.lines().empty()) << log.All();
}

TEST_F(ProfileStoreTest, WritesTheStoredFormAndFlushes) {
  UserProfile profile = FullProfile();
  ASSERT_TRUE(UserProfileUtils::WriteProfileOnDevice(profile, store_));

  MemoryKeyValueStore disk = Reopened();
  EXPECT_EQ(disk.Get("Profile_name"), Value(std::string("Ann; the:first")));
  // The level is stored as an integer while both times are stored as text. Comparing Value objects
  // checks the type as well as the content, which matters because reading rejects an entry of the
  // wrong type.
  EXPECT_EQ(disk.Get("Profile_current_level"), Value(int64_t{7}));
  EXPECT_EQ(disk.Get("Profile_last_save"), Value(std::string("5250082658427387904")));
  EXPECT_EQ(disk.Get("Profile_next_live_time"), Value(std::string("-8584975378854775808")));
  EXPECT_EQ(disk.Get("Profile_inventory"), Value(std::string("seed:120;live:5;move:0;spoon:-1")));
  EXPECT_EQ(disk.Get("Profile_score"), Value(std::string("10:5400;2:12000")));
  // Writing also changes the caller's profile: lastSave, which FullProfile leaves unset, now holds
  // the time of the write.
  EXPECT_EQ(Exactly(profile.lastSave), Exactly(DateTime::UtcNow()));
}

TEST_F(ProfileStoreTest, InitialProfileWritesEmptyListsAndZeroTime) {
  UserProfile profile;
  ASSERT_TRUE(UserProfileUtils::WriteProfileOnDevice(profile, store_));
  MemoryKeyValueStore disk = Reopened();
  EXPECT_EQ(disk.Get("Profile_next_live_time"), Value(std::string("0")));
  EXPECT_EQ(disk.Get("Profile_inventory"), Value(std::string()));
  EXPECT_EQ(disk.Get("Profile_score"), Value(std::string()));
  // Empty lists and the time "0" are valid stored forms, so they must come back as the initial
  // values.
  UserProfile read = UserProfileUtils::ReadProfileFromDevice(disk);
  ExpectFields(read, profile);
  EXPECT_TRUE(read.next_live_time.IsZero());
}

TEST_F(ProfileStoreTest, WriteThenReadReproducesEveryField) {
  UserProfile written = FullProfile();
  ASSERT_TRUE(UserProfileUtils::WriteProfileOnDevice(written, store_));
  MemoryKeyValueStore disk = Reopened();
  ExpectFields(UserProfileUtils::ReadProfileFromDevice(disk), written);

  // Without this step the fake clock would give the second write the same stamp, and the check
  // that lastSave is renewed would fail.
  clock_->Advance(1s);
  std::string firstSave = disk.GetString("Profile_last_save");
  ASSERT_TRUE(UserProfileUtils::WriteProfileOnDevice(written, disk));
  EXPECT_NE(Reopened().GetString("Profile_last_save"), firstSave);
}

TEST_F(ProfileStoreTest, StoredListsReadBackInTheirOrder) {
  // Neither list is sorted by name or level, so an unchanged rewrite proves that reading keeps the
  // stored order.
  store_.SetString("Profile_inventory", "live:5;seed:120;move:0");
  store_.SetString("Profile_score", "2:12000;1:5400");
  UserProfile read = UserProfileUtils::ReadProfileFromDevice(store_);
  EXPECT_EQ(read["seed"], 120);
  EXPECT_EQ(read.GetScore(1), 5400);

  ASSERT_TRUE(UserProfileUtils::WriteProfileOnDevice(read, store_));
  EXPECT_EQ(Reopened().GetString("Profile_inventory"), "live:5;seed:120;move:0");
  EXPECT_EQ(Reopened().GetString("Profile_score"), "2:12000;1:5400");
}

TEST_F(ProfileStoreTest, NumbersMayCarrySpaceAndSignAndExtraPiecesAreIgnored) {
  // Element 1 reads as level 1, score 5400 once the spaces and the plus sign are accepted. Element
  // 2 reads as level 2, score -3, and its third piece, 9, is dropped.
  store_.SetString("Profile_score", " 1 : +5400 ;2:-3:9");
  store_.SetString("Profile_last_save", " +5250082658427387904\t");
  UserProfile read = UserProfileUtils::ReadProfileFromDevice(store_);
  EXPECT_EQ(read.GetScore(1), 5400);
  // Reading keeps the stored negative score, whereas SetScore on a fresh profile would have left
  // 0.
  EXPECT_EQ(read.GetScore(2), -3);
  EXPECT_EQ(Exactly(read.lastSave), Exactly(DateTime::UtcNow()));
}

TEST_F(ProfileStoreTest, StoredLevelZeroOpensTheFirstLevelOthersAreKept) {
  // Only 0 is mapped to 1 here; a negative level such as -3 passes through unchanged, so reading
  // does not clamp to a minimum.
  for (auto [stored, read] : {std::pair{0, 1}, {-3, -3}, {7, 7}}) {
    store_.SetInt("Profile_current_level", stored);
    EXPECT_EQ(UserProfileUtils::ReadProfileFromDevice(store_).current_level, read) << stored;
  }
}

TEST_F(ProfileStoreTest, NextLiveTimeReadInAnotherZoneIsTheSameInstant) {
  // With UTC at 00:00 on 1 January, the local time here is 03:00 and the stored next live time is
  // 03:30, which is 00:30 UTC. Read back at eight hours behind UTC, it must show 16:30 on 31
  // December, still the same instant.
  clock_->SetUtcOffsetSeconds(3 * 3600);
  UserProfile written;
  written.next_live_time = DateTime::Now() + DateTime::Ticks(30min);
  ASSERT_TRUE(UserProfileUtils::WriteProfileOnDevice(written, store_));

  clock_->SetUtcOffsetSeconds(-8 * 3600);
  UserProfile read = UserProfileUtils::ReadProfileFromDevice(store_);
  EXPECT_EQ(read.next_live_time.kind(), DateTimeKind::Local);
  EXPECT_EQ(read.next_live_time.ToInstant(), clock_->UtcNow() + 30min);
  EXPECT_EQ(read.next_live_time, DateTime::Now() + DateTime::Ticks(30min));
}

// One way to spoil a single entry. The key also tells ExpectFields which field must fall back to
// its initial value.
struct DamageCase {
  const char* key;
  Value stored;
  const char* problem;  // words the log line must carry
};

// "Profile_last_save \"99999999999999999999\": not a 64-bit number"
void PrintTo(const DamageCase& c, std::ostream* out) {
  *out << c.key << " ";
  // GoogleTest calls PrintTo to show the parameter of a case. Integers print bare and text prints
  // in quotes, so an entry of the wrong type can be told from a malformed one.
  if (const auto* number = std::get_if<int64_t>(&c.stored))
    *out << *number;
  else
    *out << '"' << std::get<std::string>(c.stored) << '"';
  *out << ": " << c.problem;
}

class DamagedEntryTest : public ProfileStoreTest,
                         public ::testing::WithParamInterface<DamageCase> {};

// Starts from a complete, valid stored profile and replaces one entry, so every other field has a
// known value to be compared with.
TEST_P(DamagedEntryTest, ReadsTheRestLogsTheKeyAndKeepsTheStoredValue) {
  const DamageCase& c = GetParam();
  UserProfile good = FullProfile();
  ASSERT_TRUE(UserProfileUtils::WriteProfileOnDevice(good, store_));
  if (const auto* number = std::get_if<int64_t>(&c.stored))
    store_.SetInt(c.key, *number);
  else
    store_.SetString(c.key, std::get<std::string>(c.stored));
  // The bad value has to be on the disk before the read, as it would be after a restart.
  ASSERT_TRUE(store_.Flush());

  LogCapture log;
  UserProfile read = UserProfileUtils::ReadProfileFromDevice(store_);
  ExpectFields(read, good, c.key);
  const std::string backup = std::string(c.key) + "_damaged";
  ASSERT_EQ(log.lines().size(), 1u) << log.All();
  // The quotes are part of the search, so the backup key, which merely begins with the same words,
  // cannot satisfy this check.
  EXPECT_NE(log.lines()[0].find('"' + std::string(c.key) + '"'), std::string::npos) << log.All();
  EXPECT_NE(log.lines()[0].find(c.problem), std::string::npos) << log.All();
  EXPECT_NE(log.lines()[0].find(backup), std::string::npos) << log.All();

  // The next write replaces the damaged entry; its value must still be on disk.
  ASSERT_TRUE(UserProfileUtils::WriteProfileOnDevice(read, store_));
  MemoryKeyValueStore disk = Reopened();
  // The backup is compared as a Value, so it must keep the type too: the integer 42 stored as a
  // name is kept as an integer, not as the text "42".
  EXPECT_EQ(disk.Get(backup), c.stored);
  EXPECT_NE(disk.Get(c.key), c.stored);
}

// The cases cover wrong types, text that is no number, and numbers out of range. 1 << 40 fits the
// stored 64-bit integer but not a 32-bit level. One save time has a letter O among its digits, and
// the other has twenty digits, more than 64 bits can hold. Both next live times do parse as 64-bit
// numbers, so it is the later range check that must refuse them.
INSTANTIATE_TEST_SUITE_P(
    EachEntry, DamagedEntryTest,
    ::testing::Values(
        DamageCase{"Profile_name", int64_t{42}, "holds an integer"},
        DamageCase{"Profile_current_level", std::string("7"), "holds text"},
        DamageCase{"Profile_current_level", int64_t{1} << 40, "32-bit level"},
        DamageCase{"Profile_last_save", std::string("52500826584273879O4"), "not a 64-bit number"},
        DamageCase{"Profile_last_save", std::string("99999999999999999999"), "not a 64-bit number"},
        DamageCase{"Profile_last_save", int64_t{5}, "holds an integer"},
        DamageCase{"Profile_next_live_time", std::string("3155378976000000000"), "outside"},
        DamageCase{"Profile_next_live_time", std::string("-6067993060854775808"), "outside"},
        DamageCase{"Profile_inventory", int64_t{5}, "holds an integer"}));

// Damage inside a list entry. Unlike the single-value entries above, a list is not reset as a
// whole: its good elements are kept.
struct ListDamageCase {
  const char* key;
  const char* stored;
  const char* problem;  // words the log line must carry
  const char* kept;     // the list as written back: every readable element
};

void PrintTo(const ListDamageCase& c, std::ostream* out) {
  *out << c.key << " \"" << c.stored << "\"";
}

class DamagedListTest : public ProfileStoreTest,
                        public ::testing::WithParamInterface<ListDamageCase> {};

// The read drops the bad elements from the profile, so the next write shortens the stored list.
// The copy under the "_damaged" key is then the one place where the full text remains.
TEST_P(DamagedListTest, KeepsTheReadableElementsAndTheStoredTextAside) {
  const ListDamageCase& c = GetParam();
  store_.SetString(c.key, c.stored);
  ASSERT_TRUE(store_.Flush());
  LogCapture log;
  UserProfile read = UserProfileUtils::ReadProfileFromDevice(store_);
  ASSERT_EQ(log.lines().size(), 1u) << log.All();
  EXPECT_NE(log.lines()[0].find(c.problem), std::string::npos) << log.All();

  ASSERT_TRUE(UserProfileUtils::WriteProfileOnDevice(read, store_));
  MemoryKeyValueStore disk = Reopened();
  EXPECT_EQ(disk.GetString(c.key), c.kept);
  EXPECT_EQ(disk.GetString(std::string(c.key) + "_damaged"), c.stored);
}

// Elements are numbered from 1, and an empty one counts: in "live:5;seed:120;;move:3" element 3 is
// the empty piece, and move still survives. The count 3000000000 is above the 32-bit limit of
// 2147483647, so nothing is left of that list. With "a;live:2;b" both faults must share one log
// line.
INSTANTIATE_TEST_SUITE_P(
    Lists, DamagedListTest,
    ::testing::Values(ListDamageCase{"Profile_inventory", "live:5;seed",
                                     "element 2 \"seed\" has no ':'", "live:5"},
                      ListDamageCase{"Profile_inventory", "live:5;seed:120;;move:3",
                                     "element 3 \"\"", "live:5;seed:120;move:3"},
                      ListDamageCase{"Profile_inventory", "live:five;seed:1", "count", "seed:1"},
                      ListDamageCase{"Profile_inventory", "live:3000000000", "count", ""},
                      ListDamageCase{"Profile_inventory", "a;live:2;b",
                                     "element 1 \"a\" has no ':', element 3", "live:2"},
                      ListDamageCase{"Profile_score", "1:5400;x:3", "level", "1:5400"},
                      ListDamageCase{"Profile_score", "1:5400;2:", "count", "1:5400"}));

struct RepeatCase {
  const char* key;
  const char* stored;
  const char* rewritten;
};

void PrintTo(const RepeatCase& c, std::ostream* out) {
  *out << c.key << " " << c.stored;
}

class RepeatedKeyTest : public ProfileStoreTest,
                        public ::testing::WithParamInterface<RepeatCase> {};

// A repeated key is readable, but merging it loses information, so it is logged and set aside like
// damage.
TEST_P(RepeatedKeyTest, KeepsFirstPlaceMergesCountsAndKeepsTheStoredText) {
  const RepeatCase& c = GetParam();
  store_.SetString(c.key, c.stored);
  LogCapture log;
  UserProfile read = UserProfileUtils::ReadProfileFromDevice(store_);
  ASSERT_EQ(log.lines().size(), 1u) << log.All();
  EXPECT_NE(log.lines()[0].find(c.key), std::string::npos) << log.All();

  ASSERT_TRUE(UserProfileUtils::WriteProfileOnDevice(read, store_));
  MemoryKeyValueStore disk = Reopened();
  EXPECT_EQ(disk.GetString(c.key), c.rewritten);
  EXPECT_EQ(disk.GetString(std::string(c.key) + "_damaged"), c.stored);
}

// Items and scores merge differently. For live, 5 then 3 gives 3 because the last count wins,
// while level 1 with 100, 400 and 200 gives 400 because the best score wins. Both keep the place
// of their first appearance.
INSTANTIATE_TEST_SUITE_P(
    Lists, RepeatedKeyTest,
    ::testing::Values(RepeatCase{"Profile_inventory", "live:5;seed:1;live:3", "live:3;seed:1"},
                      RepeatCase{"Profile_score", "1:100;2:50;1:400;1:200", "1:400;2:50"}));

TEST_F(ProfileStoreTest, OlderCopyOfADamagedEntryIsNotOverwritten) {
  store_.SetString("Profile_inventory_damaged", "older");
  store_.SetString("Profile_inventory", "broken");
  LogCapture log;
  UserProfileUtils::ReadProfileFromDevice(store_);
  // The first read finds the "_damaged" key taken by other text and moves on to "_damaged_2". The
  // second read finds its own copy already there and must not add a third, or each start with the
  // same damage would fill the store.
  UserProfileUtils::ReadProfileFromDevice(store_);
  EXPECT_EQ(store_.GetString("Profile_inventory_damaged"), "older");
  EXPECT_EQ(store_.GetString("Profile_inventory_damaged_2"), "broken");
  EXPECT_FALSE(store_.HasKey("Profile_inventory_damaged_3"));
  EXPECT_NE(log.All().find("\"Profile_inventory_damaged_2\""), std::string::npos) << log.All();
}

TEST_F(ProfileStoreTest, ItemNameWithASeparatorIsLeftOutSoTheRestStaysReadable) {
  UserProfile written = FullProfile();
  // Stored as it is, this name would split into "bad" and "name:3" on the next read. Each refused
  // name costs one log line, but the write still succeeds.
  written.SetItem("bad;name", 3);
  written.SetItem("bad:name", 4);
  LogCapture log;
  ASSERT_TRUE(UserProfileUtils::WriteProfileOnDevice(written, store_));
  EXPECT_EQ(log.lines().size(), 2u) << log.All();
  EXPECT_NE(log.All().find("\"bad;name\""), std::string::npos) << log.All();

  MemoryKeyValueStore disk = Reopened();
  UserProfile read = UserProfileUtils::ReadProfileFromDevice(disk);
  UserProfile expected = FullProfile();
  // FullProfile has no save time, so the stamp set by the write is copied over before the
  // comparison.
  expected.lastSave = written.lastSave;
  ExpectFields(read, expected);
  // The count is still the two lines from writing, so the read found nothing to complain about.
  EXPECT_EQ(log.lines().size(), 2u) << log.All();
}

TEST_F(ProfileStoreTest, WithoutAStoreGivenThePlatformsStoreIsUsed) {
  // This store uses the same disk as store_, which lets Reopened() below see what was written
  // through the installed one.
  auto installed = std::make_shared<MemoryKeyValueStore>(store_.disk());
  KeyValueStore::Install(installed);
  UserProfile written = FullProfile();
  bool flushed = UserProfileUtils::WriteProfileOnDevice(written);
  UserProfile read = UserProfileUtils::ReadProfileFromDevice();
  // The installed store is global, so it is removed before the first ASSERT, whose early return
  // would otherwise leave it in place for later tests.
  KeyValueStore::Install(nullptr);
  ASSERT_TRUE(flushed);
  ExpectFields(read, written);
  EXPECT_EQ(Reopened().GetString("Profile_inventory"), "seed:120;live:5;move:0;spoon:-1");
}

// A store whose disk refuses every flush.
class RefusingStore : public MemoryKeyValueStore {
 protected:
  // Refusing at this level makes the flush fail while the buffered values stay readable, which the
  // test below relies on.
  bool WriteStored(const Batch&) override { return false; }
};

TEST_F(ProfileStoreTest, RefusedFlushIsReportedAndTheProfileStaysBuffered) {
  RefusingStore store;
  UserProfile profile = FullProfile();
  LogCapture log;
  EXPECT_FALSE(UserProfileUtils::WriteProfileOnDevice(profile, store));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(store.GetString("Profile_inventory"), "seed:120;live:5;move:0;spoon:-1");
}
}  // namespace

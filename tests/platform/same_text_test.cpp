#include "platform/same_text.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

// Texts of every length a name has, each in a block of its own exact size (so
// a read past either end is caught by the address checker), equal or differing
// in one character at each place, or of another length.
TEST(SameTextTest, AgreesWithAFullCompareForEveryLengthAndPlaceOfDifference) {
  for (size_t n = 0; n <= 40; ++n) {
    std::vector<char> a(n), b(n);
    for (size_t i = 0; i < n; ++i) a[i] = b[i] = static_cast<char>('a' + i % 26);
    const std::string_view va(a.data(), n), vb(b.data(), n);
    EXPECT_TRUE(SameText(va, vb)) << "length " << n;
    for (size_t at = 0; at < n; ++at) {
      b[at] = 'Z';
      EXPECT_FALSE(SameText(va, vb)) << "length " << n << ", differing at " << at;
      EXPECT_FALSE(SameText(vb, va)) << "length " << n << ", differing at " << at;
      b[at] = a[at];
    }
    if (n > 0) {
      EXPECT_FALSE(SameText(va, va.substr(0, n - 1))) << "length " << n << " against one less";
      if (n > 1) {
        EXPECT_FALSE(SameText(va.substr(1), va.substr(0, n - 1))) << "shifted, length " << n - 1;
      }
    }
  }
}

}  // namespace

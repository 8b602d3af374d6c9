/*
 * Pins down which links the application agrees to open and how a refusal shows. A table pairs each
 * address with its verdict, and the first test feeds every row to Application::OpenURL, then
 * compares the return value, the log and the links the backend got after a step. The second drives
 * the POSIX opener directly with a real program, so it starts a child process and polls until that
 * child is collected.
 */
#include "platform/application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/posix_link_opener.h"
#include "support/engine_fixture.h"

namespace {

struct LinkCase {
  const char* url;
  bool opens;
};

const std::vector<LinkCase> kLinks = {
    {"https://example.com", true},
    {"http://example.com/path?q=1&r=2#top", true},
    {"HTTPS://Example.com/Game", true},
    {"https://play.google.com/store/apps/details?id=com.studio.game", true},
    {"https://example.com/a%20b", true},
    {"https://user@example.com:8443/", true},
    {"", false},
    {"example.com", false},
    {"ftp://example.com/file", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"market://details?id=com.studio.game", false},
    {"-https://example.com", false},
    {"--help", false},
    {"http:/example.com", false},
    {"https://", false},
    {"https:///path", false},
    {"https://-example.com", false},
    {"https://:80/", false},
    {"https://exa mple.com", false},
    {"https://example.com/\n--new-window", false},
    {"https://example.com/\x01", false},
    {"https://example.com/\"x\"", false},
    {"https://example.com/'x'", false},
    {"https://example.com/`id`", false},
    {"https://example.com/%zz", false},
    {"https://example.com/%4", false},
    {"https://example.com/caf\xc3\xa9", false},
};

using Links = EngineTest;

TEST_F(Links, OnlyPlainHttpAndHttpsLinksAreOpenedTheRestRefusedWithALogLine) {
  std::vector<std::string> expected;
  for (const LinkCase& c : kLinks) {
    SCOPED_TRACE(c.url);
    // The size is taken anew for each link, so the log must grow exactly for the refused ones.
    size_t logged = driver.log().size();
    EXPECT_EQ(Application::OpenURL(c.url), c.opens);
    EXPECT_EQ(driver.log().size() > logged, !c.opens);
    if (c.opens) expected.push_back(c.url);
  }
  Step();
  // Whole lists are compared, so an opened link must arrive once, unchanged and in order.
  EXPECT_EQ(driver.backend().linksOpened(), expected);
  EXPECT_TRUE(driver.Logged("link refused"));
}

TEST_F(Links, PosixOpenerStartsTheProgramCollectsItAndRefusesUnsafeLinks) {
  // The standard utility true ignores its arguments and exits at once, so no browser appears.
  PosixLinkOpener harmless("true");
  EXPECT_FALSE(harmless.Open("--help"));
  EXPECT_EQ(harmless.ReapFinished(), 0u);  // nothing was started
  EXPECT_TRUE(harmless.Open("https://example.com"));
  // Wait (boundedly) for the program to end; it must be collected, not left as a zombie.
  size_t running = 1;
  // 500 rounds of 10 ms give up after about 5 seconds instead of hanging.
  for (int i = 0; i < 500 && running > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    running = harmless.ReapFinished();
  }
  EXPECT_EQ(running, 0u);

  PosixLinkOpener missing("no-such-program-for-links");
  EXPECT_FALSE(missing.Open("https://example.com"));
  EXPECT_TRUE(driver.Logged("cannot start no-such-program-for-links"));
}

}  // namespace

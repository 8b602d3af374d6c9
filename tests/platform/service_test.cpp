/*
 * Checks how a service type hands out its current instance: the fallback from MakeFallback, then
 * whatever Install puts in its place, then a new fallback once Install(nullptr) has cleared it.
 * The one test walks through these stages in order on state reached by static calls, so it clears
 * the slot itself before it starts.
 */
#include "platform/service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A service with state, so a test can tell one instance from another.
class Greeter : public Service<Greeter> {
 public:
  virtual ~Greeter() = default;
  virtual std::string Greet() const = 0;
  int greeted = 0;

 private:
  friend class Service<Greeter>;
  static std::shared_ptr<Greeter> MakeFallback();
};

class PlainGreeter : public Greeter {
 public:
  std::string Greet() const override { return "hello"; }
};

class TestGreeter : public Greeter {
 public:
  std::string Greet() const override { return "hello, test"; }
};

std::shared_ptr<Greeter> Greeter::MakeFallback() {
  return std::make_shared<PlainGreeter>();
}

TEST(ServiceTest, TheFallbackServesUntilAnotherIsInstalledAndComesBackFresh) {
  Greeter::Install(nullptr);
  Greeter& fallback = Greeter::Current();
  EXPECT_EQ(fallback.Greet(), "hello");
  EXPECT_EQ(&Greeter::Current(), &fallback) << "the same service on every call";
  // Marks this instance, so the count of 0 read at the end can only come from another one.
  fallback.greeted = 3;

  auto mine = std::make_shared<TestGreeter>();
  Greeter::Install(mine);
  EXPECT_EQ(&Greeter::Current(), mine.get());
  EXPECT_EQ(Greeter::Current().Greet(), "hello, test");

  Greeter::Install(nullptr);
  EXPECT_NE(&Greeter::Current(), mine.get());
  EXPECT_EQ(Greeter::Current().Greet(), "hello");
  EXPECT_EQ(Greeter::Current().greeted, 0) << "a fresh fallback, not the one used before";
  EXPECT_EQ(mine.use_count(), 1) << "the replaced service is let go";
}

}  // namespace

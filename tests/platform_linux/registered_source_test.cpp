// The lifetime both Linux input sources share: open with the first registered procedure, closed
// with the last, and never opened for a registration that cannot be kept.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "hook/hook.h"
#include "platform/linux/registered_source.h"

namespace stickvane::platform {
namespace {

class CountingSource final : public RegisteredSource<CountingSource> {
 public:
  static inline int opened = 0;
  static inline int closed = 0;
  static inline bool canOpen = true;

  ~CountingSource() { ++closed; }

  void Deliver(HookKind kind) const { registrations_.Call(kind, 0, nullptr); }

 private:
  friend class RegisteredSource<CountingSource>;
  CountingSource() = default;
  static std::unique_ptr<CountingSource> Open() {
    if (!canOpen) return nullptr;
    ++opened;
    return std::unique_ptr<CountingSource>(new CountingSource());
  }
};

int gFirstCalls = 0;
int gSecondCalls = 0;

win::LRESULT First(int, win::WPARAM, win::LPARAM) {
  ++gFirstCalls;
  return 0;
}

win::LRESULT Second(int, win::WPARAM, win::LPARAM) {
  ++gSecondCalls;
  return 0;
}

class RegisteredSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CountingSource::opened = 0;
    CountingSource::closed = 0;
    CountingSource::canOpen = true;
    gFirstCalls = 0;
    gSecondCalls = 0;
  }
  void TearDown() override { EXPECT_EQ(CountingSource::Current(), nullptr) << "left open"; }
};

TEST_F(RegisteredSourceTest, OpensWithTheFirstProcedureAndClosesWithTheLast) {
  void* first = CountingSource::Register(HookKind::Mouse, First);
  ASSERT_NE(first, nullptr);
  CountingSource* source = CountingSource::Current();
  ASSERT_NE(source, nullptr);
  void* second = CountingSource::Register(HookKind::Mouse, Second);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(CountingSource::Current(), source) << "a second procedure shares the open source";
  EXPECT_EQ(CountingSource::opened, 1);

  CountingSource::Unregister(first);
  ASSERT_EQ(CountingSource::Current(), source) << "still open for the second procedure";
  EXPECT_EQ(CountingSource::closed, 0);
  source->Deliver(HookKind::Mouse);
  EXPECT_EQ(gFirstCalls, 0) << "a removed procedure is not called";
  EXPECT_EQ(gSecondCalls, 1);

  CountingSource::Unregister(second);
  EXPECT_EQ(CountingSource::Current(), nullptr);
  EXPECT_EQ(CountingSource::closed, 1);
  CountingSource::Unregister(second);  // a closed source ignores a stale handle

  // A new first registration opens a new source.
  void* again = CountingSource::Register(HookKind::Keyboard, First);
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(CountingSource::opened, 2);
  CountingSource::Unregister(again);
  EXPECT_EQ(CountingSource::closed, 2);
}

TEST_F(RegisteredSourceTest, NothingOpensForARegistrationThatCannotBeKept) {
  EXPECT_EQ(CountingSource::Register(HookKind::Mouse, nullptr), nullptr);
  EXPECT_EQ(CountingSource::opened, 0) << "no procedure, no source";

  CountingSource::canOpen = false;
  EXPECT_EQ(CountingSource::Register(HookKind::Mouse, First), nullptr);
  EXPECT_EQ(CountingSource::Current(), nullptr);
  CountingSource::Unregister(nullptr);

  // Once it can, the source opens: a failed open is not remembered.
  CountingSource::canOpen = true;
  void* registration = CountingSource::Register(HookKind::Mouse, First);
  EXPECT_NE(registration, nullptr);
  EXPECT_EQ(CountingSource::opened, 1);
  CountingSource::Unregister(registration);
}

TEST_F(RegisteredSourceTest, AFullTableRefusesTheRegistrationAndKeepsTheOthers) {
  std::vector<void*> kept;
  for (void* registration = CountingSource::Register(HookKind::Mouse, First);
       registration != nullptr; registration = CountingSource::Register(HookKind::Mouse, First)) {
    kept.push_back(registration);
    ASSERT_LT(kept.size(), 100u) << "the table never fills";
  }
  ASSERT_FALSE(kept.empty());
  ASSERT_NE(CountingSource::Current(), nullptr) << "a refused registration closes nothing";
  CountingSource::Current()->Deliver(HookKind::Mouse);
  EXPECT_EQ(gFirstCalls, static_cast<int>(kept.size()));
  for (void* registration : kept) CountingSource::Unregister(registration);
  EXPECT_EQ(CountingSource::closed, 1);
}

}  // namespace
}  // namespace stickvane::platform

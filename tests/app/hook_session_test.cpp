// The hook session on its own: whatever its start got as far as, going out of scope releases it
// hooks first and the library last, as the shutdown does.
#include "app/hook_session.h"

#include "program_fixture.h"

namespace stickvane::test {
namespace {

using Calls = std::vector<std::string>;

struct SessionCase {
  const char* missingExport;  // "": none
  HookSession::Start start;
  Calls released;
};

TEST_F(EntryPointTest, AHookSessionGoingOutOfScopeReleasesHooksBeforeTheLibrary) {
  const SessionCase cases[] = {
      {"",
       HookSession::Start::Running,
       {"remove mouse hook", "remove keyboard hook", "free libHook.so"}},
      {"GetInputStatus",
       HookSession::Start::LibraryWrong,
       {"remove mouse hook", "remove keyboard hook", "free libHook.so"}},
      {"HookMouse", HookSession::Start::LibraryWrong, {"remove keyboard hook", "free libHook.so"}},
  };
  for (const SessionCase& c : cases) {
    SCOPED_TRACE(c.missingExport);
    ResetSystem();
    fake::SetMissingExport(c.missingExport);
    {
      HookSession session;
      EXPECT_EQ(session.Begin("libHook.so"), c.start);
      EXPECT_EQ(session.Status() != nullptr, c.start == HookSession::Start::Running);
      fake::ClearCalls();
    }
    EXPECT_EQ(fake::Calls(), c.released);
  }
}

}  // namespace
}  // namespace stickvane::test

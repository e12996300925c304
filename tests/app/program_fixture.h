#pragma once
// The whole program on the headless toolkit and the fake platform: the test plays the user and
// the system, and reads what the program shows and sends.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "hook/hook.h"
#include "packed_field.h"
#include "platform/fake/fake_platform.h"
#include "ui/application.h"
#include "ui/headless/headless.h"

namespace stickvane::test {

namespace fake = platform::fake;
namespace headless = ui::headless;

// A fresh system: no window, no queued input, a healthy fake platform.
inline void ResetSystem() {
  headless::Reset();
  fake::Reset();
  // The hook library stays loaded between tests; a fresh program finds it as loaded anew.
  std::memset(GetInputStatus(), 0, sizeof(InputStatus));
}

inline std::vector<std::string> MessageTexts() {
  std::vector<std::string> texts;
  for (const auto& box : headless::MessageBoxes()) texts.push_back(box.text);
  return texts;
}

// For tests of the entry point, which makes its own application object.
class EntryPointTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSystem(); }
};

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSystem();
    application_ = std::make_unique<ui::Application>();
  }

  void TearDown() override {
    Stop();
    application_.reset();
  }

  // Creates both windows as the entry point does; start-up runs inside.
  void Start() { windows_ = std::make_unique<ProgramWindows>(*application_); }
  void Stop() { windows_.reset(); }

  ProgramWindows& Windows() { return *windows_; }
  TfrmMain& Form() { return windows_->frmMain; }
  TfrmScanKey& ScanKey() { return windows_->frmScanKey; }
  const InputStatus& Status() { return *GetInputStatus(); }

  template <typename T>
  T& Control(const std::string& name) {
    T* control = Form().Find<T>(name);
    if (control == nullptr) throw std::runtime_error("no control " + name);
    return *control;
  }

  // Selects the test page as the user does, by its tab; the page is refreshed only while it shows.
  void ShowTestPage() {
    auto& pages = Control<ui::PageControl>("pgxMain");
    for (int i = 0; i < pages.PageCount(); ++i) {
      if (pages.Page(i).Name() == "tabTest") pages.UserSelectPage(i);
    }
  }

  // Runs the timer for n ticks.
  void Ticks(int n) { headless::AdvanceTime(50 * n); }

  std::unique_ptr<ui::Application> application_;
  std::unique_ptr<ProgramWindows> windows_;
};

}  // namespace stickvane::test

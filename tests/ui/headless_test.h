#pragma once
// Every test starts from a fresh headless backend and one application object.
#include <gtest/gtest.h>

#include "ui/application.h"
#include "ui/headless/headless.h"

namespace stickvane::ui {

class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessTest() { headless::Reset(); }
  ~HeadlessTest() override { headless::Reset(); }

  Application app;
};

}  // namespace stickvane::ui

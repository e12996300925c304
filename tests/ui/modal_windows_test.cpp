// Message boxes and file dialogs on the headless backend.
#include <gtest/gtest.h>

#include <stdexcept>

#include "headless_test.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

namespace stickvane::ui {
namespace {

using ModalWindowsTest = HeadlessTest;

TEST_F(ModalWindowsTest, MessageBoxesAreRecordedInOrder) {
  ShowMessageBox("Cannot load Hook.dll\nProgram is closing", "Warning!", MessageIcon::Warning);
  ShowMessageBox("second", "Warning!", MessageIcon::Warning);
  const auto& boxes = headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Cannot load Hook.dll\nProgram is closing");
  EXPECT_EQ(boxes[0].caption, "Warning!");
  EXPECT_EQ(boxes[0].icon, MessageIcon::Warning);
  EXPECT_EQ(boxes[1].text, "second");
}

TEST_F(ModalWindowsTest, AnOpenBoxRunsTheHookAndTheQueuedWork) {
  std::vector<std::string> order;
  headless::WhileMessageBoxOpen([&order](const headless::MessageBoxRecord& box) {
    order.push_back("hook sees " + box.text);
  });
  headless::PostMessage([&order] { order.push_back("queued"); });
  ShowMessageBox("Failed", "Warning!", MessageIcon::Warning);
  order.push_back("after");
  EXPECT_EQ(order, (std::vector<std::string>{"hook sees Failed", "queued", "after"}));
}

TEST_F(ModalWindowsTest, ApplicationShowsEscapedErrorsInABox) {
  app.SetTitle("Stickvane");
  app.ShowException(std::runtime_error("boom"));
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].text, "boom");
  EXPECT_EQ(headless::MessageBoxes()[0].icon, MessageIcon::Error);
}

class FileDialogTest : public HeadlessTest {
 protected:
  FileDialogTest() {
    dialog.SetFilter("Qorvix Configs (*.qvx)|*.qvx");
    dialog.SetDefaultExt("qvx");
    dialog.SetOptions({.hideReadOnly = true,
                       .pathMustExist = true,
                       .fileMustExist = true,
                       .overwritePrompt = false,
                       .enableSizing = true});
  }

  FileDialog dialog{"dlgOpen", FileDialogKind::Open};
};

TEST_F(FileDialogTest, AnsweredDialogKeepsTheNameForTheNextTime) {
  headless::AnswerFileDialog("/home/pilot/first.qvx");
  headless::AnswerFileDialog("/home/pilot/second");  // typed without extension
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), "/home/pilot/first.qvx");
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), "/home/pilot/second.qvx");

  const auto& records = headless::FileDialogs();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, "dlgOpen");
  EXPECT_EQ(records[0].kind, FileDialogKind::Open);
  EXPECT_EQ(records[0].filter, "Qorvix Configs (*.qvx)|*.qvx");
  EXPECT_EQ(records[0].defaultExt, "qvx");
  EXPECT_EQ(records[0].options, dialog.Options());
  EXPECT_EQ(records[0].startFileName, "");
  EXPECT_EQ(records[1].startFileName, "/home/pilot/first.qvx");
}

TEST_F(FileDialogTest, CancelledDialogLeavesTheNameAlone) {
  dialog.SetFileName("/home/pilot/kept.qvx");
  headless::AnswerFileDialog(std::nullopt);
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), "/home/pilot/kept.qvx");
}

TEST_F(FileDialogTest, DialogWithoutAnAnswerFailsInsteadOfHanging) {
  EXPECT_THROW(dialog.Execute(), std::logic_error);
}

TEST_F(FileDialogTest, AnOpenDialogRunsTheQueuedWork) {
  int ticks = 0;
  headless::PostMessage([&ticks] { ++ticks; });
  headless::AnswerFileDialog(std::nullopt);
  dialog.Execute();
  EXPECT_EQ(ticks, 1);
}

TEST_F(FileDialogTest, ResetForgetsAnswersAndRecords) {
  headless::AnswerFileDialog("a.qvx");
  ShowMessageBox("x", "y", MessageIcon::Warning);
  headless::Reset();
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_THROW(dialog.Execute(), std::logic_error);
}

}  // namespace
}  // namespace stickvane::ui

// The response dialog and the pause key, through the main window as the user meets them.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/response_form.h"
#include "config/config_file.h"
#include "program_fixture.h"

namespace stickvane::test {
namespace {

constexpr int kKeyP = 'P';

class ResponseTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
  }

  // Opens the dialog from the bottom row; the actions run inside its modal loop, in order.
  void WithDialog(const std::function<void(TfrmResponse&)>& actions) {
    headless::PostMessage([this, actions] {
      TfrmResponse& dialog = *Form().ResponseForm();
      EXPECT_TRUE(dialog.Visible());
      EXPECT_FALSE(Form().Enabled()) << "the dialog is modal";
      actions(dialog);
    });
    Control<ui::SpeedButton>("sbnResponse").UserClick();
    EXPECT_FALSE(Form().ResponseForm()->Visible());
    EXPECT_TRUE(Form().Enabled());
  }

  static void Step(ui::UpDown& spinner, int clicks) {
    for (int n = 0; n < clicks; ++n) spinner.UserClickUp();
  }

  // The pause key through the dialog's capture, as a user assigns it.
  void AssignPauseKey(int code) {
    WithDialog([code](TfrmResponse& dialog) {
      fake::PressMouseButton(vk::kLeftButton);
      fake::ReleaseMouseButton(vk::kLeftButton);
      headless::PostMessage([code] { fake::PressKey(code); });
      dialog.PauseSlot().UserClick();
      fake::ReleaseKey(code);
      dialog.OkButton().UserClick();
    });
  }

  JoystickReport LastReport() { return fake::SentReports().back(); }
  std::string JoyCell(int row) { return Control<ui::StringGrid>("sgrdJoyTest").Cell(1, row); }
};

TEST_F(ResponseTest, ButtonSitsInTheBottomRowLikeItsNeighbours) {
  const auto& response = Control<ui::SpeedButton>("sbnResponse");
  const auto& save = Control<ui::SpeedButton>("sbnConfigSave");
  const auto& exit = Control<ui::SpeedButton>("sbnExit");
  EXPECT_EQ(response.Caption(), "&Response...");
  EXPECT_EQ(response.Top(), save.Top());
  EXPECT_EQ(response.Height(), save.Height());
  EXPECT_EQ(response.Width(), save.Width());
  EXPECT_GE(response.Left(), save.Left() + save.Width());
  EXPECT_LE(response.Left() + response.Width(), exit.Left());

  headless::PostMessage([this] { Form().ResponseForm()->CancelButton().UserClick(); });
  EXPECT_TRUE(Form().UserPressAccelerator('R'));
  EXPECT_FALSE(Form().ResponseForm()->Visible());
}

// The dialog is made from the table of settings: each number has its field with the row's
// range, words and unit.
TEST_F(ResponseTest, EachNumberOfTheTableHasAFieldWithItsRangeWordsAndUnit) {
  WithDialog([](TfrmResponse& dialog) {
    for (const ResponseSettingRow& row : kResponseSettingRows) {
      if (row.form != SettingForm::Whole && row.form != SettingForm::Tenths) continue;
      const std::string control(row.control);
      const auto* spinner = dialog.Find<ui::UpDown>("updn" + control);
      ASSERT_NE(spinner, nullptr) << row.name;
      EXPECT_EQ(spinner->Min(), row.min) << row.name;
      EXPECT_EQ(spinner->Max(), row.max) << row.name;
      EXPECT_EQ(spinner->Position(), row.neutral) << row.name;
      const auto* words = dialog.Find<ui::Label>("lbl" + control);
      ASSERT_NE(words, nullptr) << row.name;
      EXPECT_EQ(words->Caption(), row.label) << row.name;
      const auto* unit = dialog.Find<ui::Label>("lbl" + control + "Unit");
      EXPECT_EQ(unit == nullptr ? "" : unit->Caption(), row.unit) << row.name;
    }
    dialog.CancelButton().UserClick();
  });
}

TEST_F(ResponseTest, OkTakesTheValuesAndCancelOrTheCloseBoxChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(TfrmResponse&)> end;
    bool taken;
  } const cases[] = {
      {"Cancel", [](TfrmResponse& d) { d.CancelButton().UserClick(); }, false},
      {"close box", [](TfrmResponse& d) { d.UserClose(); }, false},
      {"OK", [](TfrmResponse& d) { d.OkButton().UserClick(); }, true},
  };
  ResponseSettings changed;
  changed.axes[0] = {10, 15};
  changed.axes[2].curve = 30;
  changed.throttleDeadzone = 2;
  changed.reportInterval = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WithDialog([&c](TfrmResponse& dialog) {
      Step(*dialog.Axis(0).updnDeadzone, 10);
      Step(*dialog.Axis(0).updnCurve, 5);
      Step(*dialog.Axis(2).updnCurve, 99);  // stops at 3.0
      dialog.ThrottleDeadzone().Associate()->SelectAll();
      dialog.ThrottleDeadzone().Associate()->UserTypeText("2");
      dialog.ReportInterval().Associate()->SelectAll();
      dialog.ReportInterval().Associate()->UserTypeText("4");
      EXPECT_EQ(dialog.Axis(0).edtDeadzone->Text(), "10");
      EXPECT_EQ(dialog.Axis(0).edtCurve->Text(), "1.5");
      EXPECT_EQ(dialog.Axis(2).edtCurve->Text(), "3.0");
      c.end(dialog);
    });
    const ResponseSettings expected = c.taken ? changed : ResponseSettings{};
    EXPECT_EQ(Form().ReadSettings().response, expected);
    EXPECT_EQ(Form().Engine().Emulation().response, CompileResponse(expected));
  }
  // Opened again, the dialog shows what was taken.
  WithDialog([&changed](TfrmResponse& dialog) {
    EXPECT_EQ(dialog.Values(), changed);
    EXPECT_EQ(dialog.Axis(0).edtDeadzone->Text(), "10");
    dialog.CancelButton().UserClick();
  });
}

TEST_F(ResponseTest, EachPlotFollowsItsAxis) {
  WithDialog([](TfrmResponse& dialog) {
    const std::vector<ui::PlotPoint> points = dialog.Axis(1).pltCurve->Points();
    // Neutral: the diagonal, corner to corner.
    ASSERT_FALSE(points.empty());
    for (const auto& p : points) EXPECT_NEAR(p.y, p.x, 1e-4);

    Step(*dialog.Axis(1).updnDeadzone, 20);
    Step(*dialog.Axis(1).updnCurve, 10);  // 2.0
    const ui::PlotPoint* quarter = nullptr;
    for (const auto& p : dialog.Axis(1).pltCurve->Points()) {
      if (std::fabs(p.x - 0.5) < 0.1) {
        EXPECT_NEAR(p.y, 0.5, 1e-4) << "inside the deadzone";
      }
      if (p.x == 0.0 || p.x == 1.0) {
        EXPECT_NEAR(p.y, p.x, 1e-4) << "the ends stay";
      }
      if (p.x == 0.75) quarter = &p;
    }
    // Half-way out: ((0.5 - 0.2) / 0.8)^2 = 0.140625 of the half range.
    ASSERT_NE(quarter, nullptr);
    EXPECT_NEAR(quarter->y, 0.5 + 0.140625 / 2, 1e-4);
    // The other axes' plots stay as they were.
    EXPECT_EQ(dialog.Axis(0).pltCurve->Points(), points);
    dialog.CancelButton().UserClick();
  });
}

// A game that takes the pointer keeps it still; the mouse's own motion still moves the stick.
TEST_F(ResponseTest, AMotionModeMovesTheStickByTheMouseWhileThePointerStaysPut) {
  const auto roll = [] { return Value(fake::SentReports().back().Analog[0]); };
  fake::MovePointer(960, 540);
  fake::MoveMouse(480, 0);  // not collected: the pointer's position is the stick's
  Ticks(1);
  EXPECT_FALSE(fake::CollectingMouseMotion());
  EXPECT_EQ(roll(), 16384);

  WithDialog([](TfrmResponse& dialog) {
    const StickControls& stick = dialog.Stick();
    EXPECT_EQ(stick.cbxMode->ItemIndex(), 0);
    EXPECT_FALSE(stick.updnReturn->Enabled());
    stick.cbxMode->UserSelect(2);
    EXPECT_TRUE(stick.updnReturn->Enabled()) << "the return time is the spring's";
    stick.cbxMode->UserSelect(1);
    EXPECT_FALSE(stick.updnReturn->Enabled());
    Step(*stick.updnGain, 100);  // 200 %
    dialog.OkButton().UserClick();
  });
  EXPECT_TRUE(fake::CollectingMouseMotion());
  EXPECT_EQ(Form().ReadSettings().response.stickMode, StickMode::Hold);
  EXPECT_EQ(Form().ReadSettings().response.stickGain, 200);

  // 240 counts at 200 %: a quarter of the screen to the right, NormX 0.75; the pointer stays.
  fake::MoveMouse(240, 0);
  Ticks(1);
  EXPECT_EQ(roll(), 24576);
  Ticks(10);
  EXPECT_EQ(roll(), 24576) << "held where the motion left it";

  // Paused, the motion is not the stick's; resumed, it goes on from where it was.
  AssignPauseKey(kKeyP);
  fake::PressKey(kKeyP);
  fake::ReleaseKey(kKeyP);
  Ticks(1);
  fake::MoveMouse(-480, 0);
  Ticks(1);
  fake::PressKey(kKeyP);
  fake::ReleaseKey(kKeyP);
  Ticks(2);
  EXPECT_EQ(roll(), 24576);

  // Neutral gives the stick back to the pointer, and the motion is no longer collected.
  WithDialog([](TfrmResponse& dialog) {
    dialog.NeutralButton().UserClick();
    dialog.OkButton().UserClick();
  });
  EXPECT_FALSE(fake::CollectingMouseMotion());
  Ticks(1);
  EXPECT_EQ(roll(), 16384);
}

TEST_F(ResponseTest, PauseKeyIsCapturedAndNeutralClearsEverything) {
  AssignPauseKey(kKeyP);
  EXPECT_EQ(Form().ReadSettings().response.pauseKey, kKeyP);
  EXPECT_EQ(Form().Engine().Emulation().pause.key, kKeyP);

  WithDialog([](TfrmResponse& dialog) {
    EXPECT_EQ(dialog.PauseSlot().Caption(), "(P)");
    Step(*dialog.Axis(2).updnDeadzone, 3);
    dialog.NeutralButton().UserClick();
    EXPECT_EQ(dialog.Values(), ResponseSettings{});
    EXPECT_EQ(dialog.PauseSlot().Caption(), "(none)");
    EXPECT_EQ(dialog.Axis(2).edtCurve->Text(), "1.0");
    dialog.OkButton().UserClick();
  });
  EXPECT_EQ(Form().Engine().Emulation().pause.key, 0);

  // A key without a name shows its code rather than an empty slot.
  AssignPauseKey(19);  // Pause
  WithDialog([](TfrmResponse& dialog) {
    EXPECT_EQ(dialog.PauseSlot().Caption(), "(19)");
    dialog.CancelButton().UserClick();
  });
}

TEST_F(ResponseTest, PauseParksTheStickFreesThePointerAndResumesWhereItWas) {
  ShowTestPage();
  AssignPauseKey(kKeyP);
  fake::MovePointer(480, 810);
  Ticks(1);
  const JoystickReport before = LastReport();
  ASSERT_EQ(Value(before.Analog[0]), 8192);

  fake::PressKey(kKeyP);
  Ticks(1);
  fake::ReleaseKey(kKeyP);
  const JoystickReport parked = LastReport();
  EXPECT_EQ(Value(parked.Analog[0]), 16384);
  EXPECT_EQ(Value(parked.Analog[1]), 16384);
  EXPECT_EQ(Value(parked.Analog[2]), Value(before.Analog[2]));
  EXPECT_EQ(Value(parked.Analog[3]), 16384);
  for (int row = 0; row < 4; ++row) EXPECT_EQ(JoyCell(row), "Paused");

  // The pointer is the user's: centring keys rest and nothing more is sent.
  const auto sent = fake::SentReports().size();
  fake::MovePointer(1500, 100);
  fake::PressKey(vk::kLeftAlt);
  Ticks(3);
  fake::ReleaseKey(vk::kLeftAlt);
  EXPECT_EQ(fake::PointerX(), 1500);
  EXPECT_EQ(fake::SentReports().size(), sent);

  // The pointer goes back at once; the stick follows from there at the next tick, so no report
  // shows where the pointer was left.
  fake::PressKey(kKeyP);
  Ticks(1);
  EXPECT_EQ(fake::PointerX(), 480);
  EXPECT_EQ(fake::PointerY(), 810);
  EXPECT_EQ(fake::SentReports().size(), sent);
  Ticks(1);
  EXPECT_EQ(fake::SentReports().size(), sent + 1);
  EXPECT_EQ(Value(LastReport().Analog[0]), Value(before.Analog[0]));
  EXPECT_EQ(Value(LastReport().Analog[1]), Value(before.Analog[1]));
  EXPECT_EQ(JoyCell(0), "8192");
}

TEST_F(ResponseTest, WhatAnEditShowsIsWhatOkKeeps) {
  constexpr char kCtrlA = 1;
  WithDialog([](TfrmResponse& dialog) {
    ui::Edit& deadzone = *dialog.Axis(0).edtDeadzone;
    deadzone.UserType(kCtrlA);
    EXPECT_EQ(deadzone.SelLength(), static_cast<int>(deadzone.Text().size())) << "Ctrl+A";
    deadzone.UserTypeText("999");
    EXPECT_EQ(deadzone.Text(), "50") << "above the range: the limit, shown at once";
    ui::Edit& curve = *dialog.Axis(1).edtCurve;
    curve.UserType(kCtrlA);
    curve.UserTypeText("2.5");
    EXPECT_EQ(dialog.Axis(1).updnCurve->Position(), 25) << "a curve typed with its point";
    ui::Edit& steep = *dialog.Axis(2).edtCurve;
    steep.UserType(kCtrlA);
    steep.UserTypeText("35");
    EXPECT_EQ(steep.Text(), "3.0");
    // A range that starts above one digit: its numbers can be typed digit by digit, and what
    // is still too small when OK is pressed is taken at the range's start.
    dialog.Stick().cbxMode->UserSelect(static_cast<int>(StickMode::Spring));
    const struct {
      ui::Edit* edit;
      const char* typed;
      const char* shown;
    } typing[] = {
        {dialog.Stick().edtReturn, "200", "200"},
        {dialog.Stick().edtGain, "25", "25"},
        {dialog.Stick().edtGain, "7", "7"},
    };
    for (const auto& t : typing) {
      t.edit->UserType(kCtrlA);
      t.edit->UserTypeText(t.typed);
      EXPECT_EQ(t.edit->Text(), t.shown) << t.typed;
    }
    EXPECT_EQ(dialog.Stick().updnReturn->Position(), 200);
    dialog.OkButton().UserClick();
    EXPECT_TRUE(dialog.Visible()) << "the dialog stays open on the value it brought into range";
    EXPECT_EQ(dialog.Stick().edtGain->Text(), "10");
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Stick gain: from 10 to 1000. The field now shows 10."});
    dialog.OkButton().UserClick();
  });
  const ResponseSettings taken = Form().ReadSettings().response;
  EXPECT_EQ(taken.axes[0].deadzone, 50);
  EXPECT_EQ(taken.axes[1].curve, 25);
  EXPECT_EQ(taken.axes[2].curve, 30);
  EXPECT_EQ(taken.stickMode, StickMode::Spring);
  EXPECT_EQ(taken.stickReturn, 200);
  EXPECT_EQ(taken.stickGain, 10);
}

// One rule for every field: OK keeps what the field shows when the dialog closes; where OK
// has to change it to bring it into range, the dialog stays open on the new value and says the
// range, and a second OK keeps that.
TEST_F(ResponseTest, OkKeepsWhatEachFieldShowsBelowAndAboveItsRange) {
  using Field = std::function<ui::UpDown&(TfrmResponse&)>;
  using Taken = std::function<int(const ResponseSettings&)>;
  const struct {
    Field field;
    Taken taken;
  } fields[] = {
      {[](TfrmResponse& d) -> ui::UpDown& { return *d.Axis(0).updnDeadzone; },
       [](const ResponseSettings& r) { return r.axes[0].deadzone; }},
      {[](TfrmResponse& d) -> ui::UpDown& { return *d.Axis(1).updnCurve; },
       [](const ResponseSettings& r) { return r.axes[1].curve; }},
      {[](TfrmResponse& d) -> ui::UpDown& { return *d.Axis(2).updnMinimum; },
       [](const ResponseSettings& r) { return r.axes[2].minimum; }},
      {[](TfrmResponse& d) -> ui::UpDown& { return d.ThrottleDeadzone(); },
       [](const ResponseSettings& r) { return r.throttleDeadzone; }},
      {[](TfrmResponse& d) -> ui::UpDown& { return *d.Stick().updnReturn; },
       [](const ResponseSettings& r) { return r.stickReturn; }},
      {[](TfrmResponse& d) -> ui::UpDown& { return *d.Stick().updnGain; },
       [](const ResponseSettings& r) { return r.stickGain; }},
      {[](TfrmResponse& d) -> ui::UpDown& { return *d.Stick().updnSmoothing; },
       [](const ResponseSettings& r) { return r.stickSmoothing; }},
      {[](TfrmResponse& d) -> ui::UpDown& { return d.ReportInterval(); },
       [](const ResponseSettings& r) { return r.reportInterval; }},
  };
  // Below the range as far as digits go (a digit short of a range that starts above it, or
  // nothing at all), and above it.
  const char* const typings[] = {"0", "4", "", "99999"};
  for (const auto& f : fields) {
    for (const char* typed : typings) {
      std::string shown;
      std::string name;
      std::size_t stayedOpen = 0;
      const std::size_t boxesBefore = headless::MessageBoxes().size();
      WithDialog([&](TfrmResponse& dialog) {
        dialog.Stick().cbxMode->UserSelect(static_cast<int>(StickMode::Spring));
        ui::UpDown& spinner = f.field(dialog);
        name = spinner.Name();
        spinner.Associate()->SelectAll();
        spinner.Associate()->UserTypeText(typed);
        dialog.OkButton().UserClick();
        if (dialog.Visible()) {
          ++stayedOpen;
          EXPECT_NE(headless::MessageBoxes().back().text.find(" to "), std::string::npos);
          dialog.OkButton().UserClick();
        }
        shown = spinner.Associate()->Text();
        EXPECT_FALSE(dialog.Visible());
      });
      SCOPED_TRACE(name + " typed \"" + typed + "\"");
      EXPECT_EQ(headless::MessageBoxes().size(), boxesBefore + stayedOpen);
      std::string kept = std::to_string(f.taken(Form().ReadSettings().response));
      if (name.find("Curve") != std::string::npos) kept.insert(kept.size() - 1, ".");
      EXPECT_EQ(kept, shown);
    }
  }
}

TEST_F(ResponseTest, TabReachesEverySpinnerThroughItsEdit) {
  WithDialog([](TfrmResponse& dialog) {
    int spinners = 0;
    const std::function<void(const ui::Control&)> visit = [&](const ui::Control& control) {
      for (const auto& child : control.Children()) {
        visit(*child);
        const auto* spinner = dynamic_cast<const ui::UpDown*>(child.get());
        if (spinner == nullptr) continue;
        ++spinners;
        ASSERT_NE(spinner->Associate(), nullptr) << spinner->Name();
        EXPECT_TRUE(spinner->Associate()->TabStop()) << spinner->Name();
      }
    };
    visit(dialog);
    // Deadzone, curve and minimum of three axes, the throttle, the stick's three and the report
    // interval.
    EXPECT_EQ(spinners, 14);
    dialog.CancelButton().UserClick();
  });
}

TEST_F(ResponseTest, EveryTapOfThePauseKeyCountsHoweverShort) {
  AssignPauseKey(kKeyP);
  Ticks(1);
  const auto tap = [] {
    fake::PressKey(kKeyP);
    fake::ReleaseKey(kKeyP);
  };
  // Press and release between two ticks: the record never shows the key down.
  tap();
  Ticks(1);
  EXPECT_TRUE(Form().Engine().Emulation().pause.paused) << "one tap";
  tap();
  tap();
  Ticks(1);
  EXPECT_TRUE(Form().Engine().Emulation().pause.paused) << "two taps between two ticks";
  tap();
  Ticks(1);
  EXPECT_FALSE(Form().Engine().Emulation().pause.paused) << "a tap after those";
}

TEST_F(ResponseTest, TheBlockIsSavedAndLoadedAndThePresetsClearIt) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("stickvane-response-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       ".qvx");
  AssignPauseKey(kKeyP);
  headless::AnswerFileDialog(file.string());
  Control<ui::SpeedButton>("sbnConfigSave").UserClick();

  for (const char* preset : {"sbnConfigZero", "sbnConfigDefault"}) {
    AssignPauseKey(kKeyP);
    Control<ui::SpeedButton>(preset).UserClick();
    EXPECT_TRUE(Form().ReadSettings().response.IsNeutral()) << preset;
    EXPECT_EQ(Form().Engine().Emulation().pause.key, 0) << preset;
  }

  headless::AnswerFileDialog(file.string());
  Control<ui::SpeedButton>("sbnConfigLoad").UserClick();
  EXPECT_EQ(Form().ReadSettings().response.pauseKey, kKeyP);
  EXPECT_EQ(Form().Engine().Emulation().pause.key, kKeyP);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace stickvane::test

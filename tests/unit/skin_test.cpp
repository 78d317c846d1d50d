/*
 * Tests SkinnedForm's image button and check box and the base Form's translation of mouse presses
 * into events, on a simulated UI host. The layout lays the label labcmdGo over the image cmdGo,
 * and both are used as targets to show that the label acts for the image. TestForm binds cmdGo's
 * click action and toggles chkThing from its control-event hook. RecordingForm overrides the raw
 * event hook to record event names. Tags hold the state: "up" or "down" for the button and a truth
 * word for the check box.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sim/sim_platform.h"
#include "shell/skin.h"

namespace hw {
namespace {

constexpr ui::FormSpec kForm{"frmTest", "Test", 200, 100, "bg_dialog"};
// The caption label shares cmdGo's rectangle and is named after it with a lab prefix. Label1 sits
// beside the check box.
constexpr ui::ControlSpec kLayout[] = {
    skin::kImgButtonUp,
    skin::kImgButtonDown,
    skin::kImgCheckOn,
    skin::kImgCheckOff,
    {ui::Kind::Image, "cmdGo", nullptr, {10, 10, 95, 22}, "up", "", "button_up"},
    {ui::Kind::Label, "labcmdGo", nullptr, {10, 10, 95, 22}, "Go"},
    {ui::Kind::Image, "chkThing", nullptr, {10, 40, 12, 12}, "false", "", "check_off"},
    {ui::Kind::Label, "Label1", nullptr, {26, 40, 80, 14}, "Thing"},
};

class TestForm : public skin::SkinnedForm {
  public:
    explicit TestForm(ui::IUiHost& host) : SkinnedForm(host, kForm, kLayout) {
        // The picture is read when the action runs, so the expected "button_up" shows the button
        // is raised before its action.
        BindButton("cmdGo", [this] {
            ++clicks;
            pictureAtClick = Get("cmdGo").Picture();
        });
    }
    int clicks = 0;
    std::string pictureAtClick;

  protected:
    // Only a Click from chkThing toggles. Clicks on Label1 also arrive here and change nothing.
    void OnControlEvent(ui::Control& control, ui::Event event, const ui::EventArgs&) override {
        if (event == ui::Event::Click && control.Name() == "chkThing") {
            skin::ToggleCheck(control);
        }
    }
};

struct SkinTest : ::testing::Test {
    sim::SimUiHost host;
    TestForm form{host};
    SkinTest() { form.Load(); }
};

// Pressing either the image or its label lowers the image. Each release over the target then runs
// the action, giving two clicks for the two targets.
TEST_F(SkinTest, ImageAndCaptionLabelPressTheImageAndClickAfterRaising) {
    for (const char* target : {"cmdGo", "labcmdGo"}) {
        sim::Press(form, target);
        EXPECT_EQ(form["cmdGo"].Tag(), "down") << target;
        EXPECT_EQ(form["cmdGo"].Picture(), "button_down");
        EXPECT_EQ(form["labcmdGo"].Picture(), "");  // the label never changes
        sim::Release(form, target);
    }
    EXPECT_EQ(form.clicks, 2);
    EXPECT_EQ(form.pictureAtClick, "button_up");
}

// Records the events that reach its controls, in order.
class RecordingForm : public ui::Form {
  public:
    explicit RecordingForm(ui::IUiHost& host) : Form(host, kForm, kLayout) {}
    std::vector<std::string> events;

  protected:
    void OnEvent(ui::Control&, ui::Event event, const ui::EventArgs&) override {
        // Indexed by the event's enumerator value, so the names must follow ui::Event's
        // declaration order.
        static const char* const kNames[] = {"MouseDown", "MouseUp", "Click",   "DblClick",
                                             "MouseMove", "Change",  "KeyDown", "Timer"};
        events.emplace_back(kNames[static_cast<int>(event)]);
    }
};

TEST(FormMouseInput, PressesAndReleasesBecomeEventsAndADoubleClickIsOneClick) {
    using Events = std::vector<std::string>;
    const auto secondPress = [](ui::Form& form, const char* target) {
        // A press flagged DoubleClick, as the system sends for the second press of a double-click.
        form.MouseButtonDown(form[target], {1}, ui::Press::DoubleClick);
    };
    const auto secondClick = [&](ui::Form& form, const char* target) {
        secondPress(form, target);
        sim::Release(form, target);
    };
    struct Case {
        const char* what;
        std::function<void(ui::Form&, const char*)> input;
        Events events;
    };
    // Traced from the cases: a release away or a right-button press gives no Click. A
    // double-click's second press reports MouseDown then DblClick, and its release adds no Click
    // unless the first press produced none. Losing capture emits a MouseUp for each held button.
    const Case cases[] = {
        {"click", sim::Click, {"MouseDown", "MouseUp", "Click"}},
        {"released away",
         [](ui::Form& f, const char* t) {
             sim::Press(f, t);
             sim::ReleaseAway(f, t);
         },
         {"MouseDown", "MouseUp"}},
        {"right button",
         [](ui::Form& f, const char* t) {
             sim::Press(f, t, 2);
             sim::Release(f, t, 2);
         },
         {"MouseDown", "MouseUp"}},
        {"double-click",
         sim::DblClick,
         {"MouseDown", "MouseUp", "Click", "MouseDown", "DblClick", "MouseUp"}},
        // The system makes the third press of a triple-click a plain one again.
        {"triple-click",
         [&](ui::Form& f, const char* t) {
             sim::DblClick(f, t);
             sim::Click(f, t);
         },
         {"MouseDown", "MouseUp", "Click", "MouseDown", "DblClick", "MouseUp", "MouseDown",
          "MouseUp", "Click"}},
        // A right press between the two halves leaves the left one's double-click as it was.
        {"right press inside a double-click",
         [&](ui::Form& f, const char* t) {
             sim::Click(f, t);
             secondPress(f, t);
             sim::Press(f, t, 2);
             sim::Release(f, t, 2);
             sim::Release(f, t);
         },
         {"MouseDown", "MouseUp", "Click", "MouseDown", "DblClick", "MouseDown", "MouseUp",
          "MouseUp"}},
        // A second press whose first gave no click is the user's only effective click.
        {"first press released away",
         [&](ui::Form& f, const char* t) {
             sim::Press(f, t);
             sim::ReleaseAway(f, t);
             secondClick(f, t);
         },
         {"MouseDown", "MouseUp", "MouseDown", "DblClick", "MouseUp", "Click"}},
        {"capture lost while the first press was held",
         [&](ui::Form& f, const char* t) {
             sim::Press(f, t);
             sim::Press(f, t, 2);
             f.MouseCaptureLost(f[t], 1 | 2);
             secondClick(f, t);
         },
         {"MouseDown", "MouseDown", "MouseUp", "MouseUp", "MouseDown", "DblClick", "MouseUp",
          "Click"}},
        // Only a click on the same control makes the second press a repeat.
        {"first click on another control",
         [&](ui::Form& f, const char* t) {
             sim::Click(f, "chkThing");
             secondClick(f, t);
         },
         {"MouseDown", "MouseUp", "Click", "MouseDown", "DblClick", "MouseUp", "Click"}},
    };
    sim::SimUiHost host;
    for (const Case& c : cases) {
        // Each case runs on the button and on its label with a fresh form, so no press state
        // carries between runs.
        for (const char* target : {"cmdGo", "labcmdGo"}) {
            RecordingForm form(host);
            form.Load();
            c.input(form, target);
            EXPECT_EQ(form.events, c.events) << c.what << " on " << target;
        }
    }
}

TEST_F(SkinTest, ADoubleClickShowsTheSecondPressButRunsTheActionOnce) {
    for (const char* target : {"cmdGo", "labcmdGo"}) {
        form.clicks = 0;
        sim::Click(form, target);
        form.MouseButtonDown(form[target], {1}, ui::Press::DoubleClick);
        EXPECT_EQ(form["cmdGo"].Tag(), "down") << target;
        EXPECT_EQ(form["cmdGo"].Picture(), "button_down") << target;
        sim::Release(form, target);
        EXPECT_EQ(form["cmdGo"].Tag(), "up") << target;
        EXPECT_EQ(form["cmdGo"].Picture(), "button_up") << target;
        // The second press lowers the image like any press, but only the first click runs the
        // action.
        EXPECT_EQ(form.clicks, 1) << target;
    }
    // A double-click on the check box toggles it once, from the layout's "false" to "true".
    sim::DblClick(form, "chkThing");
    EXPECT_EQ(form["chkThing"].Tag(), "true");
}

TEST_F(SkinTest, PressReleasedAwayRaisesWithoutAction) {
    sim::Press(form, "cmdGo");
    sim::ReleaseAway(form, "cmdGo");
    EXPECT_EQ(form["cmdGo"].Tag(), "up");
    EXPECT_EQ(form.clicks, 0);
}

TEST_F(SkinTest, OnlyTheLeftButtonPresses) {
    sim::Press(form, "cmdGo", 2);
    EXPECT_EQ(form["cmdGo"].Tag(), "up");
    EXPECT_EQ(form["cmdGo"].Picture(), "button_up");
}

TEST_F(SkinTest, CheckToggleTableAndTheTextBesideItChangesNothing) {
    struct Case {
        const char* before;
        const char* after;
        const char* picture;
    };
    // In this table, a tag reading false in any case becomes "true", and anything else, including
    // empty, becomes "false". Each result comes with its matching picture.
    for (const Case& c : {Case{"false", "true", "check_on"}, Case{"FALSE", "true", "check_on"},
                          Case{"true", "false", "check_off"}, Case{"", "false", "check_off"},
                          Case{"maybe", "false", "check_off"}}) {
        form["chkThing"].SetTag(c.before);
        sim::Click(form, "Label1");
        EXPECT_EQ(form["chkThing"].Tag(), c.before);
        sim::Click(form, "chkThing");
        EXPECT_EQ(form["chkThing"].Tag(), c.after) << c.before;
        EXPECT_EQ(form["chkThing"].Picture(), c.picture) << c.before;
    }
}

TEST_F(SkinTest, OnlyTheLeftButtonAloneDragsTheSurface) {
    // Button masks 1, 2, 3 and 0: only the left button alone, mask 1, starts a drag, so the host
    // counts one.
    for (int buttons : {1, 2, 3, 0}) {
        ui::EventArgs args;
        args.button = buttons;
        form.DispatchSurface(ui::Event::MouseMove, args);
    }
    EXPECT_EQ(host.drags, 1);
}

}  // namespace
}  // namespace hw

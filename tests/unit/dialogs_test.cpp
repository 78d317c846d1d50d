/*
 * Drives the message box and password prompt through a simulated UI host whose modal hooks script
 * each window while it is open. The fixture answers every message box by recording its text and
 * clicking its OK caption, so tests read shown messages from one list; a test may replace that
 * hook for its own checks. Each test then checks what closes a window, what leaves it open, and
 * the order and owners of nested modal windows.
 */
#include <gtest/gtest.h>

#include "platform/sim/sim_platform.h"
#include "shell/dialogs.h"

namespace hw {
namespace {

struct DialogsTest : ::testing::Test {
    sim::SimUiHost host;
    SimLocale locale;
    std::vector<std::string> messages;
    DialogsTest() {
        host.OnModal("frmMsg", [this](ui::Form& box) {
            messages.push_back(box["labMsg"].Caption());
            sim::Click(box, "labcmdOk");
        });
    }
};

TEST_F(DialogsTest, MessageBoxShowsTheTextAndClosesWithEnterSpaceOrOk) {
    for (int key : {ui::kVkReturn, ui::kVkSpace}) {
        frmMsg box(host);
        box.Message = "Hello there";
        box.Load();
        EXPECT_EQ(box["labMsg"].Caption(), "Hello there");
        EXPECT_EQ(box["labTitle"].Caption(), "Hushwing v1.0");
        // Escape must not close the message box; only Return, Space or OK do.
        sim::Key(box, ui::kVkEscape);
        EXPECT_FALSE(box.Unloaded());
        sim::Key(box, key);
        EXPECT_TRUE(box.Unloaded());
    }
    ShowMessage(host, "Done");
    EXPECT_EQ(messages, (std::vector<std::string>{"Done"}));
}

TEST_F(DialogsTest, PlainVerifierTable) {
    struct Case {
        const char* expected;
        const char* typed;
        bool ok;
    };
    // Only the typed text is trimmed, and only of spaces: a tab stays, a space inside stays, and a
    // padded expected value never matches; case is ignored.
    for (const Case& c : {Case{"secret", "secret", true}, Case{"secret", "SeCrEt", true},
                          Case{"Secret", "  secret  ", true}, Case{"secret", "se cret", false},
                          Case{"secret", "", false}, Case{"two words", "TWO WORDS ", true},
                          Case{"secret", "secret\t", false}, Case{" pad", " pad", false}}) {
        EXPECT_EQ(PlainPasswordVerifier(locale, c.expected)(c.typed), c.ok)
            << c.expected << " / " << c.typed;
    }
}

TEST_F(DialogsTest, WrongPasswordSaysSoAndStaysOpenThenTheRightOneCloses) {
    int shown = 0;
    host.OnModal("frmPassword", [&](ui::Form& prompt) {
        ++shown;
        sim::TypeKeys(prompt, "nope");
        sim::Click(prompt, "cmdOk");
        EXPECT_FALSE(prompt.Unloaded());
        EXPECT_EQ(prompt["txtPassword"].Text(), "nope");
        // The second try, padded and in other case, is accepted and closes the prompt on Return.
        sim::Type(prompt, "txtPassword", " OPEN sesame ");
        sim::Key(prompt, ui::kVkReturn);
    });
    EXPECT_TRUE(AskPassword(host, PlainPasswordVerifier(locale, "open Sesame")));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(messages,
              (std::vector<std::string>{"Sorry, the password is not correct. Please try again"}));
}

TEST_F(DialogsTest, CancelCloseImageAndEscapeLeavePasswordOkFalse) {
    for (const char* way : {"cmdCancel", "labcmdCancel", "imgClose"}) {
        host.OnModal("frmPassword", [&](ui::Form& prompt) {
            sim::Type(prompt, "txtPassword", "right");
            // Escape alone leaves the prompt open even with the right text typed; the loop's three
            // ways then each end it with a false result and no message.
            sim::Key(prompt, ui::kVkEscape);
            EXPECT_FALSE(prompt.Unloaded());
            sim::Click(prompt, way);
        });
        EXPECT_FALSE(AskPassword(host, PlainPasswordVerifier(locale, "right"))) << way;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(DialogsTest, MessageBoxesStackDuringAPrompt) {
    // A handler that runs inside the prompt's loop may show its own message box on top.
    host.OnModal("frmPassword", [&](ui::Form& prompt) {
        ShowMessage(host, "From a timer");
        sim::Click(prompt, "cmdCancel");
    });
    AskPassword(host, PlainPasswordVerifier(locale, "x"));
    // modalLog lists windows in the order they opened, and modalOwners lists the window each was
    // owned by, empty for the first.
    EXPECT_EQ(host.modalLog, (std::vector<std::string>{"frmPassword", "frmMsg"}));
    // The newest modal window owns the next one.
    EXPECT_EQ(host.modalOwners, (std::vector<std::string>{"", "frmPassword"}));
}

TEST_F(DialogsTest, ThePromptTakesNoInputWhileItsMessageIsOpenAndTheFocusIsInTheBox) {
    host.OnModal("frmPassword", [&](ui::Form& prompt) {
        EXPECT_EQ(prompt.Focused(), &prompt["txtPassword"]);
        host.OnModal("frmMsg", [&](ui::Form& box) {
            // While the wrong-password message is open, typing, Return and Cancel on the prompt
            // change nothing, so the prompt keeps "wrong" and stays loaded.
            EXPECT_EQ(box.Focused(), nullptr);  // keys go to the box's own handler
            sim::Type(prompt, "txtPassword", "right");
            sim::Key(prompt, ui::kVkReturn);
            sim::Click(prompt, "cmdCancel");
            EXPECT_FALSE(prompt.Unloaded());
            EXPECT_EQ(prompt["txtPassword"].Text(), "wrong");
            sim::Click(box, "cmdOk");
        });
        sim::TypeKeys(prompt, "wrong");
        sim::Key(prompt, ui::kVkReturn);
        // Once the message closes the prompt takes input again.
        EXPECT_TRUE(prompt.TakesInput());
        sim::Click(prompt, "cmdCancel");
    });
    EXPECT_FALSE(AskPassword(host, PlainPasswordVerifier(locale, "right")));
    EXPECT_EQ(host.modalLog, (std::vector<std::string>{"frmPassword", "frmMsg"}));
}

}  // namespace
}  // namespace hw

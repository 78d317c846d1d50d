/*
 * Drives the main window's adult-filter lock on simulated platform services and checks what it
 * keeps in memory and in the encrypted record at kPath. Each test builds a Program, which loads
 * the window with settings that keep start-up windows away and answers every message box and
 * password prompt from scripted lists. Results are read back by parsing the raw file bytes with
 * the same keys, and comparing those bytes before and after an action shows whether a write
 * happened. InterruptedFiles and FailingHasher wrap the simulated file system and hasher to inject
 * a write during a write or a failed hash. CopiedRun routes files through their per-user copies.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "platform/password_hasher.h"
#include "platform/sim/sim_platform.h"
#include "platform/user_copy_files.h"
#include "secret/crypt.h"
#include "secret/secret_file.h"
#include "shell/main_win.h"

namespace hw {
namespace {

using sim::Click;

// The record's path; tests put bytes here, read them with Peek and compare them across actions to
// tell whether the program rewrote the file.
const std::string kPath = "C:\\WINDOWS\\system32\\qzntlx32.dll";
// Used both to build file bytes in FileOf and to parse them in Stored; bytes written under other
// keys do not parse as complete, which TheSettingsFileKeyComesFromTheSettingsStore relies on.
const SecretFileKeys kKeys{"QMTLanternHoist", "GreyHarrier"};
// Message-box captions the program shows; the tests compare the captured captions with these texts
// exactly.
constexpr const char* kSaved = "The password has been saved";
constexpr const char* kNotSaved = "The password could not be saved";
constexpr const char* kSettingNotSaved = "The setting could not be saved";
constexpr const char* kWrong = "Sorry, the password is not correct. Please try again";

// A file system whose next write first runs a callback, as a handler run by a yield would.
class InterruptedFiles final : public IFileSystem {
  public:
    explicit InterruptedFiles(IFileSystem& inner) : inner_(inner) {}
    std::optional<std::string> ReadAll(const std::string& path) const override {
        return inner_.ReadAll(path);
    }
    // Counts every replace, then runs the pending callback once before passing the write on.
    // std::exchange empties duringNextWrite before the call, so a write made inside the callback
    // does not run it again.
    WriteResult ReplaceAll(const std::string& path, std::string_view bytes) override {
        ++writes;
        if (auto callback = std::exchange(duringNextWrite, {})) {
            callback();
        }
        return inner_.ReplaceAll(path, bytes);
    }
    // Appends pass straight through and are not counted in writes.
    WriteResult Append(const std::string& path, std::string_view bytes) override {
        return inner_.Append(path, bytes);
    }
    bool Exists(const std::string& path) const override { return inner_.Exists(path); }
    bool Remove(const std::string& path) override { return inner_.Remove(path); }
    bool CreateFolder(const std::string& path) override { return inner_.CreateFolder(path); }

    // One-shot: set it before a write, and that write clears it. Left empty, writes are not
    // interrupted.
    std::function<void()> duringNextWrite;
    // Counts ReplaceAll calls, including any made from the callback;
    // AWriteRequestedDuringAWriteDoesNotNest expects 1, so the inner write request must not reach
    // the file system.
    int writes = 0;

  private:
    IFileSystem& inner_;
};

// The system's hashing, out of order while `broken`.
class FailingHasher final : public IPasswordHasher {
  public:
    explicit FailingHasher(IPasswordHasher& inner) : inner_(inner) {}
    std::string Hash(std::string_view password) override {
        // While broken, an empty string is returned in place of a hash. Verify is always passed
        // on, so the tests can see a password kept in memory still check while hashing fails.
        return broken ? std::string() : inner_.Hash(password);
    }
    bool Verify(std::string_view password, std::string_view stored) override {
        return inner_.Verify(password, stored);
    }
    bool broken = false;

  private:
    IPasswordHasher& inner_;
};

// One run of the program on simulated services; the prompt answers with the texts in `answers`
// in turn and then cancels.
struct Program {
    // Uses the simulator's own platform; the two-argument form lets a test put wrapped services in
    // front of it.
    explicit Program(sim::SimPlatform& simulated) : Program(simulated, simulated.platform) {}
    Program(sim::SimPlatform& simulated, Platform& platform) : sim(simulated), main(platform) {
        // Saved before the window exists so that Load finds them;
        // FirstStartWritesTheFileWithZeroOffAndNoPassword expects no modal window at start-up.
        sim.settings.Save("Hushwing", "General", "FirstTime", "False");
        sim.settings.Save("Hushwing", "General", "Show Tips at Startup", "0");
        // Every message box is recorded by its caption and closed with OK, so tests compare
        // `messages` with an expected list.
        sim.ui.OnModal("frmMsg", [this](ui::Form& box) {
            messages.push_back(box["labMsg"].Caption());
            Click(box, "cmdOk");
        });
        // Each prompt counts once and tries the answers from the first one, in order, until OK
        // unloads it; then it cancels. For example, {"wrong", "secret"} against "secret" gives one
        // prompt whose first OK leaves it open (one wrong-password box), and whose second OK
        // closes it.
        sim.ui.OnModal("frmPassword", [this](ui::Form& prompt) {
            ++prompts;
            for (const std::string& typed : answers) {
                sim::Type(prompt, "txtPassword", typed);
                Click(prompt, "cmdOk");
                if (prompt.Unloaded()) {
                    return;
                }
            }
            Click(prompt, "cmdCancel");
        });
    }
    void Start() { main.Load(); }
    // Types into the main window's box and presses its button; with a password already set, this
    // opens a prompt first.
    void SavePassword(const std::string& typed) {
        sim::Type(main, "txtPassword", typed);
        Click(main, "cmdSetPassword");
    }
    // Peek reads the bytes without going through the program; an absent file parses as not
    // complete.
    SecretFileContents Stored() const { return ParseSecretFile(sim.files.Peek(kPath), kKeys); }
    // The check box's Tag holds the filter state as a word, and its case varies: start-up sets
    // "True", while a click sets "true".
    const std::string& Word() { return main["chkAdultFilter"].Tag(); }
    const std::string& Picture() { return main["chkAdultFilter"].Picture(); }

    sim::SimPlatform& sim;
    frmMainWin main;
    // Not consumed: every prompt starts again from the first answer, so a test changes this
    // between actions.
    std::vector<std::string> answers;
    std::vector<std::string> messages;
    int prompts = 0;
};

class AdultLockTest : public ::testing::Test {
  protected:
    std::string FileOf(const std::string& record) { return SecretFileBytes(record, kKeys); }

    sim::SimPlatform sim;
    // Built after sim, because members are initialised in declaration order and Program keeps a
    // reference to sim.
    Program run{sim};
};

// With no file present, start-up writes a complete record: total zero, filter off and no password.
// No prompt or message box is shown.
TEST_F(AdultLockTest, FirstStartWritesTheFileWithZeroOffAndNoPassword) {
    run.Start();
    const SecretFileContents stored = run.Stored();
    EXPECT_TRUE(stored.Complete());
    EXPECT_EQ(stored.popsBlocked, 0);
    EXPECT_EQ(stored.adultFilterOn, false);
    EXPECT_EQ(stored.password, "");
    EXPECT_FALSE(run.main.Lock().blnPasswordSet);
    EXPECT_TRUE(run.messages.empty());
    EXPECT_TRUE(sim.ui.modalLog.empty());
}

TEST_F(AdultLockTest, StartUpTakesTheStoredValuesAndLeavesAGoodFileAlone) {
    // A well-formed record with an empty password field; start-up must take total 4711 and filter
    // on from it and leave its bytes untouched.
    const std::string file = FileOf("4711||true||[|]" + std::string(251, 'x'));
    sim.files.Put(kPath, file);
    run.Start();
    EXPECT_EQ(run.main.State().lngPopsBlocked, 4711);
    EXPECT_EQ(run.main["labStatsPopsBlocked"].Caption(), "4711");
    EXPECT_EQ(run.Word(), "True");
    EXPECT_EQ(run.Picture(), run.main["imgCheckOn"].Picture());
    EXPECT_FALSE(run.main.Lock().blnPasswordSet);
    EXPECT_EQ(sim.files.Peek(kPath), file);
}

TEST_F(AdultLockTest, DamagedFileIsRewrittenKeepingTheFieldsReadBeforeTheDamage) {
    struct Case {
        const char* record;
        long long total;
        const char* word;
    };
    // Each record breaks at a different field. "maybe" is no filter word, so the filter reads off
    // but the total 42 is kept. "TRUE" is read, but the password is missing. The unreadable total
    // "x" keeps nothing after it. A record without its end mark keeps nothing at all. In every
    // case the repaired file is complete and holds no password.
    for (const Case& c : {Case{"42||maybe||pw[|]", 42, "false"}, Case{"42||TRUE[|]", 42, "True"},
                          Case{"x||true||pw[|]", 0, "false"}, Case{"9||0||pw", 0, "false"}}) {
        // A fresh simulator and program per case, so no file or setting carries over between
        // records.
        sim::SimPlatform fresh;
        Program program(fresh);
        fresh.files.Put(kPath, FileOf(c.record));
        program.Start();
        EXPECT_EQ(program.main.State().lngPopsBlocked, c.total) << c.record;
        EXPECT_EQ(program.Word(), c.word) << c.record;
        EXPECT_FALSE(program.main.Lock().blnPasswordSet) << c.record;
        const SecretFileContents stored = program.Stored();
        EXPECT_TRUE(stored.Complete()) << c.record;
        EXPECT_EQ(stored.popsBlocked, c.total) << c.record;
        // LowerWord makes "True" count as on; "false" counts as off.
        EXPECT_EQ(stored.adultFilterOn, skin::LowerWord(c.word) == "true") << c.record;
        EXPECT_EQ(stored.password, "") << c.record;
        EXPECT_TRUE(fresh.ui.modalLog.empty()) << c.record;
    }
}

// Only the switch a user asked for says that it was not saved; the start-up repair, the flush of
// the total and the shut-down leave it quietly to the next write.
TEST_F(AdultLockTest, UnwritableFileKeepsMemoryAndIsRetriedAtTheNextWrite) {
    // Start-up's repair cannot write, and it shows nothing.
    sim.files.SetUnwritable(kPath, true);
    run.Start();
    EXPECT_FALSE(sim.files.Peek(kPath).has_value());
    EXPECT_TRUE(sim.ui.modalLog.empty());
    // A user's click changes memory at once and reports the failed save once.
    Click(run.main, "chkAdultFilter");
    EXPECT_EQ(run.Word(), "true");
    EXPECT_FALSE(sim.files.Peek(kPath).has_value());
    EXPECT_EQ(run.messages, std::vector<std::string>{kSettingNotSaved});
    // Letting simulated time run fires the program's timers, including the flush; the count stays
    // at one, so the flush is silent.
    sim.ui.Advance(20000);
    EXPECT_EQ(run.messages.size(), 1u);

    sim.files.SetUnwritable(kPath, false);
    run.main.State().lngPopsBlocked = 12;
    // Once writing works again, the next write stores both the new total and the switch held in
    // memory since the failed click.
    EXPECT_TRUE(run.main.Lock().WriteToSecretFile());
    EXPECT_EQ(run.Stored().popsBlocked, 12);
    EXPECT_EQ(run.Stored().adultFilterOn, true);

    // A failed rewrite keeps the previous file whole.
    const auto before = sim.files.Peek(kPath);
    sim.files.SetUnwritable(kPath, true);
    run.main.State().lngPopsBlocked = 13;
    EXPECT_FALSE(run.main.Lock().WriteToSecretFile());
    EXPECT_EQ(sim.files.Peek(kPath), before);
    // There is no password, so Exit asks nothing. Its shut-down write fails silently, and only the
    // clean-up message is added.
    Click(run.main, "cmdExit");
    EXPECT_TRUE(run.main.Unloaded());
    EXPECT_EQ(run.messages,
              (std::vector<std::string>{kSettingNotSaved, "Privacy cleanup completed"}));
    EXPECT_EQ(sim.files.Peek(kPath), before);
}

TEST_F(AdultLockTest, ClicksOnTheAdultFilterWithAndWithoutAPassword) {
    struct Case {
        const char* word;
        bool locked;
        std::vector<std::string> answers;
        const char* after;
        int prompts;
        int wrongMessages;
    };
    // Columns: the Tag word before the click, whether "Secret" is set, the prompt answers, the
    // word after, the prompts and the wrong-password boxes expected. Any case of "false" turns on
    // with no prompt, even when locked. "true", "True" and "" turn off, and when locked this asks
    // for the password. " SeCrEt " passes, since it is trimmed and case is ignored. With no
    // answers the prompt cancels and the filter stays on.
    const std::vector<Case> cases = {
        {"false", false, {}, "true", 0, 0},
        {"true", false, {}, "false", 0, 0},
        {"True", false, {}, "false", 0, 0},
        {"", false, {}, "false", 0, 0},
        {"false", true, {}, "true", 0, 0},
        {"False", true, {}, "true", 0, 0},
        {"true", true, {"secret"}, "false", 1, 0},
        {"True", true, {" SeCrEt "}, "false", 1, 0},
        {"true", true, {}, "true", 1, 0},
        {"true", true, {"wrong", "secret"}, "false", 1, 1},
        {"True", true, {"wrong"}, "true", 1, 1},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.word) + (c.locked ? " locked" : "");
        sim::SimPlatform fresh;
        Program program(fresh);
        program.Start();
        if (c.locked) {
            // The password is saved before the Tag is forced, so the "before" bytes already
            // include it and its "saved" box is cleared from the count.
            program.SavePassword("Secret");
            program.messages.clear();
        }
        program.main["chkAdultFilter"].SetTag(c.word);
        const auto before = fresh.files.Peek(kPath);
        program.answers = c.answers;

        Click(program.main, "chkAdultFilter");

        EXPECT_EQ(program.Word(), c.after) << label;
        const bool on = std::string(c.after) == "true";
        EXPECT_EQ(program.Picture(), program.main[on ? "imgCheckOn" : "imgCheckOff"].Picture())
            << label;
        EXPECT_EQ(program.prompts, c.prompts) << label;
        EXPECT_EQ(program.messages.size(), static_cast<std::size_t>(c.wrongMessages)) << label;
        // Holds even where a cancelled prompt kept the filter on: the forced word differs from the
        // stored switch, so the stored switch must change.
        EXPECT_NE(fresh.files.Peek(kPath), before) << label << ": file not rewritten";
        EXPECT_EQ(program.Stored().adultFilterOn, on) << label;
    }
}

// After a prompt lets the filter go off, the next click turns it on without a prompt, since
// turning on never asks. The click after that, turning off, asks again; with no answers it cancels
// and the filter stays on.
TEST_F(AdultLockTest, EveryClickCountsAfterAPrompt) {
    run.Start();
    run.SavePassword("secret");
    Click(run.main, "chkAdultFilter");  // on, no prompt
    run.answers = {"secret"};
    Click(run.main, "chkAdultFilter");  // off through the prompt
    EXPECT_EQ(run.Word(), "false");
    Click(run.main, "chkAdultFilter");  // the very next click acts at once
    EXPECT_EQ(run.Word(), "true");
    EXPECT_EQ(run.prompts, 1);
    run.answers = {};
    Click(run.main, "chkAdultFilter");
    EXPECT_EQ(run.Word(), "true");
    EXPECT_EQ(run.prompts, 2);
}

// The typed text is trimmed and lower-cased before hashing, so "secret word" verifies against the
// stored hash and " SECRET word " passes the verifier. "secretword" fails because inner spaces
// count. The box keeps what was typed, and the file holds no trace of the plain text.
TEST_F(AdultLockTest, FirstPasswordIsSavedAsAHashWithoutAPrompt) {
    run.Start();
    EXPECT_EQ(run.main["txtPassword"].Text(), "");
    run.SavePassword("  Secret Word  ");

    EXPECT_EQ(run.prompts, 0);
    EXPECT_EQ(run.messages, std::vector<std::string>{kSaved});
    EXPECT_EQ(run.main["txtPassword"].Text(), "  Secret Word  ");
    EXPECT_TRUE(run.main.Lock().blnPasswordSet);
    EXPECT_TRUE(IsPasswordHash(run.main.Lock().strAdultPwd)) << run.main.Lock().strAdultPwd;
    const SecretFileContents stored = run.Stored();
    EXPECT_EQ(stored.password, run.main.Lock().strAdultPwd);
    EXPECT_TRUE(sim.passwords.Verify("secret word", *stored.password));
    EXPECT_EQ(sim.files.Peek(kPath)->find("Secret"), std::string::npos);

    const PasswordVerifier verify = run.main.Lock().AdultPasswordVerifier();
    EXPECT_TRUE(verify(" SECRET word "));
    EXPECT_FALSE(verify("secretword"));
    EXPECT_FALSE(verify(""));
}

// Once a password is set, saving another asks for the current one. With no answers the prompt
// cancels: the box is emptied, the hash and the file stay, and no message appears.
TEST_F(AdultLockTest, ChangingOrRemovingThePasswordNeedsTheExistingOne) {
    run.Start();
    run.SavePassword("old");
    run.messages.clear();
    const std::string oldHash = run.main.Lock().strAdultPwd;

    // Cancelled: the box empties, nothing is saved and nothing said.
    const auto before = sim.files.Peek(kPath);
    run.SavePassword("new");
    EXPECT_EQ(run.prompts, 1);
    EXPECT_EQ(run.main["txtPassword"].Text(), "");
    EXPECT_EQ(run.main.Lock().strAdultPwd, oldHash);
    EXPECT_EQ(sim.files.Peek(kPath), before);
    EXPECT_TRUE(run.messages.empty());

    // "OLD" passes for "old" because case is ignored.
    run.answers = {"OLD"};
    run.SavePassword("new");
    EXPECT_EQ(run.messages, std::vector<std::string>{kSaved});
    EXPECT_TRUE(run.main.Lock().AdultPasswordVerifier()("new"));
    EXPECT_FALSE(run.main.Lock().AdultPasswordVerifier()("old"));

    // A blank box after the existing password removes the lock, with the same message.
    run.answers = {"new"};
    run.SavePassword("   ");
    EXPECT_FALSE(run.main.Lock().blnPasswordSet);
    EXPECT_EQ(run.main.Lock().strAdultPwd, "");
    EXPECT_EQ(run.Stored().password, "");
    EXPECT_EQ(run.messages, (std::vector<std::string>{kSaved, kSaved}));
    EXPECT_EQ(run.prompts, 3);
}

// The button's Tag is its look. A press changes only an "up" Tag, in any case, to "down", and a
// release changes only a "down" Tag to "up". Any other Tag, such as "stuck", is left as it is.
// Pressing the label acts on the button too.
TEST_F(AdultLockTest, SavePasswordButtonPressesOnlyWhenUpAndReleasesOnlyWhenDown) {
    run.Start();
    ui::Control& button = run.main["cmdSetPassword"];
    // Released away from the button, so no save runs between the looks.
    sim::Press(run.main, "labcmdSetPassword");
    EXPECT_EQ(button.Tag(), "down");
    EXPECT_EQ(button.Picture(), run.main["imgButtonDown"].Picture());
    sim::ReleaseAway(run.main, "labcmdSetPassword");
    EXPECT_EQ(button.Tag(), "up");
    EXPECT_EQ(button.Picture(), run.main["imgButtonUp"].Picture());

    button.SetTag("stuck");
    sim::Press(run.main, "cmdSetPassword");
    EXPECT_EQ(button.Tag(), "stuck");
    sim::ReleaseAway(run.main, "cmdSetPassword");
    EXPECT_EQ(button.Tag(), "stuck");

    button.SetTag("UP");
    sim::Press(run.main, "cmdSetPassword");
    EXPECT_EQ(button.Tag(), "down");
    button.SetTag("DOWN");
    sim::ReleaseAway(run.main, "cmdSetPassword");
    EXPECT_EQ(button.Tag(), "up");
    EXPECT_TRUE(run.messages.empty());
}

// With no password, Exit closes the window at once and sets blnExitRequested.
TEST_F(AdultLockTest, ExitWithoutAPasswordAsksNothing) {
    run.Start();
    Click(run.main, "cmdExit");
    EXPECT_TRUE(run.main.Unloaded());
    EXPECT_TRUE(run.main.State().blnExitRequested);
    EXPECT_EQ(run.prompts, 0);
}

TEST_F(AdultLockTest, ExitAsksThePasswordAndARestartKeepsTheLock) {
    run.Start();
    run.SavePassword("Hunter2");
    run.messages.clear();

    // One wrong answer, then a cancel: the window stays open, no exit is recorded and one
    // wrong-password box appears.
    run.answers = {"wrong"};
    Click(run.main, "labcmdExit");
    EXPECT_FALSE(run.main.Unloaded());
    EXPECT_FALSE(run.main.State().blnExitRequested);
    EXPECT_EQ(run.messages, std::vector<std::string>{kWrong});

    // The second answer passes because case is ignored; prompts now counts both Exit attempts.
    run.answers = {"wrong", "hunter2"};
    Click(run.main, "cmdExit");
    EXPECT_TRUE(run.main.Unloaded());
    EXPECT_TRUE(run.main.State().blnExitRequested);
    EXPECT_EQ(run.prompts, 2);

    // A second Program on the same simulator reads the file the first one wrote, so the lock holds
    // after a restart, while the password box starts empty.
    Program again(sim);
    again.Start();
    EXPECT_TRUE(again.main.Lock().blnPasswordSet);
    EXPECT_EQ(again.main["txtPassword"].Text(), "");
    EXPECT_TRUE(again.main.Lock().AdultPasswordVerifier()("HUNTER2"));
    again.answers = {};
    Click(again.main, "cmdExit");
    EXPECT_FALSE(again.main.Unloaded());
    EXPECT_EQ(again.prompts, 1);
}

// While Exit's prompt is open, clicks and keys on the main window have no effect, but its timer
// still writes and a tray click still shows it again.
TEST_F(AdultLockTest, WhileTheExitPromptIsOpenTheMainWindowTakesNoInputButTicksAndTrayGoOn) {
    run.Start();
    run.SavePassword("secret");
    // Cleared so that only owners recorded from here on are compared below.
    sim.ui.modalOwners.clear();
    const std::string word = run.Word();
    int prompts = 0;
    sim.ui.OnModal("frmPassword", [&](ui::Form& prompt) {
        // The handler counts its own calls; a second call could only come from the nested Exit
        // click.
        if (++prompts > 1) {
            Click(prompt, "cmdCancel");  // a second prompt is the fault; end it
            return;
        }
        // A second Exit, the adult filter's box and a key on the main window reach nothing.
        Click(run.main, "cmdExit");
        Click(run.main, "chkAdultFilter");
        sim::Key(run.main, ui::kVkReturn);
        EXPECT_EQ(run.Word(), word);
        EXPECT_EQ(run.main["cmdExit"].Tag(), "up");
        // The flush timer and a tray press still reach it.
        const int writes = sim.files.WriteCount();
        sim.ui.Advance(20000);
        EXPECT_GT(sim.files.WriteCount(), writes);
        run.main.Hide();
        // A left-button-down tray callback must show the hidden window even while the prompt is
        // modal.
        run.main.DispatchWindowMessage(kTrayCallback, 1, kWmLButtonDown);
        EXPECT_TRUE(run.main.Visible());
        // The password is typed where the focus is, without a click on the box.
        sim::TypeKeys(prompt, "Secret");
        sim::Key(prompt, ui::kVkReturn);
    });
    Click(run.main, "cmdExit");
    EXPECT_EQ(prompts, 1);
    // The prompt, then the privacy clean-up's message at shut-down.
    EXPECT_EQ(sim.ui.modalOwners, (std::vector<std::string>{"frmMainWin", "frmMainWin"}));
    EXPECT_EQ(run.messages.back(), "Privacy cleanup completed");
    EXPECT_TRUE(run.main.Unloaded());
}

// A record whose password field holds plain text: start-up accepts it, compares it trimmed and
// case-blind, and leaves the file as it was. The next write replaces the field with the hash of
// the lower-cased text, "oldpass", and keeps the total and the switch.
TEST_F(AdultLockTest, AnOlderPlainPasswordWorksAndBecomesAHashAtTheNextWrite) {
    const std::string file = FileOf("3||true||OldPass[|]" + std::string(251, 'k'));
    sim.files.Put(kPath, file);
    run.Start();
    EXPECT_TRUE(run.main.Lock().blnPasswordSet);
    EXPECT_EQ(run.main["txtPassword"].Text(), "");
    EXPECT_TRUE(run.main.Lock().AdultPasswordVerifier()(" oldpass "));
    EXPECT_FALSE(run.main.Lock().AdultPasswordVerifier()("old pass"));
    EXPECT_EQ(sim.files.Peek(kPath), file);

    run.main.Lock().WriteToSecretFile();
    const SecretFileContents stored = run.Stored();
    ASSERT_TRUE(stored.password.has_value());
    EXPECT_TRUE(IsPasswordHash(*stored.password));
    EXPECT_TRUE(sim.passwords.Verify("oldpass", *stored.password));
    EXPECT_EQ(run.main.Lock().strAdultPwd, *stored.password);
    EXPECT_TRUE(run.main.Lock().AdultPasswordVerifier()("OLDPASS"));
    EXPECT_EQ(stored.popsBlocked, 3);
    EXPECT_EQ(stored.adultFilterOn, true);
}

// A key in the settings store replaces the first of the two file keys. The file then parses with
// {"Kestrel", ...} but not with kKeys.
TEST_F(AdultLockTest, TheSettingsFileKeyComesFromTheSettingsStore) {
    sim.settings.Save("Hushwing", "Security", "SettingsFileKey", "Kestrel");
    run.Start();
    const SecretFileKeys own{"Kestrel", "GreyHarrier"};
    EXPECT_TRUE(ParseSecretFile(sim.files.Peek(kPath), own).Complete());
    EXPECT_FALSE(run.Stored().Complete());
}

// Every simulated service except the file system and the hasher, which the caller supplies. The
// order must follow Platform's members, since the braces fill them by position.
Platform WithServices(sim::SimPlatform& s, IFileSystem& files, IPasswordHasher& passwords) {
    return Platform{s.ui,       s.desktop,  s.hotKeys,  s.tray,   s.sound,      s.browsers,
                    s.services, s.settings, s.registry, s.shell,  s.urlCache,   files,
                    s.system,   s.clock,    s.random,   s.locale, s.messageBox, passwords};
}

// The inner request is refused while the outer write is in progress, and it causes no second
// ReplaceAll. The outer write keeps the total 5 it built before the callback changed it to 6. Only
// the next write stores 6.
TEST(AdultLockWrites, AWriteRequestedDuringAWriteDoesNotNest) {
    sim::SimPlatform sim;
    InterruptedFiles files(sim.files);
    Platform platform = WithServices(sim, files, sim.passwords);
    Program run(sim, platform);
    run.Start();
    files.writes = 0;

    run.main.State().lngPopsBlocked = 5;
    files.duringNextWrite = [&] {
        run.main.State().lngPopsBlocked = 6;
        EXPECT_FALSE(run.main.Lock().WriteToSecretFile());
    };
    run.main.Lock().WriteToSecretFile();
    EXPECT_EQ(files.writes, 1);
    // The outer write stores the record it built before it was interrupted.
    EXPECT_EQ(run.Stored().popsBlocked, 5);
    run.main.Lock().WriteToSecretFile();
    EXPECT_EQ(run.Stored().popsBlocked, 6);
}

// One run whose files go through their per-user copies, as the program's do.
struct CopiedRun {
    // Reads through UserCopyFiles, so a per-user copy is seen where one exists, unlike
    // Program::Stored.
    SecretFileContents Stored() const { return ParseSecretFile(files.ReadAll(kPath), kKeys); }

    sim::SimPlatform sim;
    FailingHasher hasher{sim.passwords};
    UserCopyFiles files{sim.files, UserCopyFolder(sim.system)};
    Platform platform = WithServices(sim, files, hasher);
    Program run{sim, platform};
};

// Both the system directory and the per-user folder refuse writes, so no place can take the file.
void RefuseBothPlaces(CopiedRun& r, bool on) {
    r.sim.files.SetUnwritableFolder(r.sim.system.systemDirectory, on);
    r.sim.files.SetUnwritableFolder(UserCopyFolder(r.sim.system), on);
}

// Save Password and the adult filter's switch say "saved" only after the file (or its per-user
// copy) took the write; unsaved, the change holds for the run and the next write, once the place
// or the hash works again, stores it hashed.
TEST(AdultLockWrites, AUserAskedWriteThatFailsSaysSoAndHoldsForTheRun) {
    // fail switches one failure on or off. saved tells whether the two actions report success, and
    // hashedInMemory whether memory holds a hash while the failure lasts.
    struct Case {
        const char* name;
        void (*fail)(CopiedRun&, bool on);
        bool saved;
        bool hashedInMemory;
    };
    const Case cases[] = {
        {"the system directory refuses, its per-user copy takes it",
         [](CopiedRun& r, bool on) {
             r.sim.files.SetUnwritableFolder(r.sim.system.systemDirectory, on);
         },
         true, true},
        {"both places refuse", RefuseBothPlaces, false, true},
        {"the file fails otherwise",
         [](CopiedRun& r, bool on) { r.sim.files.SetUnwritable(kPath, on); }, false, true},
        {"the password cannot be hashed", [](CopiedRun& r, bool on) { r.hasher.broken = on; },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CopiedRun r;
        // The filter is off and no password is set, so both actions change the record.
        r.sim.files.Put(kPath, SecretFileBytes("7||false||[|]" + std::string(251, 'x'), kKeys));
        r.run.Start();
        const auto before = r.sim.files.Peek(kPath);
        c.fail(r, true);

        r.run.SavePassword("Secret");
        Click(r.run.main, "chkAdultFilter");

        // On success only the password reports; the switch's click is silent. On failure each
        // action shows its own not-saved box.
        const std::vector<std::string> said =
            c.saved ? std::vector<std::string>{kSaved}
                    : std::vector<std::string>{kNotSaved, kSettingNotSaved};
        EXPECT_EQ(r.run.messages, said);
        // In no case does the system directory's file change; in the first case the write lands in
        // the per-user copy.
        EXPECT_EQ(r.sim.files.Peek(kPath), before);
        EXPECT_EQ(r.sim.files.Exists(r.files.UserCopy(kPath)), c.saved);
        EXPECT_EQ(r.run.Word(), "true");
        EXPECT_TRUE(r.run.main.Lock().blnPasswordSet);
        EXPECT_EQ(IsPasswordHash(r.run.main.Lock().strAdultPwd), c.hashedInMemory);
        EXPECT_TRUE(r.run.main.Lock().AdultPasswordVerifier()(" SECRET "));

        // The flush stays quiet whether or not it can write.
        r.sim.ui.Advance(20000);
        EXPECT_EQ(r.sim.files.Peek(kPath), before);
        c.fail(r, false);
        r.sim.ui.Advance(20000);
        EXPECT_EQ(r.run.messages, said);
        const SecretFileContents stored = r.Stored();
        ASSERT_TRUE(stored.password.has_value());
        EXPECT_TRUE(IsPasswordHash(*stored.password)) << *stored.password;
        EXPECT_TRUE(r.sim.passwords.Verify("secret", *stored.password));
        EXPECT_EQ(stored.adultFilterOn, true);

        // Exit still needs the password, whether it was saved or held only in memory.
        r.run.answers = {"secret"};
        Click(r.run.main, "cmdExit");
        EXPECT_EQ(r.run.prompts, 1);
        EXPECT_TRUE(r.run.main.Unloaded());
    }
}

// A wrong or cancelled prompt saves nothing, so it says nothing of the file even where no write
// could succeed; the prompt's own message is all.
TEST(AdultLockWrites, ARefusedPromptSaysNothingOfTheFile) {
    CopiedRun r;
    r.run.Start();
    r.run.SavePassword("secret");
    Click(r.run.main, "chkAdultFilter");
    r.run.messages.clear();
    RefuseBothPlaces(r, true);

    r.run.answers = {"wrong"};
    r.run.SavePassword("other");
    r.run.answers = {};
    Click(r.run.main, "chkAdultFilter");
    r.run.answers = {"wrong"};
    Click(r.run.main, "chkAdultFilter");

    EXPECT_EQ(r.run.prompts, 3);
    EXPECT_EQ(r.run.messages, (std::vector<std::string>{kWrong, kWrong}));
    EXPECT_EQ(r.run.Word(), "true");
    EXPECT_TRUE(r.run.main.Lock().AdultPasswordVerifier()("secret"));
}

}  // namespace
}  // namespace hw

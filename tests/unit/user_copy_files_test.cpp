#include "platform/user_copy_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/history_record.h"
#include "filterlists/filter_list.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_locale.h"
#include "platform/sim/sim_services.h"
#include "secret/secret_file.h"

namespace hw {
namespace {

// A program installed under Program Files on a current Windows: the program folder and the
// system directory refuse the user's writes once a test says so.
struct UserCopyFilesTest : ::testing::Test {
    UserCopyFilesTest() { system.programFolder = "C:\\Program Files\\Hushwing"; }

    // The program as it starts again: a new service over the same disk.
    UserCopyFiles Restarted() { return UserCopyFiles(disk, UserCopyFolder(system)); }

    SimFileSystem disk;
    sim::SimSystemInfo system;
    SimLocale locale;
    UserCopyFiles files{disk, UserCopyFolder(system)};
    const std::string userFolder = "C:\\Users\\user\\AppData\\Local\\Hushwing";
};

TEST_F(UserCopyFilesTest, ARefusedWriteMovesTheFileToAPerUserCopyThatLaterRunsUse) {
    struct Place {
        std::string folder;
        std::string path;
    };
    const Place places[] = {
        {system.programFolder, JoinPath(system.programFolder, kURLFilterFile)},
        {system.systemDirectory, SecretFilePath(system)},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.path);
        const std::string copy = files.UserCopy(place.path);
        ASSERT_EQ(copy.rfind(userFolder + "\\", 0), 0u);
        disk.Put(place.path, "old");
        disk.SetUnwritableFolder(place.folder, true);
        EXPECT_EQ(files.ReadAll(place.path), "old");  // the file stored at its place still counts

        EXPECT_EQ(files.ReplaceAll(place.path, "new"), WriteResult::Written);
        EXPECT_EQ(disk.Peek(place.path), "old");
        EXPECT_EQ(disk.Peek(copy), "new");
        EXPECT_EQ(Restarted().ReadAll(place.path), "new");

        // Once a copy exists it is the file, even where its own place takes writes again.
        disk.SetUnwritableFolder(place.folder, false);
        EXPECT_EQ(Restarted().ReplaceAll(place.path, "newer"), WriteResult::Written);
        EXPECT_EQ(disk.Peek(place.path), "old");
        EXPECT_EQ(Restarted().ReadAll(place.path), "newer");
    }
}

TEST_F(UserCopyFilesTest, AWritableFolderKeepsItsFilesAndGetsNoCopy) {
    const std::string path = JoinPath(system.programFolder, kTitleFilterFile);
    WriteFilterList(files, system.programFolder, std::string(kTitleFilterFile), {"Casino"});
    EXPECT_EQ(disk.Peek(path), "\"Casino\"\r\n");
    EXPECT_FALSE(disk.Exists(files.UserCopy(path)));
    EXPECT_EQ(LoadFilterList(files, locale, system.programFolder, std::string(kTitleFilterFile)),
              FilterList{"Casino"});
}

TEST_F(UserCopyFilesTest, ARefusedAppendCarriesTheLogSoFarIntoTheCopy) {
    const std::string log = JoinPath(system.programFolder, history::kLogFile);
    const std::string before = history::FormatLogLine("1|a|b|URL|r1");
    disk.Put(log, before);
    disk.SetUnwritableFolder(system.programFolder, true);

    const history::AppendResult result =
        history::AppendRecords(files, log, {"2|a|b|URL|r2", "3|a|b|URL|r3"});
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.written, 2u);
    EXPECT_EQ(disk.Peek(log), before);
    EXPECT_EQ(Restarted().ReadAll(log), before + history::FormatLogLine("2|a|b|URL|r2") +
                                            history::FormatLogLine("3|a|b|URL|r3"));
}

TEST_F(UserCopyFilesTest, AWriteRefusedEverywhereFailsAndChangesNothing) {
    const std::string path = JoinPath(system.programFolder, kURLAllowFile);
    disk.Put(path, "old");
    disk.SetUnwritableFolder(system.programFolder, true);
    // The per-user folder cannot be made; or the system names no local application data folder.
    disk.SetUnwritableFolder(system.localAppData, true);
    EXPECT_NE(files.ReplaceAll(path, "new"), WriteResult::Written);
    EXPECT_NE(files.Append(path, "more"), WriteResult::Written);
    system.localAppData.clear();
    EXPECT_NE(Restarted().ReplaceAll(path, "new"), WriteResult::Written);
    EXPECT_EQ(disk.Peek(path), "old");
    EXPECT_FALSE(disk.Exists(JoinPath(userFolder, kURLAllowFile)));
    EXPECT_EQ(Restarted().ReadAll(path), "old");
}

// Only a place that refuses for good makes the per-user copy: a file held for a moment by another
// program, or a write that fails otherwise, leaves the list where it is and reports the failure.
// A refusal for access is asked first whether the file is only held: Windows refuses replacing a
// file held without delete sharing, and opening one being deleted, for access too.
TEST_F(UserCopyFilesTest, OnlyARefusalForGoodMakesAPerUserCopy) {
    struct Case {
        const char* what;
        std::function<void(const std::string&, bool)> set;
        WriteResult failure;  // the write's result where it is not moved
        bool moved;
        bool retried;
    };
    auto unwritable = [&](WriteResult why) {
        return [&, why](const std::string& path, bool on) { disk.SetUnwritable(path, on, why); };
    };
    const Case cases[] = {
        {"no rights", unwritable(WriteResult::Refused), WriteResult::Refused, true, false},
        {"held, refused for access",
         [&](const std::string& path, bool on) { disk.SetHeldElsewhere(path, on); },
         WriteResult::Busy, false, true},
        {"held, sharing violation", unwritable(WriteResult::Busy), WriteResult::Busy, false, true},
        {"disk full", unwritable(WriteResult::Failed), WriteResult::Failed, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string list = JoinPath(system.programFolder, kTitleFilterFile);
        const std::string log = JoinPath(system.programFolder, history::kLogFile);
        for (const std::string& path : {list, log}) {
            disk.Put(path, "old");
            c.set(path, true);
        }
        const WriteResult expected = c.moved ? WriteResult::Written : c.failure;
        const unsigned pausedBefore = disk.PausedMilliseconds();

        EXPECT_EQ(files.ReplaceAll(list, "new"), expected);
        EXPECT_EQ(files.Append(log, "more"), expected);
        // A held file is tried again for about a second, each write on its own.
        EXPECT_EQ(disk.PausedMilliseconds() - pausedBefore,
                  c.retried ? 2 * (kBusyAttempts - 1) * kBusyPauseMilliseconds : 0u);
        EXPECT_EQ(disk.Peek(list), "old");
        EXPECT_EQ(disk.Peek(log), "old");
        EXPECT_EQ(disk.Exists(files.UserCopy(list)), c.moved);
        EXPECT_EQ(disk.Exists(files.UserCopy(log)), c.moved);
        EXPECT_EQ(Restarted().ReadAll(list), c.moved ? "new" : "old");
        EXPECT_EQ(Restarted().ReadAll(log), c.moved ? "oldmore" : "old");

        // Once the other program lets go, the file at its own place takes the write.
        if (!c.moved) {
            for (const std::string& path : {list, log}) {
                c.set(path, false);
            }
            EXPECT_EQ(files.ReplaceAll(list, "new"), WriteResult::Written);
            EXPECT_EQ(files.Append(log, "more"), WriteResult::Written);
            EXPECT_EQ(disk.Peek(list), "new");
            EXPECT_EQ(disk.Peek(log), "oldmore");
            EXPECT_FALSE(disk.Exists(files.UserCopy(list)));
            EXPECT_FALSE(disk.Exists(files.UserCopy(log)));
        }
        for (const std::string& path : {list, log}) {
            c.set(path, false);
            disk.Remove(files.UserCopy(path));
        }
    }
}

TEST(WriteErrorTest, TheSystemsErrorsSortIntoRefusedBusyAndFailed) {
    using namespace win_error;
    struct Case {
        std::uint32_t error;
        bool heldElsewhere;
        WriteResult expected;
    };
    constexpr WriteResult kRefused = WriteResult::Refused;
    constexpr WriteResult kBusy = WriteResult::Busy;
    constexpr WriteResult kFailed = WriteResult::Failed;
    const Case cases[] = {
        // No rights, or a read-only medium: for good.
        {kAccessDenied, false, kRefused},
        {kWriteProtect, false, kRefused},
        {kNetworkAccessDenied, false, kRefused},
        {kPrivilegeNotHeld, false, kRefused},
        {kFileReadOnly, false, kRefused},
        // Replacing a target that another program holds open without delete sharing, or
        // creating a temporary file still being deleted, is refused for access as well.
        {kAccessDenied, true, kBusy},
        {kWriteProtect, true, kRefused},
        {kSharingViolation, false, kBusy},
        {kLockViolation, false, kBusy},
        {kUserMappedFile, false, kBusy},
        // Neither for good nor for a moment.
        {kDiskFull, false, kFailed},
        {kNotReady, false, kFailed},
        {3, false, kFailed},  // path not found
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyWriteError(c.error, c.heldElsewhere), c.expected)
            << "error " << c.error << (c.heldElsewhere ? ", held elsewhere" : "");
    }
}

// Only an access refusal asks the file in the way, and only when there is one; bytes already in
// the file are never written again.
TEST(WriteErrorTest, RunWriteAsksTheFileInTheWayOnlyAfterAnAccessRefusal) {
    using namespace win_error;
    struct Case {
        WriteTry tried;  // every try answers so
        bool held;       // the file in the way's answer
        WriteResult expected;
        int asked;
        int attempts;
    };
    const Case cases[] = {
        {{}, false, WriteResult::Written, 0, 1},
        {{kAccessDenied, "log", false}, true, WriteResult::Busy, kBusyAttempts, kBusyAttempts},
        {{kAccessDenied, "log", false}, false, WriteResult::Refused, 1, 1},
        {{kAccessDenied, "", false}, true, WriteResult::Refused, 0, 1},
        {{kSharingViolation, "log", false}, true, WriteResult::Busy, 0, kBusyAttempts},
        {{kLockViolation, "", true}, true, WriteResult::Failed, 0, 1},
        {{kDiskFull, "log", false}, true, WriteResult::Failed, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "error " << c.tried.error << " in the way '" << c.tried.inTheWay << "'");
        int asked = 0;
        int attempts = 0;
        const WriteResult result = RunWrite(
            [&] {
                ++attempts;
                return c.tried;
            },
            [&](const std::string& inTheWay) {
                ++asked;
                EXPECT_EQ(inTheWay, c.tried.inTheWay);
                return c.held;
            },
            [](unsigned) {});
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(attempts, c.attempts);
    }
}

TEST(WriteErrorTest, ABusyFileIsTriedAgainForAboutASecondThenFails) {
    struct Run {
        std::vector<WriteResult> answers;  // of the attempts in turn; the last one repeats
        WriteResult expected;
        int attempts;
    };
    const Run runs[] = {
        {{WriteResult::Written}, WriteResult::Written, 1},
        {{WriteResult::Refused}, WriteResult::Refused, 1},
        {{WriteResult::Failed}, WriteResult::Failed, 1},
        {{WriteResult::Busy, WriteResult::Busy, WriteResult::Written}, WriteResult::Written, 3},
        {{WriteResult::Busy, WriteResult::Refused}, WriteResult::Refused, 2},
        {{WriteResult::Busy}, WriteResult::Busy, kBusyAttempts},
    };
    for (const Run& run : runs) {
        int attempts = 0;
        unsigned paused = 0;
        const WriteResult result = RetryWhileBusy(
            [&] {
                const std::size_t at =
                    std::min(static_cast<std::size_t>(attempts++), run.answers.size() - 1);
                return run.answers[at];
            },
            [&](unsigned milliseconds) { paused += milliseconds; });
        EXPECT_EQ(result, run.expected);
        EXPECT_EQ(attempts, run.attempts);
        EXPECT_EQ(paused, static_cast<unsigned>(run.attempts - 1) * kBusyPauseMilliseconds);
    }
    // The whole wait of a file that stays busy is about a second.
    const unsigned longest = (kBusyAttempts - 1) * kBusyPauseMilliseconds;
    EXPECT_GE(longest, 750u);
    EXPECT_LE(longest, 1500u);
}

}  // namespace
}  // namespace hw

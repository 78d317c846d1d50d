#include "platform/user_copy_files.h"

#include <gtest/gtest.h>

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

        EXPECT_TRUE(files.ReplaceAll(place.path, "new"));
        EXPECT_EQ(disk.Peek(place.path), "old");
        EXPECT_EQ(disk.Peek(copy), "new");
        EXPECT_EQ(Restarted().ReadAll(place.path), "new");

        // Once a copy exists it is the file, even where its own place takes writes again.
        disk.SetUnwritableFolder(place.folder, false);
        EXPECT_TRUE(Restarted().ReplaceAll(place.path, "newer"));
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
    EXPECT_FALSE(files.ReplaceAll(path, "new"));
    EXPECT_FALSE(files.Append(path, "more"));
    system.localAppData.clear();
    EXPECT_FALSE(Restarted().ReplaceAll(path, "new"));
    EXPECT_EQ(disk.Peek(path), "old");
    EXPECT_FALSE(disk.Exists(JoinPath(userFolder, kURLAllowFile)));
    EXPECT_EQ(Restarted().ReadAll(path), "old");
}

}  // namespace
}  // namespace hw

/*
 * Tests the dialog shown for a blocked popup, whose tick box with OK moves a record from the
 * blocked title or address list to the matching allow list, or adds it there. It then writes the
 * lists' files in the program's folder. The fixture loads a main window, gives it four known lists
 * and closes every message box while recording its caption. Show runs the dialog modally with a
 * scripted series of clicks. Tests compare the lists in memory, the files read back with
 * LoadFilterList, and the order in which files were replaced.
 */
#include <gtest/gtest.h>

#include "filterlists/filter_list.h"
#include "platform/sim/sim_platform.h"
#include "shell/block_reason.h"
#include "shell/main_win.h"

namespace hw {
namespace {

using Lines = std::vector<std::string>;

struct BlockReasonTest : ::testing::Test {
    BlockReasonTest() {
        sim.settings.Save("Hushwing", "General", "FirstTime", "False");
        main.Load();
        sim.ui.OnModal("frmMsg", [this](ui::Form& box) {
            messages.push_back(box["labMsg"].Caption());
            sim::Click(box, "cmdOk");
        });
        // Set after Load, so these are the lists the dialog sees rather than what loading read.
        main.State().colTitleFilter = {"Casino - Microsoft Internet Explorer", "Other"};
        main.State().colURLFilter = {"ads.com", "y.z"};
        main.State().colTitleAllow = {"Zebra"};
        main.State().colURLAllow = {"zzz.com"};
    }
    // Shows the dialog for one record and ends it with the given clicks.
    void Show(const std::string& filter, const std::string& title, const std::string& url,
              Lines clicks) {
        // The clicks are copied into the handler, and each script must end the dialog, which the
        // check below enforces.
        sim.ui.OnModal("frmBlockReason", [clicks](ui::Form& dialog) {
            for (const std::string& name : clicks) {
                sim::Click(dialog, name);
            }
            EXPECT_TRUE(dialog.Unloaded());
        });
        // The dialog works on the main window's own state, lists and lock, so its changes show in
        // main.State().
        frmBlockReason dialog(sim.ui, main.State(), main.Lists(), main.Lock());
        dialog.Time = "1/2/2026 10:00:00 AM";
        dialog.Title = title;
        dialog.URL = url;
        dialog.Filter = filter;
        dialog.Reason = "reason";
        dialog.ShowModal();
    }
    // Reads back through the program's own loader; a file that was never written reads as an empty
    // list, which the tests below compare against.
    Lines File(const char* name) {
        return LoadFilterList(sim.files, sim.locale, "C:\\Hushwing", name);
    }

    sim::SimPlatform sim;
    frmMainWin main{sim.platform};
    Lines messages;
};

TEST_F(BlockReasonTest, OkWithTheTickAllowsByFilterCode) {
    struct Case {
        const char* filter;
        Lines titleFilter;
        Lines titleAllow;
        Lines urlFilter;
        Lines urlAllow;
        bool message;
    };
    const Lines titles0 = {"Casino - Microsoft Internet Explorer", "Other"};
    const Lines urls0 = {"ads.com", "y.z"};
    // For "x.y.z/p" the domain taken is "y.z". TITLE moves the exact title, and URL moves the
    // listed domain. DYNAMIC and ADULT only add the domain to the allow list. MANUAL and a
    // lower-case code do nothing and show no box.
    const Case cases[] = {
        {"TITLE",
         {"Other"},
         {"Casino - Microsoft Internet Explorer", "Zebra"},
         urls0,
         {"zzz.com"},
         true},
        {"URL", titles0, {"Zebra"}, {"ads.com"}, {"y.z", "zzz.com"}, true},
        {"DYNAMIC", titles0, {"Zebra"}, urls0, {"y.z", "zzz.com"}, true},
        {"ADULT", titles0, {"Zebra"}, urls0, {"y.z", "zzz.com"}, true},
        {"MANUAL", titles0, {"Zebra"}, urls0, {"zzz.com"}, false},
        {"title", titles0, {"Zebra"}, urls0, {"zzz.com"}, false},  // codes compare exactly
    };
    for (const Case& c : cases) {
        main.State().colTitleFilter = titles0;
        main.State().colURLFilter = urls0;
        main.State().colTitleAllow = {"Zebra"};
        main.State().colURLAllow = {"zzz.com"};
        messages.clear();
        Show(c.filter, "Casino - Microsoft Internet Explorer", "x.y.z/p",
             {"chkAllowPopup", "labcmdOk"});
        EXPECT_EQ(main.State().colTitleFilter, c.titleFilter) << c.filter;
        EXPECT_EQ(main.State().colTitleAllow, c.titleAllow) << c.filter;
        EXPECT_EQ(main.State().colURLFilter, c.urlFilter) << c.filter;
        EXPECT_EQ(main.State().colURLAllow, c.urlAllow) << c.filter;
        EXPECT_EQ(messages, c.message ? Lines{"Popup added to allow list"} : Lines{}) << c.filter;
        // The files hold what memory holds; a list left alone keeps its file.
        const bool title = std::string(c.filter) == "TITLE";
        const bool url = c.message && !title;
        EXPECT_EQ(File("titleallow.dat"), title ? c.titleAllow : Lines{}) << c.filter;
        EXPECT_EQ(File("urlallow.dat"), url ? c.urlAllow : Lines{}) << c.filter;
        EXPECT_EQ(File("urlfilter.dat"), std::string(c.filter) == "URL" ? c.urlFilter : Lines{});
        // Removed so that the next case starts with no list files.
        for (const char* file : {"titleallow.dat", "urlallow.dat", "urlfilter.dat"}) {
            sim.files.Remove(std::string("C:\\Hushwing\\") + file);
        }
    }
}

// One row of the save test: the filter code, the record, the file made unwritable, the file the
// failure message must name, and then the expected writes, files and lists.
struct SaveCase {
    const char* filter;
    const char* record;      // the record's title (TITLE) or address
    const char* unwritable;  // nullptr: every file takes its write
    const char* unsaved;     // the file the message names; nullptr: saved
    Lines written;           // in order
    Lines blockFile;         // the blocked and allowed lists' files afterwards
    Lines allowFile;
    Lines blockList;  // and in memory
    Lines allowList;
};

// A move writes the allow list's file first and is undone when that fails; an Allow that takes
// nothing from the blocked list (a title that matched within an entry, a domain not listed, a
// record of another filter) is an addition: only the allow list's file is written, and the
// addition holds for this run when it cannot be.
TEST_F(BlockReasonTest, AllowMovesWholeOrNotAtAllAndWritesOnlyTheListsItChanged) {
    const std::string title = "Casino - Microsoft Internet Explorer";
    const char* const within = "Other offers - Microsoft Internet Explorer";
    const Lines titles0 = {title, "Other"};
    const Lines titles1 = {"Other"};
    const Lines titleAllow0 = {"Zebra"};
    const Lines titleAllow1 = {title, "Zebra"};
    const Lines titleAllowWithin = {within, "Zebra"};
    const Lines urls0 = {"ads.com", "y.z"};
    const Lines urls1 = {"ads.com"};
    const Lines urlAllow0 = {"zzz.com"};
    const Lines urlAllow1 = {"y.z", "zzz.com"};
    const Lines urlAllowOther = {"q.r", "zzz.com"};
    // clang-format off
    const SaveCase cases[] = {
        {"TITLE", title.c_str(), nullptr, nullptr, {"titleallow.dat", "titlefilter.dat"},
         titles1, titleAllow1, titles1, titleAllow1},
        {"TITLE", title.c_str(), "titleallow.dat", "titleallow.dat", {},
         titles0, titleAllow0, titles0, titleAllow0},
        // The file it leaves failed: it stands in both files, never in neither.
        {"TITLE", title.c_str(), "titlefilter.dat", "titlefilter.dat", {"titleallow.dat"},
         titles0, titleAllow1, titles1, titleAllow1},
        {"TITLE", within, nullptr, nullptr, {"titleallow.dat"},
         titles0, titleAllowWithin, titles0, titleAllowWithin},
        {"TITLE", within, "titleallow.dat", "titleallow.dat", {},
         titles0, titleAllow0, titles0, titleAllowWithin},
        // Nothing taken, so the blocked list's file is neither written nor named.
        {"TITLE", within, "titlefilter.dat", nullptr, {"titleallow.dat"},
         titles0, titleAllowWithin, titles0, titleAllowWithin},
        {"URL", "x.y.z/p", nullptr, nullptr, {"urlallow.dat", "urlfilter.dat"},
         urls1, urlAllow1, urls1, urlAllow1},
        {"URL", "x.y.z/p", "urlallow.dat", "urlallow.dat", {},
         urls0, urlAllow0, urls0, urlAllow0},
        {"URL", "x.y.z/p", "urlfilter.dat", "urlfilter.dat", {"urlallow.dat"},
         urls0, urlAllow1, urls1, urlAllow1},
        {"URL", "www.q.r/p", nullptr, nullptr, {"urlallow.dat"},
         urls0, urlAllowOther, urls0, urlAllowOther},
        {"DYNAMIC", "x.y.z/p", "urlallow.dat", "urlallow.dat", {},
         urls0, urlAllow0, urls0, urlAllow1},
    };
    // clang-format on
    ProgramState& state = main.State();
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " " + c.record + " " +
                     (c.unwritable ? c.unwritable : "writable"));
        const bool byTitle = std::string(c.filter) == "TITLE";
        state.colTitleFilter = titles0;
        state.colURLFilter = urls0;
        state.colTitleAllow = titleAllow0;
        state.colURLAllow = urlAllow0;
        // A fresh file system per case, seeded from the starting lists, so every file holds known
        // bytes and Replaced() records only this case's writes.
        sim.files = SimFileSystem();
        for (FilterListId id : kFilterListIds) {
            sim.files.Put("C:\\Hushwing\\" + ListFileName(id),
                          FormatFilterListFile(ListOf(state, id)));
        }
        if (c.unwritable != nullptr) {
            sim.files.SetUnwritable(std::string("C:\\Hushwing\\") + c.unwritable, true);
        }
        messages.clear();

        // For TITLE the record is the title; otherwise the record is the address, shown with the
        // title "t".
        Show(c.filter, byTitle ? c.record : "t", byTitle ? "x.y.z/p" : c.record,
             {"chkAllowPopup", "cmdOk"});

        EXPECT_EQ(messages, (Lines{c.unsaved == nullptr ? "Popup added to allow list"
                                                        : ListNotSavedMessage(c.unsaved)}));
        Lines written;
        for (const std::string& path : sim.files.Replaced()) {
            // Keeps just the file name after the last backslash, for comparison with the table.
            written.push_back(path.substr(path.rfind('\\') + 1));
        }
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(File(byTitle ? "titlefilter.dat" : "urlfilter.dat"), c.blockFile);
        EXPECT_EQ(File(byTitle ? "titleallow.dat" : "urlallow.dat"), c.allowFile);
        EXPECT_EQ(byTitle ? state.colTitleFilter : state.colURLFilter, c.blockList);
        EXPECT_EQ(byTitle ? state.colTitleAllow : state.colURLAllow, c.allowList);
    }
}

// OK without the tick, a cancel by button, label or close box, and a tick given twice then OK all
// leave both lists and all messages untouched.
TEST_F(BlockReasonTest, OkWithoutTheTickCancelAndCloseChangeNothing) {
    for (const Lines& clicks :
         {Lines{"cmdOk"}, Lines{"chkAllowPopup", "cmdCancel"},
          Lines{"chkAllowPopup", "labcmdCancel"}, Lines{"chkAllowPopup", "imgClose"},
          Lines{"chkAllowPopup", "chkAllowPopup", "cmdOk"}}) {
        Show("URL", "t", "ads.com/x", clicks);
    }
    EXPECT_EQ(main.State().colURLFilter, (Lines{"ads.com", "y.z"}));
    EXPECT_EQ(main.State().colURLAllow, (Lines{"zzz.com"}));
    EXPECT_TRUE(messages.empty());
}

// Only entries equal to "Pop" are taken; "^Pop$", "pop" and "Pop " stay. The title is added again
// even though the allow list already holds it.
TEST_F(BlockReasonTest, TitleTakesOffEveryEqualEntryOnlyAndAddsEvenWhenAlreadyAllowed) {
    main.State().colTitleFilter = {"^Pop$", "Pop", "Pop", "pop", "Pop "};
    main.State().colTitleAllow = {"Pop"};
    Show("TITLE", "Pop", "", {"chkAllowPopup", "cmdOk"});
    EXPECT_EQ(main.State().colTitleFilter, (Lines{"^Pop$", "pop", "Pop "}));
    EXPECT_EQ(main.State().colTitleAllow, (Lines{"Pop", "Pop"}));
    EXPECT_EQ(sim.files.Peek("C:\\Hushwing\\titlefilter.dat"),
              FormatFilterListFile({"^Pop$", "pop", "Pop "}));

    // Undone, every entry taken is back in its own place.
    main.State().colTitleFilter = {"^Pop$", "Pop", "pop", "Pop", "Pop "};
    sim.files.SetUnwritable("C:\\Hushwing\\titleallow.dat", true);
    Show("TITLE", "Pop", "", {"chkAllowPopup", "cmdOk"});
    EXPECT_EQ(main.State().colTitleFilter, (Lines{"^Pop$", "Pop", "pop", "Pop", "Pop "}));
    EXPECT_EQ(main.State().colTitleAllow, (Lines{"Pop", "Pop"}));
}

// An empty address, a bare path and "host./x" give no domain, for every address code, and nothing
// is added.
TEST_F(BlockReasonTest, AnAddressWithoutADomainAddsNoEntryAndSaysSo) {
    for (const char* filter : {"URL", "DYNAMIC", "ADULT"}) {
        for (const char* url : {"", "/path/only", "host./x"}) {
            messages.clear();
            Show(filter, "t", url, {"chkAllowPopup", "cmdOk"});
            EXPECT_EQ(messages, (Lines{"No domain could be taken from this popup's address"}))
                << filter << " " << url;
        }
    }
    EXPECT_EQ(main.State().colURLAllow, (Lines{"zzz.com"}));
    EXPECT_EQ(main.State().colURLFilter, (Lines{"ads.com", "y.z"}));
    // A host of two labels keeps its last label.
    Show("DYNAMIC", "t", "y.z", {"chkAllowPopup", "cmdOk"});
    EXPECT_EQ(main.State().colURLAllow, (Lines{"z", "zzz.com"}));
}

TEST_F(BlockReasonTest, AdultAsksThePasswordWhenOneIsSet) {
    // Plain text is set straight into the lock; typed answers are still compared trimmed and
    // case-blind.
    main.Lock().strAdultPwd = "Secret";
    main.Lock().blnPasswordSet = true;
    Lines typed = {"wrong", ""};  // "": cancel
    // An empty entry stands for a cancel. Here "wrong" leaves the prompt open and "" then closes
    // it, so only one wrong-password box appears.
    sim.ui.OnModal("frmPassword", [&](ui::Form& prompt) {
        for (const std::string& text : typed) {
            if (text.empty()) {
                sim::Click(prompt, "cmdCancel");
                return;
            }
            sim::Type(prompt, "txtPassword", text);
            sim::Click(prompt, "cmdOk");
        }
    });
    Show("ADULT", "t", "www.adult.example/x", {"chkAllowPopup", "cmdOk"});
    EXPECT_EQ(main.State().colURLAllow, (Lines{"zzz.com"}));
    EXPECT_EQ(messages, (Lines{"Sorry, the password is not correct. Please try again"}));

    // " SECRET " passes, and the domain added is the host without its first label,
    // "adult.example".
    typed = {" SECRET "};
    messages.clear();
    Show("ADULT", "t", "www.adult.example/x", {"chkAllowPopup", "cmdOk"});
    EXPECT_EQ(main.State().colURLAllow, (Lines{"adult.example", "zzz.com"}));
    EXPECT_EQ(messages, (Lines{"Popup added to allow list"}));
}

// Captions break every 62 characters with CRLF. The 139-character address becomes lines of 62, 62
// and 15, while dialog.Title keeps the unbroken text. The title is not in the blocked list, so
// ticking and OK only add it to the allow list.
TEST_F(BlockReasonTest, LongTitleAndAddressAreWrappedForShowOnlyAndTheBoxStartsUnticked) {
    const std::string title = std::string(62, 'T') + "tail";
    const std::string url = "www." + std::string(70, 'd') + ".com/" + std::string(60, 'p');
    sim.ui.OnModal("frmBlockReason", [&](ui::Form& dialog) {
        EXPECT_EQ(dialog["labPopupTitle"].Caption(), std::string(62, 'T') + "\r\ntail");
        EXPECT_EQ(dialog["labPopupURL"].Caption(),
                  url.substr(0, 62) + "\r\n" + url.substr(62, 62) + "\r\n" + url.substr(124));
        EXPECT_EQ(dialog["labPopupTime"].Caption(), "when");
        EXPECT_EQ(dialog["labFilter"].Caption(), "TITLE");
        EXPECT_EQ(dialog["labReason"].Caption(), "why");
        EXPECT_EQ(dialog["chkAllowPopup"].Tag(), "false");
        sim::Click(dialog, "chkAllowPopup");
        EXPECT_EQ(dialog["chkAllowPopup"].Picture(), "check_on");
        sim::Click(dialog, "cmdOk");
    });
    frmBlockReason dialog(sim.ui, main.State(), main.Lists(), main.Lock());
    dialog.Time = "when";
    dialog.Title = title;
    dialog.URL = url;
    dialog.Filter = "TITLE";
    dialog.Reason = "why";
    dialog.ShowModal();
    EXPECT_EQ(dialog.Title, title);
    EXPECT_EQ(main.State().colTitleAllow, (Lines{title, "Zebra"}));
}

// The two surface moves given must lead to exactly one drag in the simulator.
TEST_F(BlockReasonTest, DraggingTheSurfaceMovesTheDialog) {
    frmBlockReason dialog(sim.ui, main.State(), main.Lists(), main.Lock());
    dialog.Load();
    dialog.DispatchSurface(ui::Event::MouseMove, {1, 0, 5, 5, 0});
    dialog.DispatchSurface(ui::Event::MouseMove, {3, 0, 5, 5, 0});
    EXPECT_EQ(sim.ui.drags, 1);
}

}  // namespace
}  // namespace hw

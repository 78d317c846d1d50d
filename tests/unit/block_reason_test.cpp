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
        main.State().colTitleFilter = {"Casino - Microsoft Internet Explorer", "Other"};
        main.State().colURLFilter = {"ads.com", "y.z"};
        main.State().colTitleAllow = {"Zebra"};
        main.State().colURLAllow = {"zzz.com"};
    }
    // Shows the dialog for one record and ends it with the given clicks.
    void Show(const std::string& filter, const std::string& title, const std::string& url,
              Lines clicks) {
        sim.ui.OnModal("frmBlockReason", [clicks](ui::Form& dialog) {
            for (const std::string& name : clicks) {
                sim::Click(dialog, name);
            }
            EXPECT_TRUE(dialog.Unloaded());
        });
        frmBlockReason dialog(sim.ui, main.State(), main.Lists(), main.Lock());
        dialog.Time = "1/2/2026 10:00:00 AM";
        dialog.Title = title;
        dialog.URL = url;
        dialog.Filter = filter;
        dialog.Reason = "reason";
        dialog.ShowModal();
    }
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
        for (const char* file : {"titleallow.dat", "urlallow.dat", "urlfilter.dat"}) {
            sim.files.Remove(std::string("C:\\Hushwing\\") + file);
        }
    }
}

struct SaveCase {
    const char* filter;
    const char* unwritable;  // nullptr: every file takes its write
    Lines written;           // in order
    Lines blockFile;         // the blocked and allowed lists' files afterwards
    Lines allowFile;
    Lines blockList;  // and in memory
    Lines allowList;
};

TEST_F(BlockReasonTest, TheAllowListsFileIsWrittenFirstAndAFailedWriteIsReported) {
    const std::string title = "Casino - Microsoft Internet Explorer";
    const Lines titles0 = {title, "Other"};
    const Lines titles1 = {"Other"};
    const Lines titleAllow1 = {title, "Zebra"};
    const Lines urls0 = {"ads.com", "y.z"};
    const Lines urls1 = {"ads.com"};
    const Lines urlAllow1 = {"y.z", "zzz.com"};
    const SaveCase cases[] = {
        {"TITLE",
         nullptr,
         {"titleallow.dat", "titlefilter.dat"},
         titles1,
         titleAllow1,
         titles1,
         titleAllow1},
        // The receiving file failed: the file the entry leaves is not touched.
        {"TITLE", "titleallow.dat", {}, titles0, {"Zebra"}, titles1, titleAllow1},
        // The file it leaves failed: it stands in both files, never in neither.
        {"TITLE",
         "titlefilter.dat",
         {"titleallow.dat"},
         titles0,
         titleAllow1,
         titles1,
         titleAllow1},
        {"URL", nullptr, {"urlallow.dat", "urlfilter.dat"}, urls1, urlAllow1, urls1, urlAllow1},
        {"URL", "urlallow.dat", {}, urls0, {"zzz.com"}, urls1, urlAllow1},
        {"URL", "urlfilter.dat", {"urlallow.dat"}, urls0, urlAllow1, urls1, urlAllow1},
        {"DYNAMIC", "urlallow.dat", {}, urls0, {"zzz.com"}, urls0, urlAllow1},
    };
    ProgramState& state = main.State();
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " " + (c.unwritable ? c.unwritable : "writable"));
        const bool byTitle = std::string(c.filter) == "TITLE";
        state.colTitleFilter = titles0;
        state.colURLFilter = urls0;
        state.colTitleAllow = {"Zebra"};
        state.colURLAllow = {"zzz.com"};
        sim.files = SimFileSystem();
        for (FilterListId id : kFilterListIds) {
            sim.files.Put("C:\\Hushwing\\" + ListFileName(id),
                          FormatFilterListFile(ListOf(state, id)));
        }
        if (c.unwritable != nullptr) {
            sim.files.SetUnwritable(std::string("C:\\Hushwing\\") + c.unwritable, true);
        }
        messages.clear();

        Show(c.filter, title, "x.y.z/p", {"chkAllowPopup", "cmdOk"});

        EXPECT_EQ(messages,
                  (Lines{c.unwritable == nullptr ? "Popup added to allow list"
                                                 : "The list could not be saved to \"" +
                                                       std::string(c.unwritable) + "\""}));
        Lines written;
        for (const std::string& path : sim.files.Replaced()) {
            written.push_back(path.substr(path.rfind('\\') + 1));
        }
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(File(byTitle ? "titlefilter.dat" : "urlfilter.dat"), c.blockFile);
        EXPECT_EQ(File(byTitle ? "titleallow.dat" : "urlallow.dat"), c.allowFile);
        // The running program allows it all the same.
        EXPECT_EQ(byTitle ? state.colTitleFilter : state.colURLFilter, c.blockList);
        EXPECT_EQ(byTitle ? state.colTitleAllow : state.colURLAllow, c.allowList);
    }
}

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

TEST_F(BlockReasonTest, TitleTakesOffEveryEqualEntryOnlyAndAddsEvenWhenAlreadyAllowed) {
    main.State().colTitleFilter = {"^Pop$", "Pop", "Pop", "pop", "Pop "};
    main.State().colTitleAllow = {"Pop"};
    Show("TITLE", "Pop", "", {"chkAllowPopup", "cmdOk"});
    EXPECT_EQ(main.State().colTitleFilter, (Lines{"^Pop$", "pop", "Pop "}));
    EXPECT_EQ(main.State().colTitleAllow, (Lines{"Pop", "Pop"}));
    EXPECT_EQ(sim.files.Peek("C:\\Hushwing\\titlefilter.dat"),
              FormatFilterListFile({"^Pop$", "pop", "Pop "}));
}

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
    main.Lock().strAdultPwd = "Secret";
    main.Lock().blnPasswordSet = true;
    Lines typed = {"wrong", ""};  // "": cancel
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

    typed = {" SECRET "};
    messages.clear();
    Show("ADULT", "t", "www.adult.example/x", {"chkAllowPopup", "cmdOk"});
    EXPECT_EQ(main.State().colURLAllow, (Lines{"adult.example", "zzz.com"}));
    EXPECT_EQ(messages, (Lines{"Popup added to allow list"}));
}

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

TEST_F(BlockReasonTest, DraggingTheSurfaceMovesTheDialog) {
    frmBlockReason dialog(sim.ui, main.State(), main.Lists(), main.Lock());
    dialog.Load();
    dialog.DispatchSurface(ui::Event::MouseMove, {1, 0, 5, 5, 0});
    dialog.DispatchSurface(ui::Event::MouseMove, {3, 0, 5, 5, 0});
    EXPECT_EQ(sim.ui.drags, 1);
}

}  // namespace
}  // namespace hw

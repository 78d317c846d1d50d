// The tab row and the six panels of the main window.
#include <array>

#include "filterlists/filter_list.h"
#include "shell/main_win.h"

namespace hw {

namespace {

constexpr std::array<const char*, 5> kTabs = {"cmdProgramOptions", "cmdAddPopup", "cmdURLList",
                                              "cmdTitleList", "cmdHistoryLog"};

// A list view shows entry i as item i: the text without its marks, then its match-kind word.
std::vector<std::vector<std::string>> ListRows(const FilterList& list) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(list.size());
    for (const std::string& entry : list) {
        std::string text;
        for (char c : entry) {
            if (c != '^' && c != '$') {
                text += c;
            }
        }
        rows.push_back({std::move(text), std::string(MatchKindWord(GetMatchKind(entry)))});
    }
    return rows;
}

// Selects the first item, scrolls it into view and gives the view the focus; an empty view is
// left alone.
void SelectFirstItem(ui::Control& view) {
    if (view.RowCount() <= 0) {
        return;
    }
    view.Select(-1);
    view.Select(0);
    view.EnsureVisible(0);
    view.SetFocus();
}

}  // namespace

void frmMainWin::BindTabs() {
    auto bindTab = [this](const char* tab, Action click) {
        Guard guard;
        guard.press = [this, tab] {
            // Remember the tabs, so a press that ends without a click puts them back.
            tabsBeforePress_.clear();
            for (const char* t : kTabs) {
                tabsBeforePress_.push_back(Get(t).Tag());
            }
            RaisePanelButtons();
            skin::PressButton(Get(tab));
        };
        guard.release = [this, tab](const ui::EventArgs& args) {
            if (skin::ReleasedOver(Get(tab), args) || tabsBeforePress_.size() != kTabs.size()) {
                return;
            }
            for (std::size_t i = 0; i < kTabs.size(); ++i) {
                ui::Control& t = Get(kTabs[i]);
                skin::LowerWord(tabsBeforePress_[i]) == skin::kDown ? skin::PressButton(t)
                                                                    : skin::RaiseButton(t);
            }
        };
        BindButton(tab, std::move(click), std::move(guard));
    };
    bindTab("cmdProgramOptions", [this] {
        HideAllPanels();
        Get("frmProgramOptions").SetVisible(true);
    });
    bindTab("cmdAddPopup", [this] { ShowAddPopupPanel(); });
    bindTab("cmdTitleList", [this] {
        HideAllPanels();
        FillTitleLists();
        Get("frmTitleList").SetVisible(true);
        SelectFirstItem(Get("lvTitlesBlocked"));
        SelectFirstItem(Get("lvTitlesAllowed"));
    });
    bindTab("cmdURLList", [this] {
        HideAllPanels();
        FillURLLists();
        Get("frmURLList").SetVisible(true);
        SelectFirstItem(Get("lvURLsBlocked"));
        SelectFirstItem(Get("lvURLsAllowed"));
    });
    bindTab("cmdHistoryLog", [this] {
        HideAllPanels();
        LoadLogView();
        Get("frmFilterLog").SetVisible(true);
        SelectFirstItem(Get("lvHistoryLog"));
    });
}

void frmMainWin::HideAllPanels() {
    for (const char* panel : {"frmProgramOptions", "frmAddPopup", "frmFilterLog", "frmTitleList",
                              "frmURLList", "frmEditPopup"}) {
        Get(panel).SetVisible(false);
    }
}

void frmMainWin::RaisePanelButtons() {
    for (const char* tab : kTabs) {
        skin::RaiseButton(Get(tab));
    }
}

void frmMainWin::ShowAddPopupPanel() {
    HideAllPanels();
    Get("frmAddPopup").SetVisible(true);
}

void frmMainWin::FillTitleLists() {
    Get("lvTitlesBlocked").SetRows(ListRows(colTitleFilter));
    Get("lvTitlesAllowed").SetRows(ListRows(colTitleAllow));
}

void frmMainWin::FillURLLists() {
    Get("lvURLsBlocked").SetRows(ListRows(colURLFilter));
    Get("lvURLsAllowed").SetRows(ListRows(colURLAllow));
}

}  // namespace hw

/*
 * Gives list panel tests a ready fixture over the sim. PanelsForm is both the form and the
 * IPanelArea the panels call, and it forwards control events through its route callback, which the
 * fixture points at the Add panel and then the Edit panel. The ListStore writes to the sim's files
 * and reports to a PollSwitchView that records only the poll switch. Members are built in
 * declaration order, each from those above it, and every modal message box is answered at once
 * with its text kept in messages.
 */
#pragma once
// The main window's layout with only the list, Add and Edit panels behind it, over the sim.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/list_store.h"
#include "platform/sim/sim_platform.h"
#include "shell/add_popup_panel.h"
#include "shell/edit_panel.h"
#include "shell/list_panels.h"
#include "shell/main_win_layout.h"

namespace hw::test {

class PanelsForm : public skin::SkinnedForm, public IPanelArea {
  public:
    explicit PanelsForm(ui::IUiHost& host)
        : SkinnedForm(host, layout::kMainWinForm, layout::kMainWinLayout) {}

    // Hides each of the six panel frames named here.
    void HideAllPanels() override {
        for (const char* panel : {"frmProgramOptions", "frmAddPopup", "frmFilterLog",
                                  "frmTitleList", "frmURLList", "frmEditPopup"}) {
            Get(panel).SetVisible(false);
        }
    }
    // Raises each of the five tab buttons through skin::RaiseButton.
    void RaisePanelButtons() override {
        for (const char* tab :
             {"cmdProgramOptions", "cmdAddPopup", "cmdURLList", "cmdTitleList", "cmdHistoryLog"}) {
            skin::RaiseButton(Get(tab));
        }
    }
    // Set by the fixture before Load; while it is empty, control events are dropped.
    std::function<bool(ui::Control&, ui::Event)> route;

  protected:
    // The bool that route returns is ignored here; only the handlers' side effects matter.
    void OnControlEvent(ui::Control& control, ui::Event event, const ui::EventArgs&) override {
        if (route) {
            route(control, event);
        }
    }
};

// The poll switch is all a list store asks of the window.
class PollSwitchView : public IMainView {
  public:
    std::string Option(OptionWord) const override { return "false"; }
    void ShowPopsBlocked(long long) override {}
    void ShowBlockedURLCount(std::size_t) override {}
    void SetPollEnabled(bool on) override { pollEnabled = on; }
    void SetLogFlushEnabled(bool) override {}
    void SetAnimationEnabled(bool) override {}
    IconHandle ShowIconFile(const std::string&) override { return 0; }
    void UpdateTrayTip() override {}
    void ShowFromTray() override {}
    void LogChanged() override {}
    void URLListChanged() override {}
    void SaveTotal() override {}
    void ShowMessage(const std::string&) override {}
    // Starts true and keeps the last value a store passed to SetPollEnabled.
    bool pollEnabled = true;
};

class ListPanelsTest : public ::testing::Test {
  protected:
    ListPanelsTest() {
        form.route = [this](ui::Control& control, ui::Event event) {
            // || stops at the first handler that claims the event, so the Edit panel sees only
            // events the Add panel did not take.
            return add.HandleEvent(control, event) || edit.HandleEvent(control, event);
        };
        form.Load();
        // Each frmMsg box is answered with OK straight away and its text saved in messages for
        // tests to compare.
        sim.ui.OnModal("frmMsg", [this](ui::Form& box) {
            messages.push_back(box["labMsg"].Caption());
            sim::Click(box, "cmdOk");
        });
    }

    static std::string Path(const std::string& file) { return "C:\\Hushwing\\" + file; }
    // The list a file holds, as the next start reads it.
    FilterList FileList(const std::string& file) {
        return LoadFilterList(sim.files, sim.locale, "C:\\Hushwing", file);
    }
    std::vector<std::string> Rewritten() {
        std::vector<std::string> files;
        for (const std::string& path : sim.files.Replaced()) {
            // Keeps the part after the last backslash; if there is none, rfind's npos plus one
            // wraps to 0 and the whole path is kept.
            files.push_back(path.substr(path.rfind('\\') + 1));
        }
        return files;
    }
    std::vector<std::vector<std::string>> RowsOf(const char* view) {
        std::vector<std::vector<std::string>> rows;
        for (int i = 0; i < form[view].RowCount(); ++i) {
            rows.push_back(form[view].Row(i));
        }
        return rows;
    }
    std::vector<std::string> TextsOf(const char* view) {
        std::vector<std::string> texts;
        for (int i = 0; i < form[view].RowCount(); ++i) {
            texts.push_back(form[view].Row(i).at(0));
        }
        return texts;
    }
    // The names of the images that hold "true", run together.
    std::string TrueOnes(std::span<const char* const> images) {
        // For example, with images {"imgA", "imgB"} and only imgB tagged "true", the result is
        // "imgB".
        std::string on;
        for (const char* image : images) {
            if (form[image].Tag() == "true") {
                on += image;
            }
        }
        return on;
    }
    std::vector<std::string> TextsOfBoxes(std::span<const char* const> boxes) {
        std::vector<std::string> texts;
        for (const char* box : boxes) {
            texts.push_back(form[box].Text());
        }
        return texts;
    }
    void Select(const char* view, int row) { sim::SelectItem(form, view, row); }

    // Order matters: sim before form, state before store, and store before the panels, as each is
    // built from members above it.
    sim::SimPlatform sim;
    PanelsForm form{sim.ui};
    PollSwitchView mainView;
    ProgramState state;
    ListStore store{state, sim.files, sim.system, sim.locale, mainView};
    // The same activeTextBox is given to both the Add and Edit panels.
    ui::Control* activeTextBox = nullptr;
    ListPanels lists{form, state, store};
    AddPopupPanel add{form, state, store, sim.desktop, form, activeTextBox};
    EditPanel edit{form, state, store, form, lists, activeTextBox};
    std::vector<std::string> messages;
};

}  // namespace hw::test

#pragma once
// The block-details dialog: one history record shown, and its popup allowed from then on when the
// user ticks the box and presses Ok. One dialog a showing.
#include <optional>
#include <string>

#include "engine/list_store.h"
#include "engine/program_state.h"
#include "shell/adult_lock.h"
#include "shell/skin.h"

namespace hw {

class frmBlockReason : public skin::SkinnedForm {
  public:
    frmBlockReason(ui::IUiHost& host, ProgramState& state, ListStore& lists, AdultLock& lock);

    std::string Filter;
    std::string Title;
    std::string URL;
    std::string Time;
    std::string Reason;

  protected:
    void Form_Load() override;
    void OnControlEvent(ui::Control& control, ui::Event event, const ui::EventArgs& args) override;

  private:
    void AllowBlockedPopup();
    // The list changes the record's filter code calls for, and their message.
    void AllowByFilter();
    // Puts entry on the allow list: moved there when the block list holds it (every equal entry
    // taken as one), else added. Says whether it was saved.
    void Allow(const std::string& entry, FilterListId allowList,
               std::optional<FilterListId> blockList);
    void Close();

    ProgramState& state_;
    ListStore& lists_;
    AdultLock& lock_;
};

}  // namespace hw

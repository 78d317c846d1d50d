#pragma once
// The block-details dialog: one history record shown, and its popup allowed from then on when the
// user ticks the box and presses Ok. One dialog a showing.
#include <string>

#include "shell/skin.h"

namespace hw {

class frmMainWin;

class frmBlockReason : public skin::SkinnedForm {
  public:
    explicit frmBlockReason(frmMainWin& main);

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
    void Close();

    frmMainWin& main_;
};

}  // namespace hw

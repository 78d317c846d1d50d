#pragma once
// The about box: the application's title and version, closed by its Ok button. One box a showing.
#include "platform/sysinfo.h"
#include "shell/skin.h"

namespace hw {

class frmAbout : public skin::SkinnedForm {
  public:
    frmAbout(ui::IUiHost& host, const ISystemInfo& system);

  protected:
    void Form_Load() override;

  private:
    const ISystemInfo& system_;
};

// "Version 1.0.41" for the numbers 1, 0 and 41.
std::string VersionText(const VersionNumbers& version);

// Creates the about box, shows it modally and returns once it has closed.
void ShowAbout(ui::IUiHost& host, const ISystemInfo& system);

}  // namespace hw

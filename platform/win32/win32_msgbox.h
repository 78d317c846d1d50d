#pragma once
#include "platform/msgbox.h"

namespace hw {

// The system's own OK-only message box, owned by no window.
class Win32MessageBox final : public IStandardMessageBox {
  public:
    void Show(const std::string& text, const std::string& caption) override;
};

}  // namespace hw

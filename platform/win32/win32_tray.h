#pragma once
#include "platform/tray.h"

namespace hw {

// The notification-area icon through Shell_NotifyIconA and the first NOTIFYICONDATAA layout.
class Win32Tray final : public ITray {
  public:
    bool Notify(unsigned operation, const TrayRecord& record) override;
    unsigned TaskbarCreatedMessage() const override;
};

}  // namespace hw

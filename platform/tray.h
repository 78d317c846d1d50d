#pragma once
#include <string>
#include "platform/types.h"

namespace hw {

constexpr unsigned kNimAdd = 0;
constexpr unsigned kNimModify = 1;
constexpr unsigned kNimDelete = 2;
constexpr unsigned kNifMessage = 1;
constexpr unsigned kNifIcon = 2;
constexpr unsigned kNifTip = 4;

// The notification-area record, as NOTIFYICONDATA holds it.
struct TrayRecord {
    WindowHandle window = 0;
    unsigned id = 0;
    unsigned flags = 0;
    unsigned callbackMessage = 0;
    IconHandle icon = 0;
    std::string tip;
};

// The notification-area (tray) icon: add, modify, delete.
class ITray {
  public:
    virtual ~ITray() = default;
    virtual bool Notify(unsigned operation, const TrayRecord& record) = 0;
    // The message every top-level window gets when the taskbar is re-created and has lost its
    // icons ("TaskbarCreated"); 0 when the system has none.
    virtual unsigned TaskbarCreatedMessage() const = 0;
};

}  // namespace hw

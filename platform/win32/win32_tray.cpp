#include "platform/win32/win32_tray.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cstring>

namespace hw {

static_assert(kNimAdd == NIM_ADD && kNimModify == NIM_MODIFY && kNimDelete == NIM_DELETE);
static_assert(kNifMessage == NIF_MESSAGE && kNifIcon == NIF_ICON && kNifTip == NIF_TIP);

namespace {

constexpr std::size_t kTipBytes = 64;

// The text, its NUL, then spaces to the end of the field; a text too long keeps its first 63
// characters so that the NUL still fits.
void FillTip(char* tip, const std::string& text) {
    if (text.empty()) {
        std::memset(tip, 0, kTipBytes);
        return;
    }
    const std::size_t length = std::min(text.size(), kTipBytes - 1);
    std::memcpy(tip, text.data(), length);
    tip[length] = '\0';
    std::memset(tip + length + 1, ' ', kTipBytes - length - 1);
}

}  // namespace

bool Win32Tray::Notify(unsigned operation, const TrayRecord& record) {
    NOTIFYICONDATAA data{};
    // The original small record: the tip is 64 bytes and later fields do not exist.
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = reinterpret_cast<HWND>(record.window);
    data.uID = record.id;
    data.uFlags = record.flags;
    data.uCallbackMessage = record.callbackMessage;
    data.hIcon = reinterpret_cast<HICON>(record.icon);
    static_assert(sizeof(data.szTip) >= kTipBytes);
    FillTip(data.szTip, record.tip);
    return Shell_NotifyIconA(operation, &data) != FALSE;
}

unsigned Win32Tray::TaskbarCreatedMessage() const {
    // The same number for every caller in the session, so asking once is enough.
    static const UINT message = RegisterWindowMessageA("TaskbarCreated");
    return message;
}

}  // namespace hw

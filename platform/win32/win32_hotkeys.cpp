#include "platform/win32/win32_hotkeys.h"

#include <windows.h>

namespace hw {

namespace {
HWND ToHwnd(WindowHandle window) {
    return reinterpret_cast<HWND>(window);
}
}  // namespace

bool Win32HotKeys::Register(WindowHandle window, int id, unsigned modifiers, unsigned virtualKey) {
    return RegisterHotKey(ToHwnd(window), id, modifiers, virtualKey) != FALSE;
}

bool Win32HotKeys::Unregister(WindowHandle window, int id) {
    return UnregisterHotKey(ToHwnd(window), id) != FALSE;
}

}  // namespace hw

#include "platform/win32/win32_msgbox.h"

#include <windows.h>

namespace hw {

void Win32MessageBox::Show(const std::string& text, const std::string& caption) {
    MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK);
}

}  // namespace hw

#include "platform/win32/win32_locale.h"

#include <windows.h>

#include <climits>
#include <cstring>

namespace hw {

namespace {

// Byte order of the lower-cased texts; used only when the system call cannot take the texts.
int FallbackCompare(const Win32Locale& locale, std::string_view a, std::string_view b) {
    const int c = locale.Lower(a).compare(locale.Lower(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

int Win32Locale::CompareNoCase(std::string_view a, std::string_view b) const {
    if (a.size() > static_cast<std::size_t>(INT_MAX) ||
        b.size() > static_cast<std::size_t>(INT_MAX)) {
        return FallbackCompare(*this, a, b);
    }
    // An empty view may carry no pointer at all; the call wants one.
    const char* pa = a.empty() ? "" : a.data();
    const char* pb = b.empty() ? "" : b.data();
    const int result = CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, pa,
                                      static_cast<int>(a.size()), pb, static_cast<int>(b.size()));
    switch (result) {
        case CSTR_LESS_THAN:
            return -1;
        case CSTR_EQUAL:
            return 0;
        case CSTR_GREATER_THAN:
            return 1;
        default:
            return FallbackCompare(*this, a, b);
    }
}

std::string Win32Locale::Lower(std::string_view text) const {
    std::string lower(text);
    std::size_t done = 0;
    while (done < lower.size()) {
        const std::size_t chunk = lower.size() - done < MAXDWORD ? lower.size() - done : MAXDWORD;
        CharLowerBuffA(lower.data() + done, static_cast<DWORD>(chunk));
        done += chunk;
    }
    return lower;
}

bool Win32Locale::IsLeadByte(unsigned char byte) const {
    return IsDBCSLeadByte(byte) != FALSE;
}

}  // namespace hw

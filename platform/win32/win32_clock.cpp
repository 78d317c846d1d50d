#include "platform/win32/win32_clock.h"

#include <windows.h>

namespace hw {

namespace {

template <typename Format>
std::string Formatted(Format format) {
    const int size = format(nullptr, 0);
    if (size <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    const int written = format(text.data(), size);
    if (written <= 0) {
        return {};
    }
    text.resize(static_cast<std::size_t>(written - 1));  // without the closing NUL
    return text;
}

}  // namespace

std::string Win32Clock::NowGeneralDate() const {
    // One reading for both halves, so that midnight cannot fall between them.
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const std::string date = Formatted([&](char* out, int size) {
        return GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &now, nullptr, out, size);
    });
    const std::string time = Formatted([&](char* out, int size) {
        return GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &now, nullptr, out, size);
    });
    return date + " " + time;
}

double Win32Clock::SecondsSinceMidnight() const {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return now.wHour * 3600.0 + now.wMinute * 60.0 + now.wSecond + now.wMilliseconds / 1000.0;
}

std::int64_t Win32Clock::SteadyMs() const {
    return static_cast<std::int64_t>(GetTickCount64());
}

}  // namespace hw

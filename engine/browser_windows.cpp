#include "engine/browser_windows.h"

#include <cstdint>

namespace hw {
namespace {

// 1-based position of needle in text, 0 when absent (case-sensitive).
int Position(std::string_view text, std::string_view needle) {
    const auto at = text.find(needle);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// Replaces every occurrence in one left-to-right pass; what a removal joins is not searched
// again.
std::string RemoveAll(std::string_view text, std::string_view what) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (auto at = text.find(what); at != std::string_view::npos; at = text.find(what, from)) {
        out.append(text.substr(from, at - from));
        from = at + what.size();
    }
    out.append(text.substr(from));
    return out;
}

// Length of the handle at the start of an entry: an optional sign, then digits. A negative
// handle's own "-" belongs to the number, not to the separator.
std::size_t HandleLength(std::string_view entry) {
    std::size_t i = 0;
    if (entry.size() > 1 && entry[0] == '-' && entry[1] >= '0' && entry[1] <= '9') {
        i = 1;
    }
    while (i < entry.size() && entry[i] >= '0' && entry[i] <= '9') {
        ++i;
    }
    return i;
}

}  // namespace

std::string WindowHandleText(WindowHandle window) {
    // Handles carry 32 significant bits; entries keep them as a signed 32-bit number.
    const auto bits = static_cast<std::uint32_t>(static_cast<std::uintptr_t>(window));
    return std::to_string(static_cast<std::int32_t>(bits));
}

std::string MakeWindowEntry(WindowHandle window, std::string_view title) {
    std::string entry = WindowHandleText(window);
    entry += '-';
    entry += title;
    return entry;
}

WindowHandle EntryHandle(std::string_view entry) {
    const std::size_t length = HandleLength(entry);
    const bool negative = length > 0 && entry[0] == '-';
    std::uint32_t value = 0;
    for (std::size_t i = negative ? 1 : 0; i < length; ++i) {
        value = value * 10u + static_cast<std::uint32_t>(entry[i] - '0');
    }
    if (negative) {
        value = 0u - value;
    }
    return static_cast<WindowHandle>(static_cast<std::int32_t>(value));
}

std::string EntryHandleText(std::string_view entry) {
    return std::string(entry.substr(0, HandleLength(entry)));
}

std::string EntryTitle(std::string_view entry) {
    const std::size_t length = HandleLength(entry);
    if (length >= entry.size() || entry[length] != '-') {
        return {};
    }
    const std::string_view rest = entry.substr(length + 1);
    return std::string(rest.substr(0, rest.find('-')));
}

int BrowserTitleScore(std::string_view title) {
    return Position(title, "Microsoft Internet Explorer") + Position(title, "Netscape");
}

bool EnumBrowserWindowsProc(const IDesktop& desktop, WindowList& lstEnumTarget, WindowHandle hwnd) {
    // The cheap tests come first: most of the desktop's windows are children and stop at the
    // parent test, which, unlike the visibility of a child, needs none of its ancestors.
    if (desktop.Parent(hwnd) != 0 || !desktop.IsVisible(hwnd)) {
        return true;
    }
    const bool owned = desktop.Owner(hwnd) != 0;
    const long exStyle = desktop.ExStyle(hwnd);
    const bool taskbarStyle =
        owned ? (exStyle & kWsExAppWindow) != 0 : (exStyle & kWsExToolWindow) == 0;
    if (!taskbarStyle) {
        return true;
    }
    const std::string title = desktop.Text(hwnd, kBrowserTitleChars);
    if (BrowserTitleScore(title) > 2) {
        lstEnumTarget.push_back(MakeWindowEntry(hwnd, title));
    }
    return true;
}

bool EnumChildWindowsProc(const IDesktop& desktop, WindowList& lstEnumTarget, WindowHandle hwnd) {
    lstEnumTarget.push_back(MakeWindowEntry(hwnd, desktop.Text(hwnd, kChildTitleChars)));
    return true;
}

void ListBrowserWindows(const IDesktop& desktop, WindowList& list, WindowHandle parent) {
    WindowList& lstEnumTarget = list;
    lstEnumTarget.clear();
    desktop.EnumChildWindows(parent, [&](WindowHandle hwnd) {
        return EnumBrowserWindowsProc(desktop, lstEnumTarget, hwnd);
    });
}

void ListChildWindows(const IDesktop& desktop, WindowList& list, WindowHandle parent) {
    WindowList& lstEnumTarget = list;
    lstEnumTarget.clear();
    desktop.EnumChildWindows(parent, [&](WindowHandle hwnd) {
        return EnumChildWindowsProc(desktop, lstEnumTarget, hwnd);
    });
}

std::optional<std::string> ReadBrowserAddress(const IDesktop& desktop, WindowHandle window,
                                              WindowList& list) {
    ListChildWindows(desktop, list, window);
    for (const std::string& entry : list) {
        const WindowHandle control = EntryHandle(entry);
        if (desktop.ClassName(control, kClassNameChars).find("Edit") == std::string::npos) {
            continue;
        }
        // A browser that does not answer must not freeze the poll: its address is empty.
        std::string text = desktop.ReadControlText(control).value_or(std::string());
        text = RemoveAll(text, "http://");
        text = RemoveAll(text, "ftp://");
        return RemoveAll(text, "https://");
    }
    return std::nullopt;
}

std::string ExtractDomain(std::string_view address) {
    std::string_view host = address.substr(0, address.find('/'));
    const auto dot = host.find('.');
    if (dot != std::string_view::npos) {
        host = host.substr(dot + 1);
    }
    return std::string(host);
}

}  // namespace hw

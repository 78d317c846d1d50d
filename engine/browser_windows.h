#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "platform/desktop.h"
#include "platform/types.h"

namespace hw {

// Window entries of one listing, in the order the window system enumerated them.
using WindowList = std::vector<std::string>;

// The lists the main window owns; each holds exactly the last listing into it.
struct WindowLists {
    WindowList lstWindows;
    WindowList lstSubWindows;
    WindowList lstBossKey;
    WindowList lstPopupsView;
    WindowList lstSubPopupsView;
};

// Title buffer sizes handed to GetWindowTextA by the two enumeration callbacks.
constexpr int kBrowserTitleChars = 1023;
constexpr int kChildTitleChars = 512;
constexpr int kClassNameChars = 100;

// "<handle as signed 32-bit decimal>-<title>".
std::string MakeWindowEntry(WindowHandle window, std::string_view title);
// The handle as entries write it: signed 32-bit decimal.
std::string WindowHandleText(WindowHandle window);
// The entry's handle as the text it holds ("-5" for a handle with its top bit set).
std::string EntryHandleText(std::string_view entry);
// The entry's handle, sign-extended back to a native handle; 0 when it holds none.
WindowHandle EntryHandle(std::string_view entry);
// The piece after the handle, up to the next "-".
std::string EntryTitle(std::string_view entry);

// Sum of the 1-based positions of "Microsoft Internet Explorer" and "Netscape" in the title;
// a browser title scores more than 2.
int BrowserTitleScore(std::string_view title);

// Enumeration callbacks: each adds at most one entry to lstEnumTarget and always returns true.
bool EnumBrowserWindowsProc(const IDesktop& desktop, WindowList& lstEnumTarget, WindowHandle hwnd);
bool EnumChildWindowsProc(const IDesktop& desktop, WindowList& lstEnumTarget, WindowHandle hwnd);

// Clears the list, then lists the browser windows among every descendant of parent.
void ListBrowserWindows(const IDesktop& desktop, WindowList& list, WindowHandle parent);
// Clears the list, then lists every descendant of parent.
void ListChildWindows(const IDesktop& desktop, WindowList& list, WindowHandle parent);

// The browser address of a window, its descendants left in list; nullopt when it has no
// address control. An address control that does not answer in time gives "".
std::optional<std::string> ReadBrowserAddress(const IDesktop& desktop, WindowHandle window,
                                              WindowList& list);
std::string ExtractDomain(std::string_view address);

}  // namespace hw

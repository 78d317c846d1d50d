/*
 * Simulates the Windows desktop in memory: windows live in a map by handle, each with a parent, an
 * owner and an ordered child list, rooted at the desktop window the constructor makes. Create and
 * Destroy keep those links consistent, and the IDesktop queries walk them, answering 0, empty or
 * nullopt for an unknown handle, while Create and the setters throw std::logic_error through Get.
 * Closes, drags and control-text reads are recorded for tests.
 */
#include "platform/sim/sim_desktop.h"

#include <algorithm>
#include <stdexcept>

namespace hw {

SimDesktop::SimDesktop() {
    Window desktop;
    desktop.className = "#32769";
    windows_.emplace(kDesktop, desktop);
}

WindowHandle SimDesktop::Create(const SimWindowSpec& spec) {
    WindowHandle handle = spec.handle;
    // Picked handles step by 0x10 from 0x10020, giving 0x10020 then 0x10030; a spec handle equal
    // to a later pick makes that later Create throw.
    if (handle == 0) {
        handle = nextHandle_;
        nextHandle_ += 0x10;
    }
    if (Exists(handle)) {
        throw std::logic_error("SimDesktop: handle already in use");
    }
    const WindowHandle parent = spec.parent == 0 ? kDesktop : spec.parent;
    // An unknown parent or owner throws here, before the new window touches the tree.
    Window& parentWindow = Get(parent);
    if (spec.owner != 0) {
        Get(spec.owner);
    }
    Window window;
    window.parent = parent;
    // Only top-level windows keep an owner; a child's owner is dropped.
    window.owner = parent == kDesktop ? spec.owner : 0;
    window.visible = spec.visible;
    window.exStyle = spec.exStyle;
    window.popup = spec.popup;
    window.title = spec.title;
    window.className = spec.className;
    window.controlText = spec.controlText;
    window.placement.showCmd = spec.showCmd;
    window.placement.normal = spec.normal;
    auto& siblings = parentWindow.children;
    // The newest top-level window enumerates first, as at the top of the z-order; children keep
    // creation order.
    if (parent == kDesktop) {
        siblings.insert(siblings.begin(), handle);
    } else {
        siblings.push_back(handle);
    }
    windows_.emplace(handle, std::move(window));
    return handle;
}

WindowHandle SimDesktop::AddTopLevel(const std::string& title, long exStyle) {
    SimWindowSpec spec;
    spec.title = title;
    spec.className = "SimFrame";
    spec.exStyle = exStyle;
    return Create(spec);
}

WindowHandle SimDesktop::AddChild(WindowHandle parent, const std::string& className,
                                  const std::string& text) {
    SimWindowSpec spec;
    spec.parent = parent;
    spec.className = className;
    spec.title = text;
    return Create(spec);
}

void SimDesktop::Destroy(WindowHandle window) {
    Window* found = Find(window);
    if (found == nullptr || window == kDesktop) {
        return;
    }
    // A copy, because each recursive Destroy erases itself from this list.
    const std::vector<WindowHandle> children = found->children;
    for (WindowHandle child : children) {
        Destroy(child);
    }
    // Collected before destroying, since Destroy erases map entries and would invalidate this
    // loop's iterator.
    std::vector<WindowHandle> owned;
    for (const auto& [handle, other] : windows_) {
        if (other.owner == window) {
            owned.push_back(handle);
        }
    }
    for (WindowHandle handle : owned) {
        Destroy(handle);
    }
    auto& siblings = Get(windows_.at(window).parent).children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    windows_.erase(window);
    if (foreground_ == window) {
        foreground_ = 0;
    }
}

bool SimDesktop::Exists(WindowHandle window) const {
    return Find(window) != nullptr;
}

void SimDesktop::SetTitle(WindowHandle window, const std::string& title) {
    Get(window).title = title;
}
void SimDesktop::SetControlText(WindowHandle window, const std::string& text) {
    Get(window).controlText = text;
}
void SimDesktop::SetVisible(WindowHandle window, bool visible) {
    Get(window).visible = visible;
}
void SimDesktop::SetExStyle(WindowHandle window, long exStyle) {
    Get(window).exStyle = exStyle;
}
void SimDesktop::SetHung(WindowHandle window, bool hung) {
    Get(window).hung = hung;
}
void SimDesktop::SetIgnoresClose(WindowHandle window, bool ignores) {
    Get(window).ignoresClose = ignores;
}
void SimDesktop::SetPlacementFails(WindowHandle window, bool fails) {
    Get(window).placementFails = fails;
}
void SimDesktop::SetForeground(WindowHandle window) {
    Get(window);
    foreground_ = window;
}

void SimDesktop::BringToTop(WindowHandle window) {
    // Searches only the desktop's children. Rotate moves the window to the front and keeps the
    // rest in order: [A, B, C] with C brought up becomes [C, A, B].
    auto& siblings = Get(kDesktop).children;
    const auto at = std::find(siblings.begin(), siblings.end(), window);
    if (at != siblings.end()) {
        std::rotate(siblings.begin(), at, at + 1);
    }
}

void SimDesktop::EnumChildWindows(WindowHandle parent,
                                  const std::function<bool(WindowHandle)>& callback) const {
    // An unknown parent gives no callbacks; the parent itself is never passed.
    if (const Window* found = Find(parent)) {
        Walk(*found, callback);
    }
}

bool SimDesktop::Walk(const Window& parent,
                      const std::function<bool(WindowHandle)>& callback) const {
    // The callback may destroy windows; walk a copy of the sibling list, as Windows does.
    const std::vector<WindowHandle> children = parent.children;
    // Depth first: each window reaches the callback before its children, and a false answer ends
    // every level.
    for (WindowHandle child : children) {
        const Window* window = Find(child);
        if (window == nullptr) {
            continue;
        }
        if (!callback(child)) {
            return false;
        }
        // Looked up again: if the callback destroyed this window, its subtree is skipped.
        window = Find(child);
        if (window != nullptr && !Walk(*window, callback)) {
            return false;
        }
    }
    return true;
}

bool SimDesktop::IsVisible(WindowHandle window) const {
    // Visible only when every ancestor is visible too.
    for (const Window* w = Find(window); w != nullptr && window != kDesktop; w = Find(window)) {
        if (!w->visible) {
            return false;
        }
        window = w->parent;
    }
    return window == kDesktop;
}

WindowHandle SimDesktop::Parent(WindowHandle window) const {
    const Window* w = Find(window);
    if (w == nullptr) {
        return 0;
    }
    // A top-level window reports its owner as parent only when it is a popup.
    if (w->parent != kDesktop) {
        return w->parent;
    }
    return w->popup ? w->owner : 0;
}

WindowHandle SimDesktop::Owner(WindowHandle window) const {
    const Window* w = Find(window);
    return w == nullptr ? 0 : w->owner;
}

long SimDesktop::ExStyle(WindowHandle window) const {
    const Window* w = Find(window);
    return w == nullptr ? 0 : w->exStyle;
}

std::string SimDesktop::Truncate(const std::string& text, int maxChars) {
    // maxChars counts a terminating null, so at most maxChars - 1 characters stay: "Notepad" with
    // 4 gives "Not", and 1 or less gives empty.
    if (maxChars <= 0) {
        return {};
    }
    return text.substr(0, std::min(text.size(), static_cast<std::size_t>(maxChars - 1)));
}

std::string SimDesktop::Text(WindowHandle window, int maxChars) const {
    const Window* w = Find(window);
    return w == nullptr ? std::string() : Truncate(w->title, maxChars);
}

std::string SimDesktop::ClassName(WindowHandle window, int maxChars) const {
    const Window* w = Find(window);
    return w == nullptr ? std::string() : Truncate(w->className, maxChars);
}

WindowHandle SimDesktop::Foreground() const {
    return foreground_;
}

std::optional<std::string> SimDesktop::ReadControlText(WindowHandle control) const {
    const Window* w = Find(control);
    if (w == nullptr) {
        return std::nullopt;
    }
    // Counted before the hung check, so unanswered reads count; unknown handles do not.
    ++controlTextReads_;
    if (w->hung) {
        return std::nullopt;
    }
    // The title answers when no control text is set; the result is capped at kControlTextMaxChars
    // with no null deducted.
    return w->controlText.value_or(w->title).substr(0, kControlTextMaxChars);
}

bool SimDesktop::PostClose(WindowHandle window) {
    const Window* w = Find(window);
    if (w == nullptr || window == kDesktop) {
        return false;
    }
    // Recorded and reported as success even when the window stays open.
    closed_.push_back(window);
    if (!w->ignoresClose && !w->hung) {
        Destroy(window);
    }
    return true;
}

std::optional<WindowPlacement> SimDesktop::GetPlacement(WindowHandle window) const {
    const Window* w = Find(window);
    if (w == nullptr || window == kDesktop) {
        return std::nullopt;
    }
    return w->placement;
}

bool SimDesktop::SetPlacement(WindowHandle window, const WindowPlacement& placement) {
    Window* w = Find(window);
    // An unknown window, the desktop or one marked with SetPlacementFails is refused and left
    // untouched.
    if (w == nullptr || window == kDesktop || w->placementFails) {
        return false;
    }
    // Hiding keeps the minimized or maximized state to come back to.
    const int keptShowCmd = w->placement.showCmd;
    w->placement = placement;
    w->placement.flags &= ~kWpfAsyncWindowPlacement;  // a way of asking, not a state
    // Example: a maximized window set with kSwHide stays maximized while hidden, and a later
    // kSwShow shows it still maximized; other commands replace the stored state.
    if (placement.showCmd == kSwHide) {
        w->placement.showCmd = keptShowCmd;
        w->visible = false;
    } else {
        w->placement.showCmd = placement.showCmd == kSwShow ? keptShowCmd : placement.showCmd;
        w->visible = true;
    }
    return true;
}

bool SimDesktop::ShowAsync(WindowHandle window, int showCmd) {
    Window* w = Find(window);
    if (w == nullptr || window == kDesktop) {
        return false;
    }
    // Returns whether the window was visible before the call, for every command.
    const bool wasVisible = w->visible;
    switch (showCmd) {
        case kSwHide:
            w->visible = false;
            break;
        case kSwShow:
            w->visible = true;
            break;
        case kSwRestore:
            w->placement.showCmd = kSwShowNormal;
            w->visible = true;
            break;
        case kSwShowNormal:
        case kSwShowMinimized:
        case kSwShowMaximized:
            w->placement.showCmd = showCmd;
            w->visible = true;
            break;
        // Unknown commands only show the window and leave the stored show state unchanged.
        default:
            w->visible = true;
            break;
    }
    return wasVisible;
}

void SimDesktop::BeginDrag(WindowHandle window) {
    drags_.push_back(window);
}

SimDesktop::Window* SimDesktop::Find(WindowHandle window) {
    const auto at = windows_.find(window);
    return at == windows_.end() ? nullptr : &at->second;
}

const SimDesktop::Window* SimDesktop::Find(WindowHandle window) const {
    const auto at = windows_.find(window);
    return at == windows_.end() ? nullptr : &at->second;
}

SimDesktop::Window& SimDesktop::Get(WindowHandle window) {
    Window* w = Find(window);
    if (w == nullptr) {
        throw std::logic_error("SimDesktop: no such window");
    }
    return *w;
}

}  // namespace hw

/*
 * Implements the smaller simulated services. Each method first appends what the program asked to a
 * public log that the test reads, then answers from fields the test set beforehand. The tray keeps
 * at most one shown icon and can refuse or half-answer additions. Each browser answers or hangs by
 * its flag. The automation object hands the program references that share the test's SimBrowser
 * objects, so every call the program makes shows up in the test's own copy.
 */
#include "platform/sim/sim_services.h"

#include <algorithm>
#include <stdexcept>

namespace hw::sim {

// A key in heldElsewhere fails without being recorded. Any other registration is appended, and a
// repeated window and id become separate entries.
bool SimHotKeys::Register(WindowHandle window, int id, unsigned modifiers, unsigned virtualKey) {
    if (heldElsewhere.contains(virtualKey)) {
        return false;
    }
    registered.push_back({window, id, modifiers, virtualKey});
    return true;
}

// The id is logged even when nothing matches. The result is true only when at least one (window,
// id) entry was removed, so a second Unregister of the same pair returns false.
bool SimHotKeys::Unregister(WindowHandle window, int id) {
    unregistered.push_back(id);
    const auto before = registered.size();
    std::erase_if(registered, [&](const Key& k) { return k.window == window && k.id == id; });
    return registered.size() != before;
}

// Every call is logged before it is judged, refused ones included. An addition checks three things
// in order: first refuseAdds, then whether an icon is already shown, then unansweredAdds. For
// example, with refuseAdds 1 and unansweredAdds 1, the first add fails and shows nothing, the
// second shows the icon but returns false, and the third fails because an icon is shown.
bool SimTray::Notify(unsigned operation, const TrayRecord& record) {
    calls.emplace_back(operation, record);
    switch (operation) {
        case kNimAdd:
            if (refuseAdds > 0) {
                --refuseAdds;
                return false;
            }
            if (shown) {
                return false;
            }
            shown = record;
            if (unansweredAdds > 0) {
                --unansweredAdds;
                return false;
            }
            return true;
        case kNimModify:
            if (!shown) {
                return false;
            }
            // Only the fields that the record's flags name are merged into the shown icon. The
            // rest of it stays as it was.
            if (record.flags & kNifIcon) {
                shown->icon = record.icon;
            }
            if (record.flags & kNifTip) {
                shown->tip = record.tip;
            }
            return true;
        case kNimDelete: {
            const bool had = shown.has_value();
            shown.reset();
            return had;
        }
        // Operations other than add, modify and delete are logged but always fail.
        default:
            return false;
    }
}

void SimSound::Beep(unsigned frequency, unsigned milliseconds) {
    played.push_back("beep " + std::to_string(frequency) + " " + std::to_string(milliseconds));
}

bool SimSound::PlayWave(const std::string& path, unsigned flags) {
    played.push_back("wave " + path + " " + std::to_string(flags));
    return true;
}

// Every public browser call passes through here. The hook runs before the hung check, so it sees
// calls to a hung browser too. Unanswered then reports only the latest call.
bool SimBrowser::Answers(Call call) {
    calls.push_back(call);
    if (whileCalled) {
        whileCalled(call);
    }
    unanswered_ = hung;
    return !hung;
}

// An unanswered call gives nullopt whatever is stored. An answered one returns the stored
// optional, which may itself be empty.
std::optional<WindowHandle> SimBrowser::Window() {
    return Answers(Call::Window) ? window : std::nullopt;
}

std::optional<std::string> SimBrowser::LocationUrl() {
    return Answers(Call::LocationUrl) ? url : std::nullopt;
}

std::optional<std::string> SimBrowser::LocationName() {
    return Answers(Call::LocationName) ? name : std::nullopt;
}

std::optional<std::string> SimBrowser::BodyHtml() {
    return Answers(Call::BodyHtml) ? html : std::nullopt;
}

// A hung browser stays open. Only an answered Quit marks it quit, and after that OpenBrowsers no
// longer lists it.
bool SimBrowser::Quit() {
    if (!Answers(Call::Quit)) {
        return false;
    }
    quit = true;
    return true;
}

namespace {
// Hands out the shared browser while the test keeps its own reference to inspect.
class BrowserRef : public IBrowser {
  public:
    explicit BrowserRef(std::shared_ptr<SimBrowser> browser) : browser_(std::move(browser)) {}
    // Forwarding Id gives the program the same identity as the test's SimBrowser, which is its
    // address.
    BrowserId Id() const override { return browser_->Id(); }
    std::optional<WindowHandle> Window() override { return browser_->Window(); }
    std::optional<std::string> LocationUrl() override { return browser_->LocationUrl(); }
    std::optional<std::string> LocationName() override { return browser_->LocationName(); }
    std::optional<std::string> BodyHtml() override { return browser_->BodyHtml(); }
    bool Quit() override { return browser_->Quit(); }
    bool Unanswered() const override { return browser_->Unanswered(); }

  private:
    std::shared_ptr<SimBrowser> browser_;
};
}  // namespace

// The hook runs before the listing, so it can add or quit browsers that this very listing then
// reflects.
std::vector<std::unique_ptr<IBrowser>> SimBrowserAutomation::OpenBrowsers() {
    if (whileListing) {
        whileListing();
    }
    std::vector<std::unique_ptr<IBrowser>> open;
    for (const auto& browser : browsers) {
        if (!browser->quit) {
            open.push_back(std::make_unique<BrowserRef>(browser));
        }
    }
    return open;
}

// A service missing from status reports 0.
int SimServices::Status(const std::string& serviceName) {
    auto it = status.find(serviceName);
    return it == status.end() ? 0 : it->second;
}

bool SimServices::RunHidden(const std::string& program, const std::string& arguments) {
    commands.push_back(program + " " + arguments);
    return true;
}

std::string SimSettingsStore::Get(const std::string& app, const std::string& section,
                                  const std::string& key, const std::string& fallback) const {
    auto it = values.find({app, section, key});
    return it == values.end() ? fallback : it->second;
}

// Refusal is checked by "section/key" whatever the app. A refused save changes neither values nor
// saveOrder. Saving a key again overwrites the value and appends its name again.
bool SimSettingsStore::Save(const std::string& app, const std::string& section,
                            const std::string& key, const std::string& value) {
    std::string name = section + "/" + key;
    if (refused.contains(name)) {
        return false;
    }
    values[{app, section, key}] = value;
    saveOrder.push_back(std::move(name));
    return true;
}

bool SimRegistry::SetRunValue(const std::string& name, const std::string& value) {
    run[name] = value;
    return true;
}

bool SimRegistry::DeleteRunValue(const std::string& name) {
    return run.erase(name) > 0;
}

// Names come out in the map's ascending order, and names with empty data are skipped.
// DeleteTypedUrl still erases such an unlisted name.
std::vector<std::string> SimRegistry::TypedUrlNames() const {
    std::vector<std::string> names;
    for (const auto& [name, url] : typedUrls) {
        if (!url.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

bool SimRegistry::DeleteTypedUrl(const std::string& name) {
    return typedUrls.erase(name) > 0;
}

long SimShell::Open(const std::string& fileOrUrl) {
    opened.push_back(fileOrUrl);
    return openResult;
}

// The call is logged before any failure is thrown. Files in openable return 42; any other file
// returns 2.
long SimShell::OpenInFolder(const std::string& file, const std::string& directory) {
    openedInFolder.emplace_back(file, directory);
    if (failure) {
        throw std::runtime_error(*failure);
    }
    return openable.contains(file) ? 42 : 2;
}

// When the history is unreachable, the call fails and historyCleared stays unchanged.
bool SimUrlCache::ClearHistory() {
    if (!historyReachable) {
        return false;
    }
    ++historyCleared;
    return true;
}

// A locked url is refused before any search. Otherwise every entry with that source url is
// removed, and the result is false when none matched.
bool SimUrlCache::Delete(const std::string& sourceUrl) {
    if (locked.contains(sourceUrl)) {
        return false;
    }
    const auto before = entries.size();
    std::erase_if(entries, [&](const UrlCacheEntry& e) { return e.sourceUrl == sourceUrl; });
    return entries.size() != before;
}

void SimMessageBox::Show(const std::string& text, const std::string& caption) {
    shown.emplace_back(text, caption);
}

}  // namespace hw::sim

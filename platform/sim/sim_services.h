#pragma once
// In-memory stand-ins for the smaller platform services; each records what the program asked of it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/hotkeys.h"
#include "platform/lcg_random.h"
#include "platform/msgbox.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/shellops.h"
#include "platform/sound.h"
#include "platform/sysinfo.h"
#include "platform/tray.h"
#include "platform/urlcache.h"

namespace hw::sim {

class SimHotKeys : public IHotKeys {
  public:
    struct Key {
        WindowHandle window;
        int id;
        unsigned modifiers;
        unsigned virtualKey;
    };
    bool Register(WindowHandle window, int id, unsigned modifiers, unsigned virtualKey) override;
    bool Unregister(WindowHandle window, int id) override;
    // Key combinations another program holds: registering them fails.
    std::set<unsigned> heldElsewhere;
    std::vector<Key> registered;
    std::vector<int> unregistered;
};

class SimTray : public ITray {
  public:
    bool Notify(unsigned operation, const TrayRecord& record) override;
    unsigned TaskbarCreatedMessage() const override { return taskbarCreated; }
    // A registered message lies in 0xC000..0xFFFF.
    unsigned taskbarCreated = 0xC123;
    // The taskbar is re-created: every icon is gone until added again.
    void RecreateTaskbar() { shown.reset(); }
    // Additions the taskbar refuses before it takes one, as at logon before it is ready.
    int refuseAdds = 0;
    // Additions that place the icon but report failure, as a busy taskbar's time-out does.
    int unansweredAdds = 0;
    std::vector<std::pair<unsigned, TrayRecord>> calls;
    // The icon as the tray shows it now, if any.
    std::optional<TrayRecord> shown;
};

class SimSound : public ISound {
  public:
    void Beep(unsigned frequency, unsigned milliseconds) override;
    bool PlayWave(const std::string& path, unsigned flags) override;
    std::vector<std::string> played;  // "beep 800 200" or "wave <path> <flags>"
};

class SimBrowser : public IBrowser {
  public:
    enum class Call { Window, LocationUrl, LocationName, BodyHtml, Quit };
    std::optional<WindowHandle> window;
    std::optional<std::string> url;
    std::optional<std::string> name;
    std::optional<std::string> html;
    bool quit = false;
    // A hung browser: every call waits until the call limit cancels it, and fails.
    bool hung = false;
    // Every call made, answered or not, in order.
    std::vector<Call> calls;
    // Runs inside each call, as COM's wait loop runs the caller's messages during one.
    std::function<void(Call)> whileCalled;
    BrowserId Id() const override { return reinterpret_cast<BrowserId>(this); }
    std::optional<WindowHandle> Window() override;
    std::optional<std::string> LocationUrl() override;
    std::optional<std::string> LocationName() override;
    std::optional<std::string> BodyHtml() override;
    bool Quit() override;
    bool Unanswered() const override { return unanswered_; }

  private:
    // Makes the call; true when the browser answers it.
    bool Answers(Call call);
    bool unanswered_ = false;
};

class SimBrowserAutomation : public IBrowserAutomation {
  public:
    std::vector<std::unique_ptr<IBrowser>> OpenBrowsers() override;
    // The browsers the collection offers; quit ones drop out.
    std::vector<std::shared_ptr<SimBrowser>> browsers;
    // Runs inside each listing, as COM's wait loop runs the caller's messages during a call.
    std::function<void()> whileListing;
};

class SimServices : public IServices {
  public:
    int Status(const std::string& serviceName) override;
    bool RunHidden(const std::string& program, const std::string& arguments) override;
    std::map<std::string, int> status;
    std::vector<std::string> commands;  // "program arguments"
};

class SimSettingsStore : public ISettingsStore {
  public:
    std::string Get(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& fallback) const override;
    bool Save(const std::string& app, const std::string& section, const std::string& key,
              const std::string& value) override;
    std::map<std::tuple<std::string, std::string, std::string>, std::string> values;
    std::vector<std::string> saveOrder;  // "section/key", of the values stored
    std::set<std::string> refused;       // "section/key" the store will not write
};

class SimRegistry : public IRegistry {
  public:
    bool SetRunValue(const std::string& name, const std::string& value) override;
    bool DeleteRunValue(const std::string& name) override;
    std::vector<std::string> TypedUrlNames() const override;
    bool DeleteTypedUrl(const std::string& name) override;
    std::map<std::string, std::string> run;
    // Name to data; a value with empty data is not listed, as the system reports it.
    std::map<std::string, std::string> typedUrls;
};

class SimShell : public IShell {
  public:
    long Open(const std::string& fileOrUrl) override;
    // Succeeds for the files listed in openable, by full path; else "file not found" (2).
    long OpenInFolder(const std::string& file, const std::string& directory) override;
    void ClearRecentDocuments() override { ++recentCleared; }
    long openResult = 42;
    std::vector<std::string> opened;
    std::vector<std::pair<std::string, std::string>> openedInFolder;  // file, directory
    std::set<std::string> openable;
    // Thrown by OpenInFolder when set, as a failing shell call would.
    std::optional<std::string> failure;
    int recentCleared = 0;
};

class SimUrlCache : public IUrlCache {
  public:
    std::vector<UrlCacheEntry> Entries() override { return entries; }
    bool Delete(const std::string& sourceUrl) override;
    bool ClearHistory() override;
    std::vector<UrlCacheEntry> entries;
    // Entries the system refuses to delete.
    std::set<std::string> locked;
    bool historyReachable = true;
    int historyCleared = 0;
};

class SimSystemInfo : public ISystemInfo {
  public:
    std::string ProgramFolder() const override { return programFolder; }
    std::string ProgramFileName() const override { return fileName; }
    std::string ApplicationTitle() const override { return title; }
    VersionNumbers Version() const override { return version; }
    std::string SystemDirectory() const override { return systemDirectory; }
    std::string LocalAppDataFolder() const override { return localAppData; }
    std::string programFolder = "C:\\Hushwing";
    std::string fileName = "Hushwing";
    std::string title = "Hushwing";
    VersionNumbers version{1, 0, 0};
    std::string systemDirectory = "C:\\WINDOWS\\system32";
    std::string localAppData = "C:\\Users\\user\\AppData\\Local";
};

class SimClock : public IClock {
  public:
    std::string NowGeneralDate() const override { return now; }
    double SecondsSinceMidnight() const override { return seconds; }
    std::int64_t SteadyMs() const override { return steady(); }
    std::string now = "12/12/2026 6:13:54 PM";
    double seconds = 66834.0;
    // SimPlatform makes it follow the simulated user interface's clock.
    std::function<std::int64_t()> steady = [] { return std::int64_t{0}; };
};

// The program's own generator, the same one the Win32 build uses.
class SimRandom : public LcgRandom {};

class SimMessageBox : public IStandardMessageBox {
  public:
    void Show(const std::string& text, const std::string& caption) override;
    std::vector<std::pair<std::string, std::string>> shown;
};

}  // namespace hw::sim

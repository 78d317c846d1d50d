// Exercises each of the smaller Win32 platform services once against the real system and checks
// what comes back. One line per check ("ok NAME: detail", "FAIL NAME: detail", "info NAME:
// detail" for what the system decides alone); exit status 0 when every check passed, 1 otherwise.
// Everything it writes (registry values, a cache entry, a file) is its own and removed again.
// usage: svcprobe [--net SERVICE]   (SERVICE: a stopped service it may start and stop again)
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <mmsystem.h>
#include <wininet.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/win32/win32_browser.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_hotkeys.h"
#include "platform/win32/win32_random.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_services.h"
#include "platform/win32/win32_settings.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_sound.h"
#include "platform/win32/win32_sysinfo.h"
#include "platform/win32/win32_tray.h"
#include "platform/win32/win32_urlcache.h"

namespace {

constexpr const char* kProbeApp = "HushwingSvcProbe";
constexpr const char* kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kTypedUrlsKey = "Software\\Microsoft\\Internet Explorer\\TypedURLs";

// Running totals shared by every probe: Check adds to both, and main turns `failures` into the
// exit status (0 only when it stays 0).
int failures = 0;
int checks = 0;

// Every pass/fail result goes through here so the summary count and the exit status agree;
// informational lines use Info and are not counted.
void Check(bool passed, const std::string& name, const std::string& detail) {
    ++checks;
    if (!passed) {
        ++failures;
    }
    std::printf("%s %s: %s\n", passed ? "ok" : "FAIL", name.c_str(), detail.c_str());
}

void Info(const std::string& name, const std::string& detail) {
    std::printf("info %s: %s\n", name.c_str(), detail.c_str());
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Renders a list as "[a,b,c]", and an empty list as "[]", so an empty listing still shows clearly
// in a check's detail.
std::string Join(const std::vector<std::string>& items) {
    std::string joined;
    for (const auto& item : items) {
        joined += (joined.empty() ? "" : ",") + item;
    }
    return "[" + joined + "]";
}

struct RawValue {
    bool exists = false;
    DWORD type = 0;
    DWORD size = 0;
    std::string data;
};

// Reads a value straight from the registry, bypassing the wrappers under test, so checks can see
// the stored type and byte count. A missing key, a missing value or a value over 1024 bytes all
// leave `exists` false.
RawValue ReadRaw(const char* keyPath, const std::string& name) {
    RawValue value;
    hw::ScopedRegKey key;
    if (!key.Open(HKEY_CURRENT_USER, keyPath, KEY_QUERY_VALUE)) {
        return value;
    }
    char buffer[1024] = {};
    DWORD size = sizeof(buffer);
    if (RegQueryValueExA(key.Get(), name.c_str(), nullptr, &value.type,
                         reinterpret_cast<BYTE*>(buffer), &size) == ERROR_SUCCESS) {
        value.exists = true;
        value.size = size;
        // The byte count from the query is kept whole, so for REG_SZ the stored terminator is part
        // of `data`; that is why the Run check compares against data + '\0'.
        value.data.assign(buffer, size);
    }
    return value;
}

// Writes, overwrites and reads settings through the store, then checks the raw registry form and
// removes the probe's key.
void ProbeSettings() {
    hw::Win32SettingsStore settings;
    // Read before any Save, so the section does not exist yet and only the fallback can come back.
    const std::string missing =
        settings.Get(kProbeApp, "General", "FirstTime", "fallback-before-any-save");
    Check(missing == "fallback-before-any-save", "settings.missing-section", missing);

    settings.Save(kProbeApp, "General", "NotifyWave", "True");
    settings.Save(kProbeApp, "General", "Spaced Key", "a value with spaces");
    settings.Save(kProbeApp, "Privacy", "ClearCache", "");
    settings.Save(kProbeApp, "General", "NotifyWave", "false");  // replaces the first
    const std::string wave = settings.Get(kProbeApp, "General", "NotifyWave", "x");
    const std::string spaced = settings.Get(kProbeApp, "General", "Spaced Key", "x");
    const std::string empty = settings.Get(kProbeApp, "Privacy", "ClearCache", "x");
    const std::string absent = settings.Get(kProbeApp, "General", "NoSuchKey", "dflt");
    Check(wave == "false" && spaced == "a value with spaces" && empty.empty() && absent == "dflt",
          "settings.round-trip",
          Quoted(wave) + " " + Quoted(spaced) + " " + Quoted(empty) + " " + Quoted(absent));

    const std::string sectionPath = std::string("Software\\") + kProbeApp + "\\General";
    // Read from the registry directly rather than through the store, because the check is about
    // how the value is stored.
    const RawValue raw = ReadRaw(sectionPath.c_str(), "NotifyWave");
    // "false" is 5 characters, so a REG_SZ with its terminator is 6 bytes; any other size means
    // the store wrote a different encoding.
    Check(raw.exists && raw.type == REG_SZ && raw.size == 6, "settings.stored-as-reg-sz",
          "HKCU\\" + sectionPath + " NotifyWave type " + std::to_string(raw.type) + " size " +
              std::to_string(raw.size));

    // A value of another type, as a user's own edit could leave, reads as the fallback.
    hw::ScopedRegKey key;
    if (key.Open(HKEY_CURRENT_USER, sectionPath, KEY_SET_VALUE)) {
        const DWORD number = 1;
        RegSetValueExA(key.Get(), "Show Tips at Startup", 0, REG_DWORD,
                       reinterpret_cast<const BYTE*>(&number), sizeof(number));
    }
    // The write handle is released before the store reads the same value back through its own
    // access.
    key.Reset();
    const std::string dword = settings.Get(kProbeApp, "General", "Show Tips at Startup", "1");
    Check(dword == "1", "settings.not-a-string", Quoted(dword));

    // The pair of deletes clears the probe's whole key, so nothing the store created is left
    // behind.
    const std::string appPath = std::string("Software\\") + kProbeApp;
    RegDeleteTreeA(HKEY_CURRENT_USER, appPath.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, appPath.c_str());
}

// Sets and deletes the probe's entry in the Run key. A second delete is expected to report
// failure, so DeleteRunValue must tell "removed" apart from "was not there".
void ProbeRunValue() {
    hw::Win32Registry registry;
    const std::string name = kProbeApp;
    const std::string data = "\"C:\\Program Files\\Hushwing\\Hushwing.exe\"";
    const bool set = registry.SetRunValue(name, data);
    const RawValue raw = ReadRaw(kRunKey, name);
    // The quoted path has data.size() characters, so a correct REG_SZ write stores data.size() + 1
    // bytes, including the terminator.
    Check(set && raw.exists && raw.type == REG_SZ && raw.size == data.size() + 1 &&
              raw.data == data + '\0',
          "registry.run-set",
          "set " + std::to_string(set) + ", type " + std::to_string(raw.type) + ", size " +
              std::to_string(raw.size) + " for " + std::to_string(data.size()) + " characters");
    const bool deleted = registry.DeleteRunValue(name);
    const bool gone = !ReadRaw(kRunKey, name).exists;
    const bool again = registry.DeleteRunValue(name);
    Check(deleted && gone && !again, "registry.run-delete",
          "deleted " + std::to_string(deleted) + ", gone " + std::to_string(gone) +
              ", second delete " + std::to_string(again));
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Works beside whatever addresses the user typed: only the probe's own values are touched.
void ProbeTypedUrls() {
    hw::Win32Registry registry;
    {
        hw::ScopedRegKey key;
        if (!key.Create(HKEY_CURRENT_USER, kTypedUrlsKey, KEY_SET_VALUE)) {
            Check(false, "registry.typed-urls", "cannot create the key for the probe");
            return;
        }
        hw::WriteStringValue(key.Get(), "svcprobe1", "http://one.example/");
        hw::WriteStringValue(key.Get(), "svcprobe2", "http://two.example/");
        // A REG_SZ value with zero bytes; the name listing is expected to leave it out, while the
        // two values with text must appear.
        RegSetValueExA(key.Get(), "svcprobe3", 0, REG_SZ, nullptr, 0);  // holds no data
    }
    const auto before = registry.TypedUrlNames();
    Check(Contains(before, "svcprobe1") && Contains(before, "svcprobe2") &&
              !Contains(before, "svcprobe3"),
          "registry.typed-url-names", Join(before));

    // The && means the second address is deleted only when the first delete succeeded.
    const bool deleted =
        registry.DeleteTypedUrl("svcprobe1") && registry.DeleteTypedUrl("svcprobe2");
    const auto after = registry.TypedUrlNames();
    const bool again = registry.DeleteTypedUrl("svcprobe1");
    Check(deleted && !Contains(after, "svcprobe1") && !Contains(after, "svcprobe2") && !again,
          "registry.typed-url-delete",
          "deleted " + std::to_string(deleted) + ", left " + Join(after) + ", second delete " +
              std::to_string(again));
    // svcprobe3 is never listed, so it is removed directly here rather than through
    // DeleteTypedUrl.
    hw::ScopedRegKey key;
    if (key.Open(HKEY_CURRENT_USER, kTypedUrlsKey, KEY_SET_VALUE)) {
        RegDeleteValueA(key.Get(), "svcprobe3");
    }
}

LRESULT CALLBACK ProbeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// The window is never shown; it only supplies a handle that the tray icon and the hot keys can be
// tied to. The result of RegisterClassA is not checked, and a failure appears as a null window.
HWND CreateHiddenWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ProbeWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "HushwingSvcProbeWindow";
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, windowClass.lpszClassName, "svcprobe", WS_OVERLAPPEDWINDOW, 0, 0, 100,
                           100, nullptr, nullptr, windowClass.hInstance, nullptr);
}

void ProbeTray(HWND window) {
    hw::Win32Tray tray;
    hw::TrayRecord record;
    record.window = reinterpret_cast<hw::WindowHandle>(window);
    record.id = 1;
    record.flags = hw::kNifMessage | hw::kNifIcon | hw::kNifTip;
    record.callbackMessage = 0x578;
    record.icon = reinterpret_cast<hw::IconHandle>(LoadIconA(nullptr, IDI_APPLICATION));
    record.tip = "Nixaway (Enabled)";
    // Add, modify, delete and a second delete run in that order; the second delete must fail
    // because the icon is already gone.
    const bool added = tray.Notify(hw::kNimAdd, record);
    record.flags = hw::kNifIcon | hw::kNifTip;
    record.tip = std::string(80, 'x');  // longer than the field
    const bool modified = tray.Notify(hw::kNimModify, record);
    // A fresh record carrying only the window and id, which is all a delete needs to name the
    // icon.
    hw::TrayRecord removal;
    removal.window = record.window;
    removal.id = 1;
    const bool deleted = tray.Notify(hw::kNimDelete, removal);
    const bool deletedAgain = tray.Notify(hw::kNimDelete, removal);
    const unsigned taskbarCreated = tray.TaskbarCreatedMessage();
    // A registered window message.
    Check(taskbarCreated >= 0xC000 && taskbarCreated <= 0xFFFF, "tray.taskbar-created-message",
          std::to_string(taskbarCreated));
    Check(added && modified && deleted && !deletedAgain, "tray.add-modify-delete",
          "add " + std::to_string(added) + ", modify " + std::to_string(modified) + ", delete " +
              std::to_string(deleted) + ", delete again " + std::to_string(deletedAgain));
}

void ProbeHotKeys(HWND window) {
    hw::Win32HotKeys hotKeys;
    const auto handle = reinterpret_cast<hw::WindowHandle>(window);
    // An unusual combination, so that a Hushwing running beside the probe is not disturbed.
    constexpr unsigned kModifiers = MOD_CONTROL | MOD_ALT | MOD_SHIFT;
    // The same key combination is registered under a second id, which is expected to fail because
    // the combination is already taken.
    const bool first = hotKeys.Register(handle, 1, kModifiers, VK_F9);
    const bool second = hotKeys.Register(handle, 2, kModifiers, VK_F9);
    // Read immediately after the failing Register so that the two Unregister calls cannot
    // overwrite the error code.
    const DWORD error = GetLastError();
    const bool released = hotKeys.Unregister(handle, 1);
    // Id 1 has already been released, so this call must report failure.
    const bool releasedAgain = hotKeys.Unregister(handle, 1);
    Check(first && !second && released && !releasedAgain, "hotkeys.register-twice",
          "first " + std::to_string(first) + ", second " + std::to_string(second) + " (error " +
              std::to_string(error) + "), unregister " + std::to_string(released) + ", again " +
              std::to_string(releasedAgain));
}

// Polls every 50 ms. With 10000 ms it checks up to 200 times and returns as soon as the file
// exists; only sleep time is counted toward the limit.
bool WaitForFile(const std::string& path, DWORD milliseconds) {
    for (DWORD waited = 0; waited < milliseconds; waited += 50) {
        if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
            return true;
        }
        Sleep(50);
    }
    return false;
}

void ProbeServices(const std::string& systemDirectory, const std::string& scratchFolder) {
    hw::Win32Services services;
    // The checks expect Status to return 0 both for a name that does not exist and for an empty
    // name.
    const int missing = services.Status("HushwingNoSuchService");
    Check(missing == 0, "services.status-missing", std::to_string(missing));
    const int empty = services.Status("");
    Check(empty == 0, "services.status-empty-name", std::to_string(empty));
    Info("services.status-Messenger", std::to_string(services.Status("Messenger")));

    const std::string marker = scratchFolder + "\\svcprobe ran.txt";
    // Any marker left by an earlier run is removed first; otherwise the wait below could succeed
    // without the new process having run.
    DeleteFileA(marker.c_str());
    const std::string cmd = systemDirectory + "\\cmd.exe";
    const bool started = services.RunHidden(cmd, "/c echo ran> \"" + marker + "\"");
    // RunHidden returns once the process has been started, so the marker written by cmd's
    // redirection is waited for instead of being checked at once.
    const bool ran = started && WaitForFile(marker, 10000);
    Check(ran, "services.run-hidden", "started " + std::to_string(started) + ", wrote " + marker);
    DeleteFileA(marker.c_str());

    // A relative program name, a quote inside the path and a program that does not exist must all
    // be refused.
    const bool relative = services.RunHidden("cmd.exe", "/c exit");
    const bool quote = services.RunHidden(systemDirectory + "\\cmd.exe\" \"x", "/c exit");
    const bool absent = services.RunHidden(systemDirectory + "\\no-such-program.exe", "");
    Check(!relative && !quote && !absent, "services.run-hidden-refuses",
          "relative " + std::to_string(relative) + ", quote in path " + std::to_string(quote) +
              ", missing program " + std::to_string(absent));
}

// Like the program's poll, runs "net VERB SERVICE" while the service shows the state it should
// leave, until it reports the state wanted. A young Wine prefix may hold the service database
// locked for a while, and commands sent close together then queue up and make the state flap,
// so a command is repeated only every 15 s. The states seen on the way are printed.
bool DriveService(hw::Win32Services& services, const std::string& net, const std::string& service,
                  const std::string& verb, int from, int wanted) {
    std::string seen;
    int last = -1;
    int commands = 0;
    int lastCommandAt = -1;
    bool result = false;
    // Up to 450 polls, 100 ms apart, over 45 s. Because of the 15 s gap, at most three commands
    // are sent.
    for (int waited = 0; waited < 45000; waited += 100) {
        const int status = services.Status(service);
        // Only changes are logged, e.g. " 1@0ms 2@300ms 4@1200ms" as status@elapsed time.
        if (status != last) {
            // Appended piece by piece: one long concatenation trips a false -Wrestrict in g++ 12.
            seen += ' ';
            seen += std::to_string(status);
            seen += '@';
            seen += std::to_string(waited);
            seen += "ms";
            last = status;
        }
        if (status == wanted) {
            result = true;
            break;
        }
        // A command goes out only while the service is still in the state it should leave. In
        // between states never trigger a command, and neither does a command less than 15 s old.
        if (status == from && (lastCommandAt < 0 || waited - lastCommandAt >= 15000)) {
            // If the command cannot be started, the loop stops at once and the result stays false.
            if (!services.RunHidden(net, verb + " " + service)) {
                break;
            }
            ++commands;
            lastCommandAt = waited;
        }
        Sleep(100);
    }
    Info("services.net-" + verb + "-states", seen + ", " + std::to_string(commands) + " commands");
    return result;
}

// The Messenger control's own commands, against a stand-in service that starts and stops.
void ProbeNetCommand(const std::string& systemDirectory, const std::string& service) {
    hw::Win32Services services;
    const std::string net = systemDirectory + "\\net.exe";
    // The service named on the command line must be stopped when the probe begins (status 1).
    // Starting waits for status 4 and stopping waits for status 1 again.
    const int before = services.Status(service);
    Check(before == 1, "services.status-stopped", service + " " + std::to_string(before));
    const bool running = DriveService(services, net, service, "start", 1, 4);
    Check(running, "services.net-start", service + " " + std::to_string(services.Status(service)));
    // Run only after the start attempt, whatever its result, so the service is asked to stop even
    // if it was not seen running.
    const bool stopped = DriveService(services, net, service, "stop", 4, 1);
    Check(stopped, "services.net-stop", service + " " + std::to_string(services.Status(service)));
}

void ProbeClock() {
    hw::Win32Clock clock;
    const std::string now = clock.NowGeneralDate();
    const double seconds = clock.SecondsSinceMidnight();
    const auto space = now.find(' ');
    // Checks only the shape: a space, a '/' before it and a ':' after it. A missing '/' gives
    // npos, which is never below the space's position, so the check fails.
    const bool shape = space != std::string::npos && now.find('/') < space &&
                       now.find(':', space) != std::string::npos;
    Check(shape, "clock.general-date", Quoted(now));
    // Seconds since midnight must lie in [0, 86400), one day's worth.
    Check(seconds >= 0.0 && seconds < 86400.0, "clock.seconds", std::to_string(seconds));
}

void ProbeSystemInfo(const hw::Win32SystemInfo& system) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string expected = system.ProgramFolder() + "\\" + system.ProgramFileName() + ".exe";
    // The comparison ignores case because the module path the system reports may use different
    // letter case than the assembled path.
    Check(lstrcmpiA(expected.c_str(), path) == 0 && system.ProgramFileName() == "svcprobe" &&
              system.ProgramFolder().back() != '\\',
          "sysinfo.program",
          Quoted(system.ProgramFolder()) + " " + Quoted(system.ProgramFileName()));
    Check(system.ApplicationTitle() == "Hushwing", "sysinfo.title", system.ApplicationTitle());
    const auto version = system.Version();
    // The probe carries no version resource.
    Check(version.major == 0 && version.minor == 0 && version.revision == 0, "sysinfo.version",
          std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
              std::to_string(version.revision));
    const std::string systemDirectory = system.SystemDirectory();
    const DWORD attributes = GetFileAttributesA(systemDirectory.c_str());
    Check(!systemDirectory.empty() && attributes != INVALID_FILE_ATTRIBUTES &&
              (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
          "sysinfo.system-directory", Quoted(systemDirectory));
}

// Creates a real cache entry: reserves a cache file for the URL, writes a 13-byte page into it,
// then commits it with zero expiry and modification times. Any step that fails makes it return
// false.
bool AddCacheEntry(const std::string& url) {
    char file[MAX_PATH] = {};
    if (!CreateUrlCacheEntryA(url.c_str(), 0, "htm", file, 0)) {
        return false;
    }
    const HANDLE handle =
        CreateFileA(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    WriteFile(handle, "<html></html>", 13, &written, nullptr);
    CloseHandle(handle);
    FILETIME none{};
    return CommitUrlCacheEntryA(url.c_str(), file, none, none, NORMAL_CACHE_ENTRY, nullptr, 0,
                                nullptr, nullptr) != FALSE;
}

// The pointer points into `entries` and is valid only while that vector is alive and unchanged.
const hw::UrlCacheEntry* FindEntry(const std::vector<hw::UrlCacheEntry>& entries,
                                   const std::string& url) {
    for (const auto& entry : entries) {
        if (entry.sourceUrl == url) {
            return &entry;
        }
    }
    return nullptr;
}

void ProbeUrlCache() {
    hw::Win32UrlCache cache;
    const std::string shortUrl = "http://svcprobe.example/page.htm";
    // Longer than the first buffer, so that the listing must grow it.
    const std::string longUrl = "http://svcprobe.example/long?" + std::string(6000, 'q');
    const bool seeded = AddCacheEntry(shortUrl) && AddCacheEntry(longUrl);
    const auto entries = cache.Entries();
    const auto* shortEntry = FindEntry(entries, shortUrl);
    const auto* longEntry = FindEntry(entries, longUrl);
    Check(seeded && shortEntry != nullptr && longEntry != nullptr &&
              (shortEntry->entryType & NORMAL_CACHE_ENTRY) != 0,
          "urlcache.list",
          std::to_string(entries.size()) + " entries, seeded " + std::to_string(seeded) +
              ", short " + std::to_string(shortEntry != nullptr) + ", long " +
              std::to_string(longEntry != nullptr));
    for (const auto& entry : entries) {
        // Only the first 80 characters of each URL are printed, which keeps the long entry to one
        // readable line.
        std::printf("  entry type 0x%lx %.80s\n", entry.entryType, entry.sourceUrl.c_str());
    }
    // The && means the long URL is deleted only when deleting the short one succeeded.
    const bool deleted = cache.Delete(shortUrl) && cache.Delete(longUrl);
    const auto after = cache.Entries();
    // Deleting an entry that is already gone must report failure.
    const bool again = cache.Delete(shortUrl);
    Check(deleted && FindEntry(after, shortUrl) == nullptr &&
              FindEntry(after, longUrl) == nullptr && !again,
          "urlcache.delete",
          "deleted " + std::to_string(deleted) + ", " + std::to_string(after.size()) +
              " left, second delete " + std::to_string(again));
}

void ProbeBrowsers() {
    // COM is set up before any browser automation is created and lasts for the rest of this
    // function.
    hw::ComInit com;
    Check(com.Ok(), "browser.com-init", std::to_string(com.Ok()));
    hw::Win32BrowserAutomation automation;
    const auto browsers = automation.OpenBrowsers();
    // Wine's shell window collection cannot be counted: it reads as no browsers at all.
    Info("browser.count", std::to_string(browsers.size()));
    for (const auto& browser : browsers) {
        Info("browser", std::to_string(browser->Window().value_or(0)) + " " +
                            browser->LocationUrl().value_or("(no url)"));
    }
}

void ProbeShellAndSound(const std::string& scratchFolder) {
    hw::Win32Shell shell;
    // Opening a missing file must fail. Shell open calls report failure with values up to 32, so
    // the check accepts 0 to 32.
    const long missing = shell.Open(scratchFolder + "\\no-such-help.chm");
    Check(missing >= 0 && missing <= 32, "shell.open-missing", std::to_string(missing));
    shell.ClearRecentDocuments();

    hw::Win32Sound sound;
    sound.Beep(800, 200);
    // The file does not exist, so the result is only reported; whether playback reports failure is
    // left to the system.
    const bool wave = sound.PlayWave(scratchFolder + "\\no-such.wav",
                                     SND_ASYNC | SND_NOSTOP | SND_NOWAIT | SND_FILENAME);
    Info("sound.play-missing-wave", std::to_string(wave));
}

// Two generators seeded with the same value must give the same first number, and it must lie in
// [0, 1).
void ProbeRandom() {
    hw::Win32Random first;
    hw::Win32Random second;
    first.Seed(66834.0);
    second.Seed(66834.0);
    const double a = first.Next();
    const double b = second.Next();
    Check(a == b && a >= 0.0 && a < 1.0, "random.seeded", std::to_string(a));
}

}  // namespace

int main(int argc, char** argv) {
    // Binary mode stops the runtime from turning each "\n" into "\r\n", so every output line ends
    // the same way.
    _setmode(_fileno(stdout), _O_BINARY);
    const hw::Win32SystemInfo system("Hushwing");
    const std::string systemDirectory = system.SystemDirectory();
    // The probe's own folder is used as scratch space for the marker file and the paths it expects
    // to be missing.
    const std::string scratchFolder = system.ProgramFolder();

    ProbeSettings();
    ProbeRunValue();
    ProbeTypedUrls();
    // Created after the registry probes and destroyed right after the tray and hot key probes,
    // which are the only ones that use it.
    const HWND window = CreateHiddenWindow();
    Check(window != nullptr, "window.hidden", std::to_string(reinterpret_cast<INT_PTR>(window)));
    if (window != nullptr) {
        ProbeTray(window);
        ProbeHotKeys(window);
        DestroyWindow(window);
    }
    ProbeServices(systemDirectory, scratchFolder);
    // "--net SERVICE": also start and stop that (stopped) service through net.exe.
    if (argc == 3 && std::string(argv[1]) == "--net") {
        ProbeNetCommand(systemDirectory, argv[2]);
    }
    ProbeClock();
    ProbeSystemInfo(system);
    ProbeUrlCache();
    ProbeBrowsers();
    ProbeShellAndSound(scratchFolder);
    ProbeRandom();

    std::printf("svcprobe: %d checks, %d failed\n", checks, failures);
    // Output is flushed before returning, so the summary is written out in full before the process
    // exits.
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}

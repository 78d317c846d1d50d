#include "platform/win32/win32_services.h"

#include <windows.h>

#include "platform/win32/scoped_handle.h"

#include <memory>
#include <vector>

namespace hw {

namespace {

class ScopedServiceHandle {
  public:
    explicit ScopedServiceHandle(SC_HANDLE handle) : handle_(handle) {}
    ScopedServiceHandle(const ScopedServiceHandle&) = delete;
    ScopedServiceHandle& operator=(const ScopedServiceHandle&) = delete;
    ~ScopedServiceHandle() {
        if (handle_ != nullptr) {
            CloseServiceHandle(handle_);
        }
    }
    SC_HANDLE Get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

  private:
    SC_HANDLE handle_;
};

// "C:\..." or "\\server\...": a relative name would be found in the current directory.
bool IsFullPath(const std::string& path) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (path.size() >= 3 && isLetter(path[0]) && path[1] == ':' &&
        (path[2] == '\\' || path[2] == '/')) {
        return true;
    }
    return path.size() >= 3 && path[0] == '\\' && path[1] == '\\';
}

// A path is one argument; a double quote in it could end the quoting early, and no
// Windows path holds one.
bool IsQuotable(const std::string& path) {
    return !path.empty() && path.find('"') == std::string::npos &&
           path.find('\0') == std::string::npos;
}

}  // namespace

struct Win32Services::Connection {
    std::unique_ptr<ScopedServiceHandle> manager;
};

Win32Services::Win32Services() : connection_(std::make_unique<Connection>()) {}
Win32Services::~Win32Services() = default;

int Win32Services::Status(const std::string& serviceName) {
    if (serviceName.empty()) {
        return 0;
    }
    auto& manager = connection_->manager;
    if (!manager) {
        manager = std::make_unique<ScopedServiceHandle>(
            OpenSCManagerA(nullptr, nullptr, SC_MANAGER_CONNECT));
    }
    if (!*manager) {
        manager.reset();
        return 0;
    }
    // The service's own handle is not kept: an open handle would stop its deletion.
    ScopedServiceHandle service(
        OpenServiceA(manager->Get(), serviceName.c_str(), SERVICE_QUERY_STATUS));
    SERVICE_STATUS status{};
    if (!service || !QueryServiceStatus(service.Get(), &status)) {
        // A missing service is an answer; anything else may be a lost connection.
        if (GetLastError() != ERROR_SERVICE_DOES_NOT_EXIST) {
            manager.reset();
        }
        return 0;
    }
    return static_cast<int>(status.dwCurrentState);
}

bool Win32Services::RunHidden(const std::string& program, const std::string& arguments) {
    if (!IsFullPath(program) || !IsQuotable(program) || arguments.find('\0') != std::string::npos) {
        return false;
    }
    std::string line = "\"" + program + "\"";
    if (!arguments.empty()) {
        line += " " + arguments;
    }
    std::vector<char> commandLine(line.begin(), line.end());
    commandLine.push_back('\0');

    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process)) {
        return false;
    }
    // Not waited for: the handles are only closed.
    ScopedHandle processHandle(process.hProcess);
    ScopedHandle threadHandle(process.hThread);
    return true;
}

}  // namespace hw

#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hw {

// What became of a write, as far as the caller can act on it.
enum class WriteResult {
    Written,
    // The place takes no writes from this user: no rights, or a read-only medium.
    Refused,
    // Another program holds the file for the moment (an editor, a backup, a virus scanner).
    Busy,
    // Anything else: a full disk, a broken medium.
    Failed,
};

// Files and folders: whole-file reads, safe whole-file rewrites and appends, all in the ANSI code
// page.
class IFileSystem {
  public:
    virtual ~IFileSystem() = default;
    // The whole file as bytes; nullopt when it is missing or cannot be read.
    virtual std::optional<std::string> ReadAll(const std::string& path) const = 0;
    // Writes a temporary file beside path and moves it over path, so a failure leaves the old file.
    virtual WriteResult ReplaceAll(const std::string& path, std::string_view bytes) = 0;
    // Appends bytes, creating the file when missing; not Written when nothing could be written.
    virtual WriteResult Append(const std::string& path, std::string_view bytes) = 0;
    virtual bool Exists(const std::string& path) const = 0;
    virtual bool Remove(const std::string& path) = 0;
    // Makes the folder (its parent must exist); true when it exists afterwards.
    virtual bool CreateFolder(const std::string& path) = 0;
};

// Joins a folder and a file name with the platform's separator.
std::string JoinPath(std::string_view folder, std::string_view name);

// Windows' error codes, by number so that the decision below stays portable.
namespace win_error {
constexpr std::uint32_t kAccessDenied = 5;
constexpr std::uint32_t kWriteProtect = 19;
constexpr std::uint32_t kNotReady = 21;
constexpr std::uint32_t kSharingViolation = 32;
constexpr std::uint32_t kLockViolation = 33;
constexpr std::uint32_t kNetworkAccessDenied = 65;
constexpr std::uint32_t kDiskFull = 112;
constexpr std::uint32_t kUserMappedFile = 1224;
constexpr std::uint32_t kPrivilegeNotHeld = 1314;
constexpr std::uint32_t kFileReadOnly = 6009;
}  // namespace win_error

// The kind of a failed write, from the system's error code. Access is refused not only for want of
// rights: replacing a file that another program holds open, or opening or creating one that is
// still being deleted, is refused for access too. heldElsewhere tells that the file in the way
// exists and is only held or being deleted; such a refusal is passing.
WriteResult ClassifyWriteError(std::uint32_t error, bool heldElsewhere);

// A busy file is tried again a few times over about a second before the write counts as failed.
constexpr int kBusyAttempts = 5;
constexpr unsigned kBusyPauseMilliseconds = 250;

// Runs attempt until it gives something other than Busy, at most kBusyAttempts times, calling
// pause(kBusyPauseMilliseconds) between tries.
WriteResult RetryWhileBusy(const std::function<WriteResult()>& attempt,
                           const std::function<void(unsigned)>& pause);

// One try at a write, as the system answered it.
struct WriteTry {
    // The system's error code; 0 when the bytes are written.
    std::uint32_t error = 0;
    // The file whose opening, making or replacing failed: the target, or the temporary file beside
    // it. Empty when the write failed on a file already open, where nothing else is in the way.
    std::string inTheWay;
    // Bytes reached the file before the failure: trying again would write them twice.
    bool wroteSome = false;
};

// A write as every file system runs it: an access refusal asks the file in the way
// (heldElsewhere) whether it is only held before the write counts as refused, and a busy write is
// tried again (RetryWhileBusy). The append and the replacement alike decide here.
WriteResult RunWrite(const std::function<WriteTry()>& attempt,
                     const std::function<bool(const std::string&)>& heldElsewhere,
                     const std::function<void(unsigned)>& pause);

}  // namespace hw

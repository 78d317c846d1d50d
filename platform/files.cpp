/*
 * Decides what a failed write means and whether to try it again. RunWrite turns each system answer
 * into a WriteResult through ClassifyWriteError and repeats a Busy one through RetryWhileBusy.
 * JoinPath builds paths.
 */
#include "platform/files.h"

namespace hw {

std::string JoinPath(std::string_view folder, std::string_view name) {
    if (folder.empty()) {
        return std::string(name);
    }
    std::string path(folder);
    const char last = path.back();
    // Example: "C:\data" and "a.txt" give "C:\data\a.txt", and "/tmp" gives "/tmp/a.txt"; a folder
    // that already ends in a separator gets none added.
    if (last != '/' && last != '\\') {
        // A folder given in Windows form keeps Windows separators.
        path += folder.find('\\') != std::string_view::npos ? '\\' : '/';
    }
    path += name;
    return path;
}

WriteResult ClassifyWriteError(std::uint32_t error, bool heldElsewhere) {
    using namespace win_error;
    switch (error) {
        case kSharingViolation:
        case kLockViolation:
        case kUserMappedFile:
            return WriteResult::Busy;
        case kAccessDenied:
            return heldElsewhere ? WriteResult::Busy : WriteResult::Refused;
        case kWriteProtect:
        case kNetworkAccessDenied:
        case kPrivilegeNotHeld:
        case kFileReadOnly:
            return WriteResult::Refused;
        default:
            return WriteResult::Failed;
    }
}

WriteResult RetryWhileBusy(const std::function<WriteResult()>& attempt,
                           const std::function<void(unsigned)>& pause) {
    WriteResult result = attempt();
    // With kBusyAttempts at 5, this makes at most five attempts with four pauses of 250 ms between
    // them; any result other than Busy ends the loop at once.
    for (int tried = 1; result == WriteResult::Busy && tried < kBusyAttempts; ++tried) {
        pause(kBusyPauseMilliseconds);
        result = attempt();
    }
    return result;
}

WriteResult RunWrite(const std::function<WriteTry()>& attempt,
                     const std::function<bool(const std::string&)>& heldElsewhere,
                     const std::function<void(unsigned)>& pause) {
    return RetryWhileBusy(
        [&] {
            const WriteTry tried = attempt();
            // Failed is never retried, so bytes already written are not written twice.
            if (tried.wroteSome) {
                return WriteResult::Failed;
            }
            if (tried.error == 0) {
                return WriteResult::Written;
            }
            // heldElsewhere is asked only for an access refusal that names a file in the way.
            const bool held = tried.error == win_error::kAccessDenied && !tried.inTheWay.empty() &&
                              heldElsewhere(tried.inTheWay);
            return ClassifyWriteError(tried.error, held);
        },
        pause);
}

}  // namespace hw

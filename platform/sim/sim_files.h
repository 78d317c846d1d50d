#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"

namespace hw {

// In-memory files keyed by exact path, with knobs for the failures tests need: a locked file that
// cannot be read, a file whose writes fail (busy, refused or otherwise) and leave its old content,
// a file only held by another program, and a read-only folder, whose writes are refused. A failed
// write answers with the system's error code and is decided as on Windows (RunWrite).
class SimFileSystem final : public IFileSystem {
  public:
    std::optional<std::string> ReadAll(const std::string& path) const override;
    WriteResult ReplaceAll(const std::string& path, std::string_view bytes) override;
    WriteResult Append(const std::string& path, std::string_view bytes) override;
    bool Exists(const std::string& path) const override;
    bool Remove(const std::string& path) override;
    bool CreateFolder(const std::string& path) override;

    // Test set-up and inspection; neither counts as a write nor honours the knobs.
    void Put(const std::string& path, std::string_view bytes);
    std::optional<std::string> Peek(const std::string& path) const;

    void SetUnreadable(const std::string& path, bool unreadable);
    void SetUnwritable(const std::string& path, bool unwritable,
                       WriteResult why = WriteResult::Failed);
    // Another program holds the file so that writes are refused for access, as Windows refuses
    // replacing a file held without delete sharing or opening one being deleted; asked, the file
    // says it is only held.
    void SetHeldElsewhere(const std::string& path, bool held);
    // Refuses every write, removal and new folder directly inside the folder.
    void SetUnwritableFolder(const std::string& folder, bool unwritable);
    // Successful ReplaceAll and Append calls so far.
    int WriteCount() const { return writeCount_; }
    // The pauses between tries of busy writes, in all.
    unsigned PausedMilliseconds() const { return pausedMilliseconds_; }
    // The paths of the successful ReplaceAll calls, in their order.
    const std::vector<std::string>& Replaced() const { return replaced_; }

  private:
    std::map<std::string, std::string> files_;
    std::set<std::string> unreadable_;
    std::map<std::string, WriteResult> unwritable_;
    std::set<std::string> heldElsewhere_;
    std::set<std::string> unwritableFolders_;
    std::set<std::string> folders_;
    // What a try at writing the path meets: no error when it takes writes.
    WriteTry TryAt(const std::string& path) const;
    // Runs a write of the path; write changes the file once a try succeeds.
    WriteResult Write(const std::string& path, const std::function<void()>& write);
    int writeCount_ = 0;
    unsigned pausedMilliseconds_ = 0;
    std::vector<std::string> replaced_;
};

}  // namespace hw

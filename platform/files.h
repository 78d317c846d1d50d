#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace hw {

// Files and folders: whole-file reads, safe whole-file rewrites and appends, all in the ANSI code
// page.
class IFileSystem {
  public:
    virtual ~IFileSystem() = default;
    // The whole file as bytes; nullopt when it is missing or cannot be read.
    virtual std::optional<std::string> ReadAll(const std::string& path) const = 0;
    // Writes a temporary file beside path and moves it over path, so a failure leaves the old file.
    virtual bool ReplaceAll(const std::string& path, std::string_view bytes) = 0;
    // Appends bytes, creating the file when missing; false when nothing could be written.
    virtual bool Append(const std::string& path, std::string_view bytes) = 0;
    virtual bool Exists(const std::string& path) const = 0;
    virtual bool Remove(const std::string& path) = 0;
    // Makes the folder (its parent must exist); true when it exists afterwards.
    virtual bool CreateFolder(const std::string& path) = 0;
};

// Joins a folder and a file name with the platform's separator.
std::string JoinPath(std::string_view folder, std::string_view name);

}  // namespace hw

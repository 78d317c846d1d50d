#pragma once
// History records and the log file "filtered.log": how a record is made, written and read back,
// and the newest-first order the Blocking Log panel shows. No window needed.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace hw::history {

inline constexpr std::string_view kLogFile = "filtered.log";

// Filter codes: which test condemned the window.
inline constexpr std::string_view kDynamic = "DYNAMIC";
inline constexpr std::string_view kAdult = "ADULT";
inline constexpr std::string_view kURL = "URL";
inline constexpr std::string_view kTitle = "TITLE";
inline constexpr std::string_view kManual = "MANUAL";

// When, Title, URL, Filter, Reason.
using Fields = std::array<std::string, 5>;
inline constexpr std::size_t kWhen = 0;
inline constexpr std::size_t kTitleField = 1;
inline constexpr std::size_t kURLField = 2;
inline constexpr std::size_t kFilterField = 3;
inline constexpr std::size_t kReason = 4;

// The five fields joined by "|", the filter code in capitals; nothing is escaped.
std::string MakeRecord(std::string_view when, std::string_view title, std::string_view url,
                       std::string_view filterCode, std::string_view reason);

// One line of the file: the record in double quotes, then CR LF.
std::string FormatLogLine(std::string_view record);

// The first five pieces of a record split at every "|"; nullopt when it has fewer than five.
std::optional<Fields> SplitRecord(std::string_view record);

// What a reader keeps of one line: every double quote removed, then the first five pieces rejoined
// (the text before a fifth "|"); nullopt when it has fewer than five pieces.
std::optional<std::string> NormaliseLine(std::string_view line);

struct AppendResult {
    std::size_t written = 0;  // records now in the file, from the front of the list
    bool ok = true;           // false: the flush stopped at a failed write
};

// Appends each record as one line, oldest first, stopping at the first write that fails. With no
// record it still opens the file for appending, which creates it when it is missing.
AppendResult AppendRecords(IFileSystem& files, const std::string& path,
                           const std::vector<std::string>& records);

struct LogView {
    std::vector<std::string> records;  // newest first
    std::size_t linesRead = 0;         // records taken from the file
};

// The file's records (up to the first line with fewer than five fields, or none when the file
// is missing) and then the pending ones, newest first.
LogView BuildLogView(const std::optional<std::string>& fileBytes,
                     const std::vector<std::string>& pending);

// The list-view rows of the records: When, Title, URL and Filter; the reason is not shown.
std::vector<std::vector<std::string>> ViewRows(const std::vector<std::string>& records);

// Breaks a text into lines of width characters joined by CR LF; the last line has no line end.
std::string WrapText(std::string_view text, std::size_t width = 62);

}  // namespace hw::history

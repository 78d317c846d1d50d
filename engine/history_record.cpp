/*
 * Builds history records by joining five fields with "|" and writes each record as a quoted line
 * ending in CR LF. Reading the file back, NormaliseLine strips every quote and cuts at a fifth
 * bar. BuildLogView stops at the first short line and puts pending records before file records,
 * each group newest first. ViewRows and WrapText shape the records for the panel. A "|" inside a
 * field is never escaped, so when read back it counts as a field boundary.
 */
#include "engine/history_record.h"

#include <algorithm>

#include "platform/ascii.h"

namespace hw::history {

namespace {

constexpr char kBar = '|';
constexpr char kQuote = '"';

// The text before a fifth "|", or nullopt when there are fewer than four.
std::optional<std::string_view> FirstFivePieces(std::string_view text) {
    std::size_t bars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "a|b|c|d|e|f" stops at the fifth bar and gives "a|b|c|d|e"; "a|b|c|d|e" has only four
        // bars, so the loop finishes and the text comes back whole.
        if (text[i] == kBar && ++bars == 5) {
            return text.substr(0, i);
        }
    }
    // Four bars already make five pieces. With fewer, nullopt is returned and the caller keeps the
    // whole record.
    if (bars < 4) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::string MakeRecord(std::string_view when, std::string_view title, std::string_view url,
                       std::string_view filterCode, std::string_view reason) {
    std::string record;
    // The 4 is room for the four bars.
    record.reserve(when.size() + title.size() + url.size() + filterCode.size() + reason.size() + 4);
    record.append(when).append(1, kBar).append(title).append(1, kBar).append(url);
    record.append(1, kBar).append(UpperAscii(filterCode)).append(1, kBar).append(reason);
    return record;
}

std::string FormatLogLine(std::string_view record) {
    std::string line;
    line.reserve(record.size() + 4);
    line.append(1, kQuote).append(record).append(1, kQuote).append("\r\n");
    return line;
}

std::optional<Fields> SplitRecord(std::string_view record) {
    Fields fields;
    std::size_t start = 0;
    // A missing bar before the fifth field gives nullopt, so "a|b|c" fails at the fourth field.
    // The fifth field stops at any further bar, and whatever follows that bar is dropped.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t bar = record.find(kBar, start);
        if (bar == std::string_view::npos) {
            if (i + 1 < fields.size()) {
                return std::nullopt;
            }
            fields[i] = std::string(record.substr(start));
            break;
        }
        fields[i] = std::string(record.substr(start, bar - start));
        start = bar + 1;
    }
    return fields;
}

std::optional<std::string> NormaliseLine(std::string_view line) {
    std::string text;
    text.reserve(line.size());
    std::size_t bars = 0;
    std::size_t run = 0;  // start of the text not yet copied
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Quotes are removed wherever they stand, not just at the ends; "\"w|t|u|F|r\"" gives
        // w|t|u|F|r.
        if (line[i] == kQuote) {
            text.append(line.substr(run, i - run));
            run = i + 1;
        } else if (line[i] == kBar && ++bars == 5) {
            text.append(line.substr(run, i - run));
            return text;
        }
    }
    if (bars < 4) {
        return std::nullopt;
    }
    text.append(line.substr(run));
    return text;
}

AppendResult AppendRecords(IFileSystem& files, const std::string& path,
                           const std::vector<std::string>& records) {
    // written stays 0; only whether the empty append succeeded is reported.
    if (records.empty()) {
        return {0, files.Append(path, {}) == WriteResult::Written};
    }
    // One record a write, so a failure leaves exactly the records already written known.
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Records before i are already in the file; the caller erases exactly those.
        if (files.Append(path, FormatLogLine(records[i])) != WriteResult::Written) {
            return {i, false};
        }
    }
    return {records.size(), true};
}

LogView BuildLogView(const std::optional<std::string>& fileBytes,
                     const std::vector<std::string>& pending) {
    LogView view;
    std::vector<std::string> fromFile;
    if (fileBytes) {
        const std::string_view bytes = *fileBytes;
        std::size_t start = 0;
        // A final line without a line end is still read.
        while (start < bytes.size()) {
            // A line ends at CR LF, CR or LF.
            std::size_t end = start;
            while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') {
                ++end;
            }
            // next skips one end character, or two for CR LF. Two LFs in a row therefore yield an
            // empty line.
            std::size_t next = end + 1;
            if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') {
                ++next;
            }
            std::optional<std::string> record = NormaliseLine(bytes.substr(start, end - start));
            if (!record) {
                // An empty or short line ends the reading, and every later line of the file is
                // ignored.
                break;
            }
            fromFile.push_back(std::move(*record));
            start = next;
        }
    }
    view.linesRead = fromFile.size();
    view.records.reserve(fromFile.size() + pending.size());
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        // Pending records keep their quotes: they have not been through the file yet.
        const std::optional<std::string_view> five = FirstFivePieces(*it);
        // A pending record with fewer than four bars is shown whole.
        view.records.emplace_back(five ? *five : std::string_view(*it));
    }
    std::move(fromFile.rbegin(), fromFile.rend(), std::back_inserter(view.records));
    return view;
}

std::vector<std::vector<std::string>> ViewRows(const std::vector<std::string>& records) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(records.size());
    for (const std::string& record : records) {
        std::vector<std::string> row;
        row.reserve(4);
        const std::string_view text = record;
        std::size_t start = 0;
        // Every row gets exactly four cells. Once the bars run out, start moves past the end, so
        // the remaining cells are empty: "a|b" gives "a", "b", "", "".
        while (row.size() < 4) {
            const std::size_t bar = text.find(kBar, start);
            if (bar == std::string_view::npos) {
                row.emplace_back(start <= text.size() ? text.substr(start) : std::string_view{});
                start = text.size() + 1;
                continue;
            }
            row.emplace_back(text.substr(start, bar - start));
            start = bar + 1;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string WrapText(std::string_view text, std::size_t width) {
    // A zero width would never shrink the text, so it is returned as is.
    if (width == 0) {
        return std::string(text);
    }
    std::string wrapped;
    wrapped.reserve(text.size() + (text.size() / width) * 2);
    // A text of 130 characters at width 62 becomes lines of 62, 62 and 6.
    while (text.size() > width) {
        wrapped.append(text.substr(0, width)).append("\r\n");
        text.remove_prefix(width);
    }
    wrapped.append(text);
    return wrapped;
}

}  // namespace hw::history

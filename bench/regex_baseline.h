#pragma once
// The block decision done the slow, literal way: one case-insensitive regular expression
// compiled per entry per text. Benchmarks measure against it and the tests use it as the
// reference meaning of a filter entry.
#include <cstddef>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace hw::baseline {

// A backslash before every regular-expression operator, "\" and "|" included, so that every
// character of the text matches itself.
inline std::string EscapePattern(std::string_view text) {
    constexpr std::string_view kOperators = "\\|+*?{}[]()$^.";
    std::string escaped;
    escaped.reserve(text.size() * 2);
    for (const char c : text) {
        if (kOperators.find(c) != std::string_view::npos) {
            escaped.push_back('\\');
        }
        escaped.push_back(c);
    }
    return escaped;
}

// "^" and "$" marks become anchors; the body between them is escaped.
inline std::regex CompileEntry(std::string_view entry) {
    const bool anchorStart = !entry.empty() && entry.front() == '^';
    const bool anchorEnd = !entry.empty() && entry.back() == '$' && entry != "^";
    std::string_view body = entry;
    if (anchorStart) {
        body.remove_prefix(1);
    }
    if (anchorEnd) {
        body.remove_suffix(1);
    }
    std::string pattern = (anchorStart ? "^" : "") + EscapePattern(body) + (anchorEnd ? "$" : "");
    return std::regex(pattern, std::regex::ECMAScript | std::regex::icase);
}

inline bool RegexMatch(const std::regex& compiled, std::string_view text) {
    return std::regex_search(text.begin(), text.end(), compiled);
}

// Every entry compiled afresh and tried in list order; the last match names the reason.
inline std::optional<std::size_t> RegexLastMatch(const std::vector<std::string>& entries,
                                                 std::string_view text) {
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (RegexMatch(CompileEntry(entries[i]), text)) {
            last = i;
        }
    }
    return last;
}

}  // namespace hw::baseline

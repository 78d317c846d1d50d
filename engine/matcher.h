#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/case_folding.h"

namespace hw {

// Filter entries and how they match a title or an address.
//
// An entry is plain text, optionally with a leading "^" (tied to the start of the text) and a
// trailing "$" (tied to the end); both tie it to the whole text. Every other character stands
// for itself, "\" and "|" included, so no entry is a pattern and none is ever rejected. An empty
// body (the entries "", "^" and "$") matches every text; "^$" matches only the empty text.
//
// Case is ignored through the folding of the system's ANSI code page (code page 1252's unless
// one is given). On a double-byte code page a match starts and ends between characters, never
// between a lead byte and its trail byte.

// True when the entry matches the text.
bool MatchFilterEntry(std::string_view entry, std::string_view text,
                      const CaseFolding& folding = CaseFolding());

// One filter list compiled for the poll. Build it whenever the list changes (re-sort, move,
// delete, edit), not on every tick; a query then costs about the length of the text, whatever
// the number of entries. The matcher keeps its own copy of the entries, so a reason it names
// stays valid until it is rebuilt. For a blocked list, LastMatch gives the entry that names the
// reason; for an allow list, Matches tells whether the window is spared.
class ListMatcher {
  public:
    ListMatcher() = default;  // an empty list: matches nothing
    explicit ListMatcher(const std::vector<std::string>& entries,
                         const CaseFolding& folding = CaseFolding());

    // Position (0-based, list order) of the last entry that matches the text, or none. The last
    // match names the block reason, as the entries are tried in list order and each overwrites.
    std::optional<std::size_t> LastMatch(std::string_view text) const;
    bool Matches(std::string_view text) const { return LastMatch(text).has_value(); }

    // The entry as stored, for the reason text.
    std::string_view Entry(std::size_t position) const {
        return std::string_view(text_).substr(start_[position],
                                              start_[position + 1] - start_[position]);
    }
    std::size_t size() const { return start_.size() - 1; }

  private:
    // Keys laid out breadth-first: the children of node u are the nodes first[u] .. first[u+1]-1,
    // sorted by the byte on their edge, which keeps a node at 5 bytes plus its payload.
    struct Trie {
        std::vector<unsigned char> label;
        std::vector<std::uint32_t> first;
        std::array<std::uint32_t, 256> rootChild{};  // 0 where the root has no such child

        std::uint32_t Child(std::uint32_t node, unsigned char c) const;
        std::size_t NodeCount() const { return label.size(); }
    };
    static Trie BuildTrie(const std::vector<std::string>& keys,
                          std::vector<std::uint32_t>& terminal);
    std::optional<std::size_t> LastMatchDoubleByte(std::string_view text) const;

    // Payloads are 1-based list positions so that 0 means none and max() picks the later entry.
    std::string text_;                   // the entries, one after the other
    std::vector<std::size_t> start_{0};  // entry i is text_[start_[i], start_[i+1])
    Trie contains_;                      // Aho-Corasick over the folded bodies of unmarked entries
    std::vector<std::uint32_t> fail_;    // its failure links
    std::vector<std::uint32_t> found_;   // last position ending at a node or any suffix of it
    Trie anchored_;                      // folded bodies of "^" and "^...$" entries
    std::vector<std::uint32_t> beginsLast_;
    std::vector<std::uint32_t> exactLast_;
    Trie ends_;  // folded, reversed bodies of "...$" entries
    std::vector<std::uint32_t> endsLast_;

    CaseFolding folding_;
    // Double-byte code pages only, where a match must also start on a character: per node of
    // contains_, its depth, the last position of the entries ending exactly there, and the next
    // node on its failure chain where some entry ends.
    std::vector<std::uint32_t> depth_;
    std::vector<std::uint32_t> own_;
    std::vector<std::uint32_t> output_;
};

}  // namespace hw

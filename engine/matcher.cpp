/*
 * Matches filter entries against text in two ways: MatchFilterEntry tests one entry directly, and
 * ListMatcher compiles a whole list so that one pass over a text finds the last matching entry.
 * Parse splits every entry into its start and end marks and its body. Unmarked bodies go into an
 * Aho-Corasick trie, "^" bodies into a prefix trie, and "$"-only bodies, reversed, into a suffix
 * trie. BuildTrie fills each trie by sorted insertion and then lays it out breadth-first, which
 * both the constructor's single failure-link pass and Child's binary search rely on. A query keeps
 * the largest 1-based position that any of the three walks reaches and subtracts one.
 */
#include "engine/matcher.h"

#include <algorithm>
#include <numeric>

namespace hw {

namespace {

// Child returns this for a missing edge, and output_ holds it where no entry ends further along
// the failure chain; 0 cannot mean none because node 0 is the root.
constexpr std::uint32_t kNoNode = 0xFFFFFFFFu;

struct ParsedEntry {
    bool anchorStart = false;
    bool anchorEnd = false;
    std::string_view body;
};

ParsedEntry Parse(std::string_view entry) {
    ParsedEntry parsed;
    parsed.anchorStart = !entry.empty() && entry.front() == '^';
    // A one-character entry cannot be both marks: "^" alone is not tied to the end.
    parsed.anchorEnd =
        !entry.empty() && entry.back() == '$' && !(parsed.anchorStart && entry.size() == 1);
    // Body examples: "^ab$" gives "ab" with both marks, "ab$" gives "ab" with only the end mark,
    // and "^$" gives "" with both marks.
    const std::size_t skip = parsed.anchorStart ? 1 : 0;
    const std::size_t drop = parsed.anchorEnd ? 1 : 0;
    parsed.body = entry.substr(skip, entry.size() - skip - drop);
    return parsed;
}

}  // namespace

bool MatchFilterEntry(std::string_view entry, std::string_view text, const CaseFolding& folding) {
    const ParsedEntry e = Parse(entry);
    // A body longer than the text can never fit; this test also keeps text.size() - body.size()
    // below from wrapping round for an end-tied entry.
    if (e.body.size() > text.size()) {
        return false;
    }
    const std::string body = folding.Fold(e.body);
    const std::string folded = folding.Fold(text);
    std::vector<char> starts;
    // starts is filled only on a double-byte code page, and foundAt indexes it up to text.size();
    // left empty, it makes foundAt a plain comparison.
    if (folding.DoubleByte()) {
        folding.CharacterStarts(text, starts);
    }
    const auto foundAt = [&](std::size_t pos) {
        return folded.compare(pos, body.size(), body) == 0 &&
               (starts.empty() || (starts[pos] != 0 && starts[pos + body.size()] != 0));
    };
    // Example: "^ab$" against "AB" folds both to "ab", the lengths agree and the body is found at
    // 0, so the result is true; against "ABC" the lengths differ, so it is false even though "ab"
    // is a prefix.
    if (e.anchorStart && e.anchorEnd) {
        return body.size() == text.size() && foundAt(0);
    }
    if (e.anchorStart) {
        return foundAt(0);
    }
    if (e.anchorEnd) {
        return foundAt(text.size() - body.size());
    }
    for (std::size_t pos = 0; pos + body.size() <= text.size(); ++pos) {
        if (foundAt(pos)) {
            return true;
        }
    }
    return false;
}

// The root's children are found through its 256-slot table. Any other node's children are its run
// in label, found by binary search, which works because BuildTrie lays siblings out in ascending
// byte order. A node's id is its index in label, so the iterator's offset is the child's id.
std::uint32_t ListMatcher::Trie::Child(std::uint32_t node, unsigned char c) const {
    if (node == 0) {
        const std::uint32_t child = rootChild[c];
        return child == 0 ? kNoNode : child;
    }
    const auto begin = label.begin() + first[node];
    const auto end = label.begin() + first[node + 1];
    const auto it = std::lower_bound(begin, end, c);
    if (it == end || *it != c) {
        return kNoNode;
    }
    return static_cast<std::uint32_t>(it - label.begin());
}

// terminal receives, by original key index, the node where each key ends; equal keys share a node,
// and the empty key ends at the root.
ListMatcher::Trie ListMatcher::BuildTrie(const std::vector<std::string>& keys,
                                         std::vector<std::uint32_t>& terminal) {
    // Only the indices are sorted, so keys stays in its own order and terminal can be filled by
    // original index.
    std::vector<std::uint32_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(),
              [&keys](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });

    // Insert in sorted order, so each new child goes after its older siblings; node ids here
    // are in creation order and are renumbered breadth-first below.
    std::vector<unsigned char> tmpLabel{0};
    std::vector<std::uint32_t> firstChild{kNoNode};
    std::vector<std::uint32_t> lastChild{kNoNode};
    std::vector<std::uint32_t> nextSibling{kNoNode};
    std::vector<std::uint32_t> tmpTerminal(keys.size());
    std::vector<std::uint32_t> path{0};  // path[d]: node of the previous key's first d bytes
    std::string_view previous;
    // In sorted order, the previous key shares the longest prefix with this one, so only its path
    // needs keeping. Example with "ab", "ac", "b": "ab" makes nodes 1 and 2; "ac" shares one byte,
    // keeps path 0,1 and adds node 3 under node 1 after node 2; "b" shares nothing and adds node 4
    // under the root after node 1.
    for (const std::uint32_t k : order) {
        const std::string_view key = keys[k];
        // path.size() - 1 is always the previous key's length, so this bound is the shorter of the
        // two keys' lengths.
        const std::size_t limit = std::min({key.size(), previous.size(), path.size() - 1});
        std::size_t common = 0;
        while (common < limit && key[common] == previous[common]) {
            ++common;
        }
        path.resize(common + 1);
        for (std::size_t d = common; d < key.size(); ++d) {
            const auto node = static_cast<std::uint32_t>(tmpLabel.size());
            const std::uint32_t parent = path.back();
            tmpLabel.push_back(static_cast<unsigned char>(key[d]));
            firstChild.push_back(kNoNode);
            lastChild.push_back(kNoNode);
            nextSibling.push_back(kNoNode);
            if (lastChild[parent] == kNoNode) {
                firstChild[parent] = node;
            } else {
                nextSibling[lastChild[parent]] = node;
            }
            lastChild[parent] = node;
            path.push_back(node);
        }
        // A duplicate of the previous key adds no node and ends at the same node.
        tmpTerminal[k] = path[key.size()];
        previous = key;
    }
    lastChild = {};

    const std::size_t count = tmpLabel.size();
    std::vector<std::uint32_t> bfs;
    bfs.reserve(count);
    bfs.push_back(0);
    Trie trie;
    trie.label.resize(count);
    trie.first.resize(count + 1);
    // bfs grows while it is walked: each node, in the order it was reached, appends its children,
    // and first[i] records where those children start. The root's children therefore begin at 1,
    // and each sibling run keeps its ascending byte order.
    for (std::size_t i = 0; i < bfs.size(); ++i) {
        trie.first[i] = static_cast<std::uint32_t>(bfs.size());
        for (std::uint32_t c = firstChild[bfs[i]]; c != kNoNode; c = nextSibling[c]) {
            bfs.push_back(c);
        }
    }
    // This sentinel gives the last node an empty child range, because Child and the failure pass
    // both read first[u + 1].
    trie.first[count] = static_cast<std::uint32_t>(count);
    std::vector<std::uint32_t> newId(count);
    for (std::size_t i = 0; i < count; ++i) {
        newId[bfs[i]] = static_cast<std::uint32_t>(i);
        trie.label[i] = tmpLabel[bfs[i]];
    }
    // No root child can be node 0, which leaves 0 free in rootChild to mean none.
    for (std::uint32_t c = trie.first[0]; c < trie.first[1]; ++c) {
        trie.rootChild[trie.label[c]] = c;
    }
    terminal.resize(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
        terminal[k] = newId[tmpTerminal[k]];
    }
    return trie;
}

ListMatcher::ListMatcher(const std::vector<std::string>& entries, const CaseFolding& folding)
    : folding_(folding) {
    // The entries go into one string with offsets, and reserving the total first lets text_
    // allocate only once.
    std::size_t total = 0;
    for (const std::string& entry : entries) {
        total += entry.size();
    }
    text_.reserve(total);
    start_.reserve(entries.size() + 1);
    for (const std::string& entry : entries) {
        text_ += entry;
        start_.push_back(text_.size());
    }
    std::vector<std::string> containsKeys, anchoredKeys, endsKeys;
    std::vector<std::uint32_t> containsPos, anchoredPos, endsPos;
    std::vector<bool> anchoredExact;
    // An entry with a start mark goes to anchored_ whether or not it also ends with "$", with that
    // choice recorded. An entry with only an end mark goes, reversed, to ends_, so that a backward
    // walk from the text's end can use a prefix trie. Every other entry goes to contains_.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ParsedEntry e = Parse(entries[i]);
        const auto position = static_cast<std::uint32_t>(i + 1);
        if (e.anchorStart) {
            anchoredKeys.push_back(folding_.Fold(e.body));
            anchoredPos.push_back(position);
            anchoredExact.push_back(e.anchorEnd);
        } else if (e.anchorEnd) {
            std::string key = folding_.Fold(e.body);
            std::reverse(key.begin(), key.end());
            endsKeys.push_back(std::move(key));
            endsPos.push_back(position);
        } else {
            containsKeys.push_back(folding_.Fold(e.body));
            containsPos.push_back(position);
        }
    }

    std::vector<std::uint32_t> terminal;
    contains_ = BuildTrie(containsKeys, terminal);
    found_.assign(contains_.NodeCount(), 0);
    // Equal bodies share a node, and that node keeps the later list position.
    for (std::size_t k = 0; k < terminal.size(); ++k) {
        found_[terminal[k]] = std::max(found_[terminal[k]], containsPos[k]);
    }
    const bool doubleByte = folding_.DoubleByte();
    if (doubleByte) {
        // own_ is copied before the failure pass widens found_, so it keeps only the entries that
        // end exactly at each node.
        own_ = found_;
        depth_.assign(contains_.NodeCount(), 0);
        output_.assign(contains_.NodeCount(), kNoNode);
    }
    // Breadth-first order puts every node after its parent and after its failure target's
    // parent, so one pass sets both the links and the inherited positions.
    fail_.assign(contains_.NodeCount(), 0);
    for (std::uint32_t u = 0; u < contains_.NodeCount(); ++u) {
        for (std::uint32_t v = contains_.first[u]; v < contains_.first[u + 1]; ++v) {
            std::uint32_t target = 0;
            // Children of the root fail to the root. A deeper node follows its parent's failure
            // chain until it reaches a node with a child on the same byte.
            if (u != 0) {
                const unsigned char c = contains_.label[v];
                std::uint32_t f = fail_[u];
                std::uint32_t next = contains_.Child(f, c);
                while (next == kNoNode && f != 0) {
                    f = fail_[f];
                    next = contains_.Child(f, c);
                }
                target = next == kNoNode ? 0 : next;
            }
            fail_[v] = target;
            // Example with "ad" at position 1 and "xad" at position 3: node "xad" fails to "ad",
            // so found_ at "xad" becomes max(3, 1) = 3, and one lookup there covers both entries.
            found_[v] = std::max(found_[v], found_[target]);
            if (doubleByte) {
                depth_[v] = depth_[u] + 1;
                // output_ skips failure targets where no entry ends, so the double-byte scan
                // visits only nodes that hold entries. A chain that reaches the root ends at
                // output_[0], which is never assigned and stays kNoNode.
                output_[v] = target != 0 && own_[target] != 0 ? target : output_[target];
            }
        }
    }

    anchored_ = BuildTrie(anchoredKeys, terminal);
    beginsLast_.assign(anchored_.NodeCount(), 0);
    exactLast_.assign(anchored_.NodeCount(), 0);
    for (std::size_t k = 0; k < terminal.size(); ++k) {
        // A "^...$" entry goes to exactLast_, which is read only when the whole text was walked; a
        // "^" entry goes to beginsLast_, which is read at every prefix.
        auto& slot = anchoredExact[k] ? exactLast_[terminal[k]] : beginsLast_[terminal[k]];
        slot = std::max(slot, anchoredPos[k]);
    }

    ends_ = BuildTrie(endsKeys, terminal);
    endsLast_.assign(ends_.NodeCount(), 0);
    for (std::size_t k = 0; k < terminal.size(); ++k) {
        endsLast_[terminal[k]] = std::max(endsLast_[terminal[k]], endsPos[k]);
    }
}

std::optional<std::size_t> ListMatcher::LastMatch(std::string_view text) const {
    // This check also covers a default-constructed matcher, whose tries have no nodes for the
    // lookups below to index.
    if (size() == 0) {
        return std::nullopt;
    }
    if (folding_.DoubleByte()) {
        return LastMatchDoubleByte(text);
    }
    // found_[0] holds the unmarked empty entries, which match any text, including an empty one.
    std::uint32_t best = found_[0];
    std::uint32_t state = 0;
    for (const char ch : text) {
        const unsigned char c = folding_.LowerByte(static_cast<unsigned char>(ch));
        std::uint32_t next = contains_.Child(state, c);
        while (next == kNoNode && state != 0) {
            state = fail_[state];
            next = contains_.Child(state, c);
        }
        state = next == kNoNode ? 0 : next;
        best = std::max(best, found_[state]);
    }

    // The second walk runs the text's prefixes through anchored_. beginsLast_ at each node reached
    // counts the "^" entries whose body is that prefix, and the root covers a bare "^".
    std::uint32_t node = 0;
    best = std::max(best, beginsLast_[0]);
    bool wholeText = true;
    for (const char ch : text) {
        node = anchored_.Child(node, folding_.LowerByte(static_cast<unsigned char>(ch)));
        if (node == kNoNode) {
            wholeText = false;
            break;
        }
        best = std::max(best, beginsLast_[node]);
    }
    // Only a walk that used up the whole text may count "^...$" entries, at the node for the full
    // text; on an empty text that node is the root, where "^$" sits.
    if (wholeText) {
        best = std::max(best, exactLast_[node]);
    }

    node = 0;
    best = std::max(best, endsLast_[0]);
    // The third walk reads the text backward through the reversed bodies of "$" entries, and the
    // root covers a bare "$".
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        node = ends_.Child(node, folding_.LowerByte(static_cast<unsigned char>(*it)));
        if (node == kNoNode) {
            break;
        }
        best = std::max(best, endsLast_[node]);
    }

    // Example: entries "ad", "^news$" and "bad" are positions 1 to 3. On "bad" the first walk ends
    // at node "bad" with found_ 3, and the anchored walk breaks on 'b', so best is 3 and the
    // result is entry 2.
    if (best == 0) {
        return std::nullopt;
    }
    return best - 1;
}

// The same three searches over the folded text, each match counted only when it starts and ends
// on a character.
std::optional<std::size_t> ListMatcher::LastMatchDoubleByte(std::string_view text) const {
    const std::string folded = folding_.Fold(text);
    std::vector<char> starts;
    folding_.CharacterStarts(text, starts);
    const std::size_t n = folded.size();

    std::uint32_t best = own_[0];  // an empty entry matches everywhere
    std::uint32_t state = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(folded[i]);
        std::uint32_t next = contains_.Child(state, c);
        while (next == kNoNode && state != 0) {
            state = fail_[state];
            next = contains_.Child(state, c);
        }
        state = next == kNoNode ? 0 : next;
        // Transitions still take every byte, but a match is reported only where starts marks a
        // boundary right after byte i.
        if (starts[i + 1] == 0) {
            continue;
        }
        // found_ cannot serve here, because it folds in shorter entries that might start inside a
        // character. Instead, each node on the output chain is an entry end whose start, i + 1 -
        // depth_, is tested on its own.
        std::uint32_t node = own_[state] != 0 ? state : output_[state];
        for (; node != kNoNode && node != 0; node = output_[node]) {
            if (starts[i + 1 - depth_[node]] != 0) {
                best = std::max(best, own_[node]);
            }
        }
    }

    std::uint32_t node = 0;
    best = std::max(best, beginsLast_[0]);
    bool wholeText = true;
    for (std::size_t i = 0; i < n; ++i) {
        node = anchored_.Child(node, static_cast<unsigned char>(folded[i]));
        if (node == kNoNode) {
            wholeText = false;
            break;
        }
        // A "^" entry counts only when its body ends where starts marks a boundary.
        if (starts[i + 1] != 0) {
            best = std::max(best, beginsLast_[node]);
        }
    }
    if (wholeText) {
        best = std::max(best, exactLast_[node]);
    }

    node = 0;
    best = std::max(best, endsLast_[0]);
    for (std::size_t k = 0; k < n; ++k) {
        node = ends_.Child(node, static_cast<unsigned char>(folded[n - 1 - k]));
        if (node == kNoNode) {
            break;
        }
        // Reading backward, the suffix of k + 1 bytes starts at n - 1 - k, and that position must
        // be a character start.
        if (starts[n - 1 - k] != 0) {
            best = std::max(best, endsLast_[node]);
        }
    }

    if (best == 0) {
        return std::nullopt;
    }
    return best - 1;
}

}  // namespace hw

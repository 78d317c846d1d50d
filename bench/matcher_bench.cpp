// The block decision for one window (its address and its title) against the four filter lists,
// with the lists compiled once into matchers, beside the literal way of compiling one regular
// expression per entry for every window.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "bench/regex_baseline.h"
#include "engine/matcher.h"

namespace {

const char* const kWords[] = {"ads",     "banner", "popup",  "track", "click",  "promo",
                              "casino",  "win",    "free",   "offer", "media",  "cdn",
                              "stats",   "count",  "adserv", "affil", "deal",   "bonus",
                              "poker",   "prize",  "lotto",  "cash",  "dating", "spy",
                              "toolbar", "search", "movies", "pills", "loans",  "travel"};
const char* const kTlds[] = {".com", ".net", ".org", ".biz", ".info", ".co.uk", ".de", ".ru"};
const char* const kPhrases[] = {"Win a free prize", "Casino bonus",  "Hot deals",
                                "Congratulations",  "You have won",  "Free ringtones",
                                "Cheap flights",    "Online poker",  "Lose weight now",
                                "Meet singles",     "Special offer", "Download now"};

// Deterministic entry source: the same seed always yields the same sequence of entries.
class Generator {
  public:
    explicit Generator(unsigned seed) : rng_(seed) {}

    std::size_t Pick(std::size_t bound) {
        // Uniform over 0 to bound - 1; bound must be at least 1, since bound - 1 wraps for zero.
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(rng_);
    }
    template <std::size_t N>
    std::string From(const char* const (&words)[N]) {
        return words[Pick(N)];
    }
    std::string Number() { return std::to_string(Pick(100000)); }

    // e.g. "ads.example123.com/path", "^www.promo4711.net", "^banner.cash88.biz/win.html$"
    std::string UrlEntry() {
        const std::string host = From(kWords) + "." + From(kWords) + Number() + From(kTlds);
        const std::string path = "/" + From(kWords) + Number();
        // Of 20 equal outcomes, 3 anchor a www host at the start, 2 anchor a ".gif" path at the
        // end and 3 anchor host and path at both ends. The other 12 are unanchored: half the host
        // alone, half host and path.
        switch (Pick(20)) {
            case 0:
            case 1:
            case 2:
                return "^www." + host;
            case 3:
            case 4:
                return path + ".gif$";
            case 5:
            case 6:
            case 7:
                return "^" + host + path + ".html$";
            default:
                return Pick(2) == 0 ? host : host + path;
        }
    }

    // e.g. "Casino bonus 4711", "^Win a free prize 12", "Hot deals 9 - Microsoft Internet
    // Explorer$"
    std::string TitleEntry() {
        const std::string phrase = From(kPhrases) + " " + Number();
        // Of 20 equal outcomes, 3 anchor the numbered phrase at the start, 2 at the end with the
        // browser suffix and 2 at both ends. Of the other 13, a third are a word and number and
        // the rest the bare phrase.
        switch (Pick(20)) {
            case 0:
            case 1:
            case 2:
                return "^" + phrase;
            case 3:
            case 4:
                return phrase + " - Microsoft Internet Explorer$";
            case 5:
            case 6:
                return "^" + phrase + "$";
            default:
                return Pick(3) == 0 ? From(kWords) + Number() : phrase;
        }
    }

  private:
    std::mt19937 rng_;
};

// The one window every decision is made for; its address and title match the entries MakeLists
// plants.
const std::string kUrl = "www.news-site42.com/articles/2004/popup.html?id=12345&ref=ads";
const std::string kTitle = "Win a free prize - Microsoft Internet Explorer";

struct Lists {
    std::vector<std::string> urlFilter, urlAllow, titleFilter, titleAllow;
};

// n URL entries and n title entries, a tenth of each on the allow list, and a few entries that
// match the window so the decision has a reason to name.
Lists MakeLists(std::size_t n) {
    // Seeded by n, so the matcher and baseline benchmarks of one size decide against identical
    // lists.
    Generator gen(static_cast<unsigned>(n));
    Lists lists;
    for (std::size_t i = 0; i < n; ++i) {
        (i % 10 == 0 ? lists.urlAllow : lists.urlFilter).push_back(gen.UrlEntry());
        (i % 10 == 0 ? lists.titleAllow : lists.titleFilter).push_back(gen.TitleEntry());
    }
    // Planted at random slots, possibly the same slot twice, so the block lists must be non-empty
    // (n of 2 or more). Two URL entries match kUrl's start and its "popup.html". "free prize"
    // matches kTitle, and "^win a free" matches it under case-insensitive matching.
    lists.urlFilter[gen.Pick(lists.urlFilter.size())] = "^www.news-site42.com";
    lists.urlFilter[gen.Pick(lists.urlFilter.size())] = "popup.html";
    lists.titleFilter[gen.Pick(lists.titleFilter.size())] = "free prize";
    lists.titleFilter[gen.Pick(lists.titleFilter.size())] = "^win a free";
    return lists;
}

struct Decision {
    bool found = false;
    std::string reason;
};

struct Matchers {
    explicit Matchers(const Lists& lists)
        : urlFilter(lists.urlFilter),
          urlAllow(lists.urlAllow),
          titleFilter(lists.titleFilter),
          titleAllow(lists.titleAllow) {}
    hw::ListMatcher urlFilter, urlAllow, titleFilter, titleAllow;
};

Decision Decide(const Matchers& m, const std::string& url, const std::string& title) {
    // Follows the poll's order: a title match overwrites a URL verdict and its reason. An allow
    // match clears found but keeps the reason.
    Decision d;
    if (const auto p = m.urlFilter.LastMatch(url)) {
        d = {true, "URL matched: " + std::string(m.urlFilter.Entry(*p))};
    }
    if (m.urlAllow.Matches(url)) {
        d.found = false;
    }
    if (const auto p = m.titleFilter.LastMatch(title)) {
        d = {true, "Title matched: " + std::string(m.titleFilter.Entry(*p))};
    }
    if (m.titleAllow.Matches(title)) {
        d.found = false;
    }
    return d;
}

Decision DecideBaseline(const Lists& lists, const std::string& url, const std::string& title) {
    // Follows Decide's steps, but with the regex baseline in place of the matchers.
    Decision d;
    if (const auto p = hw::baseline::RegexLastMatch(lists.urlFilter, url)) {
        d = {true, "URL matched: " + lists.urlFilter[*p]};
    }
    if (hw::baseline::RegexLastMatch(lists.urlAllow, url)) {
        d.found = false;
    }
    if (const auto p = hw::baseline::RegexLastMatch(lists.titleFilter, title)) {
        d = {true, "Title matched: " + lists.titleFilter[*p]};
    }
    if (hw::baseline::RegexLastMatch(lists.titleAllow, title)) {
        d.found = false;
    }
    return d;
}

std::size_t HeapInUse() {
    // glibc's count of heap bytes currently allocated; a difference taken around a construction
    // gives the heap that object keeps.
    return mallinfo2().uordblks;
}

void BM_MatchWindow(benchmark::State& state) {
    const Lists lists = MakeLists(static_cast<std::size_t>(state.range(0)));
    const std::size_t before = HeapInUse();
    const Matchers matchers(lists);
    const std::size_t heap = HeapInUse() - before;
    const Decision check = Decide(matchers, kUrl, kTitle);
    // The planted title entries make the title reason win in both, so found must be set and both
    // must name the same last-matching entry; otherwise the run stops with an error.
    if (!check.found || check.reason != DecideBaseline(lists, kUrl, kTitle).reason) {
        state.SkipWithError("matcher and baseline disagree");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Decide(matchers, kUrl, kTitle));
    }
    state.counters["matcher_MiB"] = static_cast<double>(heap) / (1024.0 * 1024.0);
}
BENCHMARK(BM_MatchWindow)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_MatchWindowBaseline(benchmark::State& state) {
    const Lists lists = MakeLists(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecideBaseline(lists, kUrl, kTitle));
    }
}
// Five fixed iterations, since each one compiles a regular expression for every entry of all four
// lists; the 50,000 size is not run here.
BENCHMARK(BM_MatchWindowBaseline)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Building the four matchers of n URL + n title entries, as every list change does.
void BM_MatchBuild(benchmark::State& state) {
    const Lists lists = MakeLists(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const Matchers matchers(lists);
        benchmark::DoNotOptimize(&matchers);
    }
}
BENCHMARK(BM_MatchBuild)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

// One list of 50,000 blocked URL entries: its build time and the heap it keeps.
void BM_MatchBuildOneList(benchmark::State& state) {
    Generator gen(7);
    std::vector<std::string> entries(static_cast<std::size_t>(state.range(0)));
    std::size_t textBytes = 0;
    for (std::string& entry : entries) {
        entry = gen.UrlEntry();
        textBytes += entry.size();
    }
    std::size_t heap = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        // Built and destroyed within each iteration, so each reading covers only that iteration's
        // matcher; the counter reports the last reading.
        const hw::ListMatcher matcher(entries);
        heap = HeapInUse() - before;
        benchmark::DoNotOptimize(&matcher);
    }
    state.counters["matcher_MiB"] = static_cast<double>(heap) / (1024.0 * 1024.0);
    // The raw entry text, against which the matcher's heap can be compared.
    state.counters["entry_text_MiB"] = static_cast<double>(textBytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_MatchBuildOneList)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

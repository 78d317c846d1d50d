/*
 * Checks PrivacyCleanup against simulated shell, URL-cache and registry services whose subclasses
 * add each clean-up call to one shared log, so the tests compare the exact order of steps. The
 * option words come from a map that the fixture's lookup lambda reads, so each case sets the words
 * before Run. A modal handler logs the message box caption and clicks OK, which puts the
 * completion message into the same log. The cases cover which words turn a step on, which cache
 * entries survive, how typed addresses go, and that one failing step does not stop the rest.
 */
#include "shell/privacy_cleanup.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/sim/sim_platform.h"

namespace hw {
namespace {

// The services record each clean-up step into one log, so the order shows.
struct Log {
    std::vector<std::string> steps;
};

// Each logging override records its step first and then calls the simulated base. The sim state
// changes as it would without logging, and a call the base fails still shows in the log.
struct LoggingShell : sim::SimShell {
    explicit LoggingShell(Log& log) : log_(log) {}
    void ClearRecentDocuments() override {
        log_.steps.push_back("documents");
        SimShell::ClearRecentDocuments();
    }
    Log& log_;
};

struct LoggingCache : sim::SimUrlCache {
    explicit LoggingCache(Log& log) : log_(log) {}
    bool Delete(const std::string& url) override {
        log_.steps.push_back("delete " + url);
        return SimUrlCache::Delete(url);
    }
    bool ClearHistory() override {
        log_.steps.push_back("history");
        return SimUrlCache::ClearHistory();
    }
    Log& log_;
};

struct LoggingRegistry : sim::SimRegistry {
    explicit LoggingRegistry(Log& log) : log_(log) {}
    bool DeleteTypedUrl(const std::string& name) override {
        log_.steps.push_back("typed " + name);
        return SimRegistry::DeleteTypedUrl(name);
    }
    Log& log_;
};

class PrivacyCleanupTest : public ::testing::Test {
  protected:
    PrivacyCleanupTest() {
        host.OnModal("frmMsg", [this](ui::Form& box) {
            log.steps.push_back("message " + box["labMsg"].Caption());
            sim::Click(box, "cmdOk");
        });
        // Default state of one ordinary cache entry and one typed address. Tests that run several
        // times reset these, since a run empties them.
        cache.entries = {{"http://ads.example/pop.html", kNormalCacheEntry}};
        registry.typedUrls = {{"url1", "http://typed.example/"}};
    }
    void Run() { cleanup.Run(); }

    // Declared before the services because members are built in declaration order, and each
    // logging service keeps a reference to this log.
    Log log;
    sim::SimUiHost host;
    LoggingShell shell{log};
    LoggingCache cache{log};
    LoggingRegistry registry{log};
    std::map<PrivacyOption, std::string> words;
    // The lookup uses the map's operator[], so an option a test leaves out reads as an empty
    // string, which the cases show runs no step.
    PrivacyCleanup cleanup{[this](PrivacyOption o) { return words[o]; }, shell, cache, registry,
                           host};
};

TEST_F(PrivacyCleanupTest, EachOptionRunsItsStepInOrderAndTheMessageComesLast) {
    struct Case {
        const char* documents;
        const char* cache;
        const char* urlList;
        const char* history;
        std::vector<std::string> steps;
    };
    const std::string done = "message Privacy cleanup completed";
    const std::string page = "delete http://ads.example/pop.html";
    // Traced from the all-on case, the steps run in this order: documents, cache entries, history,
    // typed addresses. The completion message comes last in every case, even when no step ran.
    const Case cases[] = {
        {"false", "false", "false", "false", {done}},
        {"", "", "", "", {done}},
        {"True", "TRUE", "true", "tRuE", {"documents", page, "history", "typed url1", done}},
        {"true", "false", "false", "false", {"documents", done}},
        {"false", "true", "false", "false", {page, done}},
        {"false", "false", "true", "false", {"typed url1", done}},
        {"false", "false", "false", "true", {"history", done}},
        {"false", "true", "true", "true", {page, "history", "typed url1", done}},
        // Only "true" counts: a stored word of another kind leaves the step out.
        {"1", "yes", "-1", "on", {done}},
    };
    for (const Case& c : cases) {
        words = {{PrivacyOption::DeleteDocuments, c.documents},
                 {PrivacyOption::ClearCache, c.cache},
                 {PrivacyOption::ClearURLList, c.urlList},
                 {PrivacyOption::ClearHistory, c.history}};
        log.steps.clear();
        // Each run deletes the page and the typed address, so without this reset later cases would
        // log no delete or typed step.
        cache.entries = {{"http://ads.example/pop.html", kNormalCacheEntry}};
        registry.typedUrls = {{"url1", "http://typed.example/"}};
        Run();
        EXPECT_EQ(log.steps, c.steps) << c.documents << c.cache << c.urlList << c.history;
    }
}

TEST_F(PrivacyCleanupTest, CacheKeepsCookiesOtherEntryKindsAndWhatTheSystemRefuses) {
    constexpr unsigned long kCookieEntry = 0x00100000;
    constexpr unsigned long kStickyEntry = 0x4;
    // Of these seven, four stay: the cookie-flagged entry, the URL with a capital "Cookie", the
    // locked entry and the entry without kNormalCacheEntry. The lowercase cookie.js, the sticky
    // page and last.css, which comes after the refused delete, are removed.
    cache.entries = {
        {"Cookie:user@example.com/", kNormalCacheEntry | kCookieEntry},
        {"http://example.com/Cookie.js", kNormalCacheEntry},
        {"http://example.com/cookie.js", kNormalCacheEntry},
        {"http://locked.example/in-use.gif", kNormalCacheEntry},
        {"http://example.com/page.html", kNormalCacheEntry | kStickyEntry},
        {"Visited: user@http://example.com/", 0x00200000},
        {"http://example.com/last.css", kNormalCacheEntry},
    };
    cache.locked = {"http://locked.example/in-use.gif"};
    cleanup.ClearInternetCache();

    std::vector<std::string> left;
    for (const UrlCacheEntry& e : cache.entries) {
        left.push_back(e.sourceUrl);
    }
    EXPECT_EQ(left, (std::vector<std::string>{
                        "Cookie:user@example.com/", "http://example.com/Cookie.js",
                        "http://locked.example/in-use.gif", "Visited: user@http://example.com/"}));
}

TEST_F(PrivacyCleanupTest, TypedAddressesGoAllAtOnceAndAMissingKeyIsNothingToClear) {
    registry.typedUrls = {{"url1", "http://a.example/"},
                          {"url2", "http://b.example/"},
                          {"url3", "www.c.example"},
                          {"empty", ""}};
    cleanup.ClearTypedUrls();
    // A value without data is not an address; the system does not report it.
    EXPECT_EQ(registry.typedUrls, (std::map<std::string, std::string>{{"empty", ""}}));

    // With no typed addresses at all, the URL-list step logs nothing and shows no message before
    // the completion one.
    registry.typedUrls.clear();
    words = {{PrivacyOption::ClearURLList, "true"}};
    log.steps.clear();
    Run();
    EXPECT_EQ(log.steps, (std::vector<std::string>{"message Privacy cleanup completed"}));
}

TEST_F(PrivacyCleanupTest, AFailingStepDoesNotStopTheOthers) {
    words = {{PrivacyOption::ClearCache, "true"},
             {PrivacyOption::ClearHistory, "true"},
             {PrivacyOption::ClearURLList, "true"}};
    cache.entries = {{"http://locked.example/a.gif", kNormalCacheEntry},
                     {"http://example.com/b.gif", kNormalCacheEntry}};
    cache.locked = {"http://locked.example/a.gif"};
    // Locking one entry and making history unreachable makes two steps fail, yet the log still
    // lists every later step.
    cache.historyReachable = false;
    Run();
    EXPECT_EQ(log.steps,
              (std::vector<std::string>{"delete http://locked.example/a.gif",
                                        "delete http://example.com/b.gif", "history", "typed url1",
                                        "message Privacy cleanup completed"}));
    EXPECT_EQ(cache.entries.size(), 1u);
    EXPECT_EQ(cache.historyCleared, 0);
    EXPECT_TRUE(registry.typedUrls.empty());
}

}  // namespace
}  // namespace hw

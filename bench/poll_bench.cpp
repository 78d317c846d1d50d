// One whole tick of the poll with 50 browser windows open against 50,000 URL and 50,000 title
// entries: listing the desktop, reading every address box, deciding each window.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/sim/sim_platform.h"
#include "shell/main_win.h"

namespace {

std::vector<std::string> Entries(const char* stem, int count) {
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::string e = stem + std::to_string(i * 7919 % 100003);
        entries.push_back(i % 3 == 0 ? "^" + e : i % 3 == 1 ? e + "$" : e);
    }
    return entries;
}

void BM_PollTick50Windows(benchmark::State& state) {
    hw::sim::SimPlatform sim;
    sim.settings.Save("Hushwing", "General", "FirstTime", "False");
    sim.settings.Save("Hushwing", "Blocking", "Dynamic", "false");
    sim.settings.Save("Hushwing", "Blocking", "Messenger", "false");
    hw::frmMainWin main(sim.platform);
    sim.desktop.AddTopLevel("Known - Microsoft Internet Explorer");
    main.Load();
    main.State().colURLFilter = Entries("adserver", 50000);
    main.State().colURLAllow = Entries("partner", 5000);
    main.State().colTitleFilter = Entries("Prize number ", 50000);
    main.State().colTitleAllow = Entries("Bank statement ", 5000);
    main.Lists().ReorganiseCollection(main.State().colURLFilter);
    sim.ui.Advance(500);  // adopts the one open window
    for (int i = 0; i < 50; ++i) {
        const auto w = sim.desktop.AddTopLevel("News story " + std::to_string(i) +
                                               " - Microsoft Internet Explorer");
        sim.desktop.AddChild(w, "ToolbarWindow32");
        sim.desktop.AddChild(
            w, "Edit",
            "http://www.news-site" + std::to_string(i) + ".com/articles/2004/story.html?id=12345");
    }
    main.Poll().PollOnce();  // builds the matchers once, as the first tick after a change does
    for (auto _ : state) {
        main.Poll().PollOnce();
    }
    if (!sim.desktop.Closed().empty()) {
        state.SkipWithError("a window that matches nothing was closed");
    }
}
BENCHMARK(BM_PollTick50Windows)->Unit(benchmark::kMicrosecond);

}  // namespace

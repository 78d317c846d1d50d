/*
 * Times rebuilding the history log view through the main form on a simulated platform. The view
 * holds 100,000 generated records read from the log file plus 20 records added after load.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "engine/history_record.h"
#include "platform/sim/sim_platform.h"
#include "shell/main_win.h"

namespace {

constexpr int kRecords = 100000;

// A log as the poll writes it: browser titles, addresses and the five reasons.
std::string MakeLog(int count) {
    std::mt19937 random(7);
    const char* const codes[] = {"DYNAMIC", "ADULT", "URL", "TITLE", "MANUAL"};
    std::string log;
    // About 140 bytes reserved per record, so the string grows without repeated reallocation.
    log.reserve(static_cast<std::size_t>(count) * 140);
    for (int i = 0; i < count; ++i) {
        const unsigned pick = random() % 5;
        const std::string host = "ads" + std::to_string(random() % 5000) + ".example.com";
        // The reason is "URL matched: " plus the host for code URL, otherwise the code itself;
        // times cycle through hours 1 to 12 and minutes 10 to 59.
        log += hw::history::FormatLogLine(hw::history::MakeRecord(
            "3/14/2026 " + std::to_string(1 + i % 12) + ":" + std::to_string(10 + i % 50) +
                ":07 PM",
            "Win a free prize number " + std::to_string(i) + " - Microsoft Internet Explorer",
            host + "/popup/" + std::to_string(random()) + ".html", codes[pick],
            pick == 2 ? "URL matched: " + host : std::string(codes[pick])));
    }
    return log;
}

void BM_LoadLogView100k(benchmark::State& state) {
    hw::sim::SimPlatform sim;
    sim.settings.Save("Hushwing", "General", "FirstTime", "False");
    sim.files.Put("C:\\Hushwing\\filtered.log", MakeLog(kRecords));
    hw::frmMainWin main{sim.platform};
    main.Load();
    for (int i = 0; i < 20; ++i) {
        main.Log().AddToLog("Pending - Microsoft Internet Explorer", "a.b.com/x", "DYNAMIC",
                            "DYNAMIC");
    }
    for (auto _ : state) {
        main.LogView().LoadLogView();
        benchmark::DoNotOptimize(main["lvHistoryLog"].RowCount());
    }
    // Every file record and every added one must become a row, 100,000 + 20 = 100,020, or the run
    // is marked as failed.
    if (main["lvHistoryLog"].RowCount() != kRecords + 20) {
        state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_LoadLogView100k)->Unit(benchmark::kMillisecond);

}  // namespace

// Feeds arbitrary bytes as "filtered.log" through the log reader and the Blocking Log panel, and
// checks what must hold for any file: whole records only, pending records on top and never lost,
// and a flush that appends to the file without touching what was there.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/history_record.h"
#include "platform/sim/sim_platform.h"
#include "shell/main_win.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

const std::string kLog = "C:\\Hushwing\\filtered.log";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    namespace history = hw::history;

    const std::vector<std::string> pending = {history::MakeRecord("w", "t|x", "u", "url", "r")};
    const history::LogView view = history::BuildLogView(bytes, pending);
    Require(view.records.size() == view.linesRead + pending.size());
    Require(view.records.front() == "w|t|x|u|URL");
    for (std::size_t i = 1; i < view.records.size(); ++i) {
        const std::string& record = view.records[i];
        Require(record.find_first_of("\"\r\n") == std::string::npos);
        Require(std::count(record.begin(), record.end(), '|') == 4);
        Require(history::SplitRecord(record).has_value());
    }
    const auto rows = history::ViewRows(view.records);
    Require(rows.size() == view.records.size());
    for (const auto& row : rows) {
        Require(row.size() == 4);
    }
    std::string unwrapped = history::WrapText(bytes);
    unwrapped.erase(std::remove(unwrapped.begin(), unwrapped.end(), '\r'), unwrapped.end());
    std::string plain = bytes;
    plain.erase(std::remove(plain.begin(), plain.end(), '\r'), plain.end());
    Require(unwrapped.size() == plain.size() + (bytes.empty() ? 0 : (bytes.size() - 1) / 62));

    // The panel over the same file, with a block pending, then a flush.
    hw::sim::SimPlatform sim;
    sim.settings.Save("Hushwing", "General", "FirstTime", "False");
    sim.files.Put(kLog, bytes);
    hw::frmMainWin main{sim.platform};
    main.Load();
    main.Log().AddToLog("Pop - Microsoft Internet Explorer", "a.b.c/x", "MANUAL", "Hotkey pressed");
    main.LogView().LoadLogView();
    const hw::ui::Control& list = main["lvHistoryLog"];
    Require(list.RowCount() == static_cast<int>(view.linesRead) + 1);
    Require(list.Row(0).at(1) == "Pop - Microsoft Internet Explorer");
    Require(main["labLogCount"].Caption() == std::to_string(view.linesRead + 1));
    main.Log().FlushLog();
    Require(main.State().colPendingLog->empty());
    Require(sim.files.Peek(kLog) == bytes + history::FormatLogLine(history::MakeRecord(
                                                sim.clock.now, "Pop - Microsoft Internet Explorer",
                                                "a.b.c/x", "MANUAL", "Hotkey pressed")));
    return 0;
}

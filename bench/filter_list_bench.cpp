/*
 * Times the filter-list operations on 100,000 generated entries: loading from a simulated file,
 * re-sorting after one addition, sorted insertion, re-sorting a shuffled list and lookup. One
 * lazily built fixture, shared by every benchmark, writes the entries to a simulated file and
 * loads them back. Each benchmark starts from that file or from a copy of the loaded list. Work
 * that only restores the list between iterations runs with timing paused.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>

#include "filterlists/filter_list.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_locale.h"

namespace {

constexpr std::size_t kEntries = 100000;
const std::string kFolder = "C:\\Hushwing";

// Address- and title-like entries: mixed case, a fifth of them exact ("^...$"), some duplicates.
hw::FilterList MakeEntries(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const char* const tails[] = {".com", ".net", ".org", ".example", "/popup.html"};
    hw::FilterList entries;
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string entry;
        // Each entry is 4 to 19 random characters before one of the five tails, so a draw of 11
        // with ".net" gives 15 + 4 = 19 characters.
        const std::size_t length = 4 + random() % 16;
        for (std::size_t j = 0; j < length; ++j) {
            entry += letters[random() % letters.size()];
        }
        entry += tails[random() % 5];
        if (random() % 5 == 0) {
            entry = "^" + entry + "$";
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

struct Fixture {
    hw::SimLocale locale;
    hw::SimFileSystem files;
    hw::FilterList sorted;

    Fixture() {
        const hw::FilterList unsorted = MakeEntries(kEntries, 1);
        // The entries go through the file format and the loader, so sorted holds what a real load
        // produces, not the generated order.
        files.Put(hw::JoinPath(kFolder, "urlfilter.dat"), hw::FormatFilterListFile(unsorted));
        sorted = hw::LoadFilterList(files, locale, kFolder, "urlfilter.dat");
    }
};

Fixture& Shared() {
    // Built on the first call, before that benchmark's timed loop starts, so no benchmark pays for
    // generating or loading it.
    static Fixture fixture;
    return fixture;
}

void BM_FilterList_LoadAndSort100k(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        hw::FilterList list = hw::LoadFilterList(f.files, f.locale, kFolder, "urlfilter.dat");
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_FilterList_LoadAndSort100k)->Unit(benchmark::kMillisecond);

// The changers' path: append one entry, re-sort, store the result back.
void BM_FilterList_ResortAfterOneAddition100k(benchmark::State& state) {
    Fixture& f = Shared();
    hw::FilterList list = f.sorted;
    const hw::FilterList added = MakeEntries(256, 2);
    std::size_t n = 0;
    // The switch only hands its argument to DoNotOptimize, so using it costs no more than a call.
    const hw::TimerSwitch timer = [](bool on) { benchmark::DoNotOptimize(on); };
    for (auto _ : state) {
        const std::string& entry = added[n++ % added.size()];
        list.push_back(entry);
        list = hw::ReorganiseCollection(std::move(list), f.locale, timer);
        state.PauseTiming();
        // Removing the first entry equal to the added one leaves 100,000 entries with the same
        // contents, even when the new entry duplicated an old one, so every iteration sorts the
        // same input.
        list.erase(std::find(list.begin(), list.end(), entry));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FilterList_ResortAfterOneAddition100k)->Unit(benchmark::kMicrosecond);

void BM_FilterList_InsertSorted100k(benchmark::State& state) {
    Fixture& f = Shared();
    hw::FilterList list = f.sorted;
    const hw::FilterList added = MakeEntries(256, 3);
    std::size_t n = 0;
    for (auto _ : state) {
        const std::size_t at = hw::InsertSorted(list, added[n++ % added.size()], f.locale);
        state.PauseTiming();
        // InsertSorted reports where the entry landed; erasing there, untimed, restores the list
        // for the next insert.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FilterList_InsertSorted100k)->Unit(benchmark::kMicrosecond);

// A list out of order throughout takes the full merge sort.
void BM_FilterList_ResortShuffled100k(benchmark::State& state) {
    Fixture& f = Shared();
    hw::FilterList shuffled = f.sorted;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(4));
    for (auto _ : state) {
        state.PauseTiming();
        // Only the sort is timed, not the copy.
        hw::FilterList list = shuffled;
        state.ResumeTiming();
        list = hw::ReorganiseCollection(std::move(list), f.locale, {});
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_FilterList_ResortShuffled100k)->Unit(benchmark::kMillisecond);

void BM_FilterList_IsInCollection100k(benchmark::State& state) {
    Fixture& f = Shared();
    const bool hit = state.range(0) != 0;
    // Arg 1 looks up the loaded list's middle entry; Arg 0 looks up a fixed string.
    const std::string text = hit ? f.sorted[f.sorted.size() / 2] : "absent.example";
    for (auto _ : state) {
        benchmark::DoNotOptimize(hw::IsInCollection(f.sorted, text));
    }
    state.SetLabel(hit ? "hit in the middle" : "miss");
}
BENCHMARK(BM_FilterList_IsInCollection100k)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

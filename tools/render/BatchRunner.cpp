/*
 * Hands out jobs through a shared atomic counter to a pool of worker threads, while the calling
 * thread sums their per-file progress into the bar until every job has finished.
 */
#include "BatchRunner.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace jrq::render {

std::vector<FileReport> BatchRunner::run(const std::vector<RenderJob>& jobs, ProgressBar& bar)
{
    const size_t count = jobs.size();
    std::vector<FileReport> reports(count);
    std::vector<std::atomic<int>> progress(count); // thousandths per file
    std::atomic<size_t> next{0};
    std::atomic<int> finished{0};
    auto work = [&] {
        // next++ gives each index to exactly one thread, so each report and each progress slot has
        // a single writer and needs no lock.
        for (size_t i = next++; i < count; i = next++) {
            reports[i] = Renderer(options, factory, jobs[i], progress[i]).run();
            ++finished;
        }
    };
    std::vector<std::thread> workers;
    // With 3 files and -j 8 only 3 threads start; with no files none start, the loop below never
    // waits, and the bar is just cleared.
    const size_t threads = std::min(count, static_cast<size_t>(std::max(options.jobs, 1)));
    for (size_t t = 0; t < threads; ++t)
        workers.emplace_back(work);
    // Short naps keep the end of a quick render quick; the bar is redrawn every tenth.
    for (int nap = 0; finished.load() < static_cast<int>(count); ++nap) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (nap % 10 != 9)
            continue;
        double permille = 0;
        for (const auto& share : progress)
            permille += share.load(std::memory_order_relaxed);
        bar.show(permille / (1000.0 * static_cast<double>(count)), finished.load(),
                 static_cast<int>(count));
    }
    for (std::thread& worker : workers)
        worker.join();
    bar.clear();
    return reports;
}

} // namespace jrq::render

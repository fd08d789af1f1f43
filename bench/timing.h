#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <numeric>
#include <vector>

namespace vant::bench {

/// How long each run of some work took.
struct Timings {
    std::vector<double> seconds;
    /// Of all threads together. Other programs disturb these far less.
    std::vector<double> processorSeconds;

    void measure(const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t processorStart = std::clock();
        work();
        processorSeconds.push_back(double(std::clock() - processorStart) / CLOCKS_PER_SEC);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
};

inline double sum(const std::vector<double>& samples) { return std::accumulate(samples.begin(), samples.end(), 0.0); }

/// The value that `share` of the samples lie below.
inline double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[size_t(share * double(samples.size() - 1))];
}

inline double median(const std::vector<double>& samples) { return percentile(samples, 0.5); }

}  // namespace vant::bench

#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace vant::bench {

inline double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The value that `share` of the samples lie below.
inline double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[size_t(share * double(samples.size() - 1))];
}

inline double median(const std::vector<double>& samples) { return percentile(samples, 0.5); }

}  // namespace vant::bench

/*
 * Runs a measurement in a forked child and brings its figures back through a temporary file that
 * both processes hold open. The child writes a name and a value per line; the parent waits for it
 * to exit, then reads them into a map. If measure() throws, nothing has been written yet and the
 * map stays empty.
 */
#include "fresh_process.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

namespace vant::bench {
namespace {

[[noreturn]] void measureAndExit(const std::function<Figures()>& measure, std::FILE* results) {
    try {
        for (const auto& [name, value] : measure()) fmt::print(results, "{} {}\n", name, value);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
    }
    // _exit() flushes no streams, so the results must be pushed out first. It also skips the exit
    // handlers inherited from the parent.
    std::fflush(results);
    _exit(0);
}

}  // namespace

Figures inFreshProcess(const std::function<Figures()>& measure) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> results(std::tmpfile(), std::fclose);
    const pid_t child = results ? fork() : -1;
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) measureAndExit(measure, results.get());
    waitpid(child, nullptr, 0);

    // The child's writes moved the file offset, which the two processes share.
    std::rewind(results.get());
    Figures figures;
    char name[64];
    for (double value = 0; std::fscanf(results.get(), "%63s %lf", name, &value) == 2;) figures[name] = value;
    return figures;
}

}  // namespace vant::bench

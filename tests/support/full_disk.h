#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace vant {

/// While it lives, no file of this process can grow beyond a few bytes, as if the disk were full.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        signal(SIGXFSZ, SIG_IGN);
        const rlimit full{kRoomLeft, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    static constexpr rlim_t kRoomLeft = 4;
    rlimit usual_{};
};

}  // namespace vant

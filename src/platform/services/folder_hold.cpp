#include "platform/services/folder_hold.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/log.h"

namespace vant {

namespace fs = std::filesystem;

FolderHold::FolderHold() {
    const fs::path folder = world().options.dataFolder;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    lockFile_ = ::open((folder / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFile_ >= 0 && ::flock(lockFile_, LOCK_EX | LOCK_NB) == 0) {
        removeAbandonedDrafts();
        return;
    }
    const int failure = errno;
    if (lockFile_ >= 0) ::close(lockFile_);
    lockFile_ = -1;
    isShared_ = failure == EWOULDBLOCK;
    if (isShared_) {
        logWarning("{} is in use by another copy of the program, so this one stores nothing", folder.string());
    } else {
        // Writes go on, each through a draft of its own, so what is put in place is still one whole file.
        logWarning("{} cannot be held for this copy alone: {}", folder.string(), std::strerror(failure));
    }
}

FolderHold::~FolderHold() {
    if (lockFile_ >= 0) ::close(lockFile_);
}

/// Only the copy that holds the folder writes, so the drafts that it finds were left by a copy that was stopped in the
/// middle of a write.
void FolderHold::removeAbandonedDrafts() const {
    std::error_code failure;
    for (const fs::directory_entry& entry : fs::directory_iterator(world().options.dataFolder, failure)) {
        if (entry.is_regular_file(failure) && entry.path().filename().string().ends_with(kDraftEnding)) {
            fs::remove(entry.path(), failure);
        }
    }
}

}  // namespace vant

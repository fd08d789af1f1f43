#pragma once

#include "platform/world.h"

namespace vant {

/// This copy of the program's hold on the data folder, for as long as the world lasts: a lock on a file there, which
/// the system lets go of when the process ends, however it ends. A copy that finds the folder held by another reads
/// what is stored and writes nothing for the whole run, since what it read may be older than what the other stores.
class FolderHold : public System {
public:
    static constexpr char kLockFile[] = "in-use.lock";
    /// What a write leaves while it is under way; the name of a stored file, a mark of its own, and this.
    static constexpr char kDraftEnding[] = ".new";

    FolderHold();
    ~FolderHold() override;
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

    bool isShared() const { return isShared_; }

private:
    void removeAbandonedDrafts() const;

    int lockFile_ = -1;
    bool isShared_ = false;
};

}  // namespace vant

#include "platform/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/log.h"
#include "platform/services/folder_hold.h"

namespace vant {
namespace {

namespace fs = std::filesystem;

/// Far more than anything that the game writes.
constexpr size_t kLargestStoredFile = size_t(16) << 20;
/// mkostemps fills these in with a mark of its own.
constexpr char kDraftMark[] = ".XXXXXX";

fs::path pathOf(std::string_view name) { return world().options.dataFolder / name; }

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(size_t(written));
    }
    return true;
}

/// Each write has a draft of its own beside the file, so that two writers never truncate each other's, and what is
/// renamed into place is always one whole file.
std::optional<fs::path> writeDraft(const fs::path& path, std::string_view bytes) {
    std::string draft = path.string() + kDraftMark + FolderHold::kDraftEnding;
    const int file = ::mkostemps(draft.data(), int(std::strlen(FolderHold::kDraftEnding)), O_CLOEXEC);
    if (file < 0) return {};
    int failure = writeAll(file, bytes) && ::fsync(file) == 0 ? 0 : errno;
    if (::close(file) != 0 && failure == 0) failure = errno;
    if (failure == 0) return draft;
    ::unlink(draft.c_str());
    errno = failure;
    return {};
}

/// A rename is on the disk only once its folder is.
void syncFolder(const fs::path& path) {
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

/// What the data folder holds for this run, beside the files themselves.
class StoredFiles : public System {
public:
    StoredFiles() : hold_(world().system<FolderHold>()) {}

    bool isShared() const { return hold_.isShared(); }

    void setAside(const fs::path& path) {
        if (isShared()) return logWarning("{} cannot be read", path.string());
        std::error_code failure;
        fs::path aside = path.string() + ".unreadable";
        for (int n = 2; fs::exists(aside, failure); ++n) aside = fmt::format("{}.unreadable{}", path.string(), n);
        fs::rename(path, aside, failure);
        if (!failure)
            return logWarning("{} cannot be read and was set aside as {}", path.string(), aside.filename().string());
        logWarning("{} can be neither read nor set aside: {}", path.string(), failure.message());
        protected_.push_back(path);
    }

    bool write(std::string_view name, std::string_view bytes) {
        if (isShared()) return false;
        owed_.erase(std::string(name));
        writeOwed();
        return writeNow(pathOf(name), bytes);
    }

    void owe(std::string_view name, std::string_view bytes) {
        if (!isShared()) owed_.insert_or_assign(std::string(name), std::string(bytes));
    }

private:
    void run(Phase phase) override {
        if (phase == Phase::BetweenScenes || phase == Phase::FocusLost || phase == Phase::Quit) writeOwed();
    }

    void writeOwed() {
        for (auto owed = owed_.begin(); owed != owed_.end();) {
            owed = writeNow(pathOf(owed->first), owed->second) ? owed_.erase(owed) : std::next(owed);
        }
    }

    bool writeNow(const fs::path& path, std::string_view bytes) const {
        if (std::ranges::count(protected_, path)) {
            logError("{} was not written, to keep what it holds", path.string());
            return false;
        }
        std::error_code ignored;
        fs::create_directories(path.parent_path(), ignored);
        const std::optional<fs::path> draft = writeDraft(path, bytes);
        if (draft && ::rename(draft->c_str(), path.c_str()) == 0) {
            syncFolder(path.parent_path());
            return true;
        }
        const int failure = errno;
        if (draft) ::unlink(draft->c_str());
        logError("{} could not be written: {}", path.string(), std::strerror(failure));
        return false;
    }

    FolderHold& hold_;
    /// Files that could be neither read nor moved out of the way, and so must not be written.
    std::vector<fs::path> protected_;
    /// The newest bytes of each kept file whose write failed.
    std::map<std::string, std::string, std::less<>> owed_;
};

StoredFiles& storedFiles() { return world().system<StoredFiles>(); }

}  // namespace

std::optional<std::string> readFile(const fs::path& path, size_t maxBytes) {
    std::error_code failure;
    const uintmax_t size = fs::file_size(path, failure);
    if (failure || size > maxBytes) return {};
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size))) return {};
    return bytes;
}

storage::Loaded storage::load(std::string_view name, const std::function<bool(const std::string&)>& parse) {
    // Before anything is read, so that what a copy that holds the folder reads is what it will write over.
    StoredFiles& files = storedFiles();
    const fs::path path = pathOf(name);
    std::error_code failure;
    if (!fs::exists(path, failure)) return Loaded::Missing;
    const std::optional<std::string> bytes = readFile(path, kLargestStoredFile);
    if (bytes && parse(*bytes)) return Loaded::Read;
    files.setAside(path);
    return Loaded::Unreadable;
}

bool storage::write(std::string_view name, std::string_view bytes) { return storedFiles().write(name, bytes); }

void storage::keep(std::string_view name, std::string_view bytes) {
    if (!write(name, bytes)) storedFiles().owe(name, bytes);
}

bool storage::isShared() { return storedFiles().isShared(); }

}  // namespace vant

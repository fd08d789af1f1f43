#pragma once

// Downloads. They run beside the frames and never hold one up. Only http and https are spoken, and certificates are
// verified against the system's authorities, or against the file that the setting "trusted-certificates" names.

#include <memory>
#include <string>

namespace vant {

class Image;

/// A download that goes beyond one of these fails.
struct DownloadLimits {
    float seconds = 15;  ///< Real seconds for the whole transfer.
    size_t bytes = 8 << 20;
};

/// One GET. It ends between frames, and letting go of it cancels it.
///
///     const Download download = Download::text(address);
///     co_await until([&] { return download.isDone(); });
class Download {
public:
    static Download text(const std::string& address, DownloadLimits limits = {});
    /// Also fails when the answer is no picture, or a larger one than Image decodes.
    static Download image(const std::string& address, DownloadLimits limits = {});

    bool isDone() const;
    /// Done, and answered with a status of 200 to 299.
    bool succeeded() const;
    /// Why it failed.
    const std::string& error() const;
    /// Once it has succeeded.
    const std::string& body() const;
    const Image& picture() const;

private:
    class Transfer;
    friend class Downloads;

    explicit Download(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

    std::shared_ptr<Transfer> transfer_;
};

}  // namespace vant

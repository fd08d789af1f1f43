/*
 * Fetches text and pictures over HTTP without holding up a frame. Each request is a transfer
 * shared between the caller's Download and a list, and all of them run on one curl multi handle.
 * In the Services phase that handle moves the transfers on, finished ones are checked, pictures
 * that decode on a thread of their own are polled, and whatever is done leaves the list. A
 * transfer goes from Fetching to Done, with Decoding between for a picture, and a non-empty error
 * is what marks a failure.
 */
#include <curl/curl.h>
#include <future>
#include <utility>

#include "platform/device.h"
#include "platform/https.h"
#include "platform/renderer/image.h"
#include "platform/world.h"

namespace vant {
namespace {

constexpr long kMaxRedirects = 5;

}  // namespace

/// A request, and what has come of it.
class Download::Transfer {
public:
    enum class Stage { Fetching, Decoding, Done };

    Stage stage = Stage::Fetching;
    std::string error;
    std::string body;
    Image picture;

    Transfer(const std::string& address, DownloadLimits limits, bool wantsPicture)
        : limits_(limits), wantsPicture_(wantsPicture) {
        CURL* request = handle();
        // Curl copies the strings it is given, so neither the address nor the certificate path
        // below has to outlive its call.
        curl_easy_setopt(request, CURLOPT_URL, address.c_str());
        curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
        // What was asked for in private is not handed on to an open line.
        curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, address.starts_with("http:") ? "http,https" : "https");
        curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(request, CURLOPT_SSL_VERIFYHOST, 2L);
        // A certificate file named by the device takes the place of curl's default one. The
        // default folder is switched off as well, or its certificates would still count.
        if (const std::string authorities = device::setting("trusted-certificates"); !authorities.empty()) {
            curl_easy_setopt(request, CURLOPT_CAINFO, authorities.c_str());
            curl_easy_setopt(request, CURLOPT_CAPATH, nullptr);
        }
        // Curl takes 0 for no time limit at all. 0.0004 seconds would be cut to 0 milliseconds, so
        // it is raised to 1.
        curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, std::max(1L, long(limits.seconds * 1000)));
        curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up waits for a name look-up that hangs.
        curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, receive);
        // Curl keeps this bare pointer, so a transfer must stay at its address while it is being
        // fetched. The shared pointer in the list sees to that.
        curl_easy_setopt(request, CURLOPT_WRITEDATA, this);
    }

    CURL* handle() const { return handle_.get(); }

    void endFetching(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        // This comes first because refusing a chunk also makes curl report an error, and that one
        // would only speak of a failed write.
        if (isTooLarge_) return fail(fmt::format("the answer is longer than {} bytes", limits_.bytes));
        if (result != CURLE_OK) return fail(curl_easy_strerror(result));
        // For curl an answer such as 404 is a transfer that went well, so the status has to be
        // checked here.
        if (status < 200 || status > 299) return fail(fmt::format("the server answered with status {}", status));

        // For a picture, the bytes move on to the decoding thread, and `body` is empty from then
        // on.
        stage = wantsPicture_ ? Stage::Decoding : Stage::Done;
        // A large picture takes many frames' time to decode.
        if (wantsPicture_)
            decoding_ =
                std::async(std::launch::async, [bytes = std::exchange(body, {})] { return Image::decode(bytes); });
    }

    // Waits for zero seconds, which only asks whether the thread has finished. The future can be
    // read once, and both ways out below end in Done, so it is not read again.
    void checkDecoding() {
        if (stage != Stage::Decoding || decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        std::optional<Image> decoded = decoding_.get();
        if (!decoded) return fail("the answer is no picture, or too large a one");
        picture = std::move(*decoded);
        stage = Stage::Done;
    }

private:
    // Curl calls this for each chunk, with an element size that is always 1. With a limit of 1000
    // bytes and 900 received, a chunk of 100 is taken and one of 101 ends the transfer, with
    // nothing of it stored.
    static size_t receive(char* bytes, size_t, size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        self.isTooLarge_ = self.body.size() + count > self.limits_.bytes;
        if (self.isTooLarge_) return CURL_WRITEFUNC_ERROR;
        self.body.append(bytes, count);
        return count;
    }

    // Drops what was received so far, so that a failed download never shows part of an answer.
    void fail(std::string why) {
        error = std::move(why);
        body.clear();
        stage = Stage::Done;
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
    std::future<std::optional<Image>> decoding_;
    DownloadLimits limits_;
    bool wantsPicture_;
    bool isTooLarge_ = false;
};

/// Gives every transfer its turn, once a frame.
class Downloads : public System {
public:
    using Transfer = Download::Transfer;

    Downloads() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }

    // Handles have to leave the multi handle before either is cleaned up, and the list lets go of
    // its transfers before curl shuts down.
    ~Downloads() override {
        for (const auto& transfer : transfers_) curl_multi_remove_handle(multi_, transfer->handle());
        transfers_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    Download begin(const std::string& address, DownloadLimits limits, bool wantsPicture) {
        transfers_.push_back(std::make_shared<Transfer>(address, limits, wantsPicture));
        curl_multi_add_handle(multi_, transfers_.back()->handle());
        return Download(transfers_.back());
    }

    void run(Phase phase) override {
        if (phase != Phase::Services || transfers_.empty()) return;
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            // Curl names only its own handle, so the transfer is looked up by it.
            const auto ended = std::ranges::find(transfers_, message->easy_handle, &Transfer::handle);
            if (message->msg == CURLMSG_DONE && ended != transfers_.end()) (*ended)->endFetching(message->data.result);
        }
        for (const auto& transfer : transfers_) transfer->checkDecoding();
        std::erase_if(transfers_, [this](const auto& transfer) { return release(transfer); });
    }

private:
    /// Lets go of one that is done, or that nobody waits for any more.
    bool release(const std::shared_ptr<Transfer>& transfer) {
        // A count of 1 means that only the list still holds the transfer. One that is decoding
        // stays until it is done, because destroying the future of `std::async` would block the
        // frame until the thread ends.
        const bool isAbandoned = transfer.use_count() == 1 && transfer->stage == Transfer::Stage::Fetching;
        if (transfer->stage != Transfer::Stage::Done && !isAbandoned) return false;
        // For an abandoned transfer this is also what stops it halfway.
        curl_multi_remove_handle(multi_, transfer->handle());
        return true;
    }

    CURLM* multi_ = nullptr;
    std::vector<std::shared_ptr<Transfer>> transfers_;
};

Download Download::text(const std::string& address, DownloadLimits limits) {
    return world().system<Downloads>().begin(address, limits, false);
}

Download Download::image(const std::string& address, DownloadLimits limits) {
    return world().system<Downloads>().begin(address, limits, true);
}

bool Download::isDone() const { return transfer_->stage == Transfer::Stage::Done; }
bool Download::succeeded() const { return isDone() && transfer_->error.empty(); }
const std::string& Download::error() const { return transfer_->error; }
const std::string& Download::body() const { return transfer_->body; }
const Image& Download::picture() const { return transfer_->picture; }

}  // namespace vant

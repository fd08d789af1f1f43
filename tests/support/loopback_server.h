#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace vant {

/// A real web server on this machine, for as long as the object lives. Add its pages before the first request.
class LoopbackServer {
public:
    enum class Scheme { Http, Https };

    struct Answer {
        std::string body;
        int status = 200;
        std::string location;  ///< For a redirect.
        /// It is sent only once `release` has been called.
        bool isHeldBack = false;
    };

    /// For HTTPS it makes a certificate for 127.0.0.1, which nobody trusts until given `certificateFile`.
    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    void serve(const std::string& path, Answer answer);
    /// `answer` is called on the server's thread.
    void serve(const std::string& path, std::function<Answer()> answer);
    void release();
    /// From now on connections are refused.
    void stop();

    /// With the port: "127.0.0.1:4321".
    std::string host() const;
    std::string address(const std::string& path) const;
    /// For the setting "trusted-certificates".
    std::filesystem::path certificateFile() const;
    int requestCount() const;

private:
    struct Running;

    std::unique_ptr<Running> running_;
};

/// Plays frames, leaving the network real time between them, until the condition holds. False if it never does.
[[nodiscard]] bool stepInRealTimeUntil(const std::function<bool()>& condition);

}  // namespace vant

/*
 * Runs an HTTP or HTTPS server on a thread of its own, so that a test can make real requests
 * without leaving the machine. The constructor binds a free port and waits until the server
 * listens, serve() adds pages, and stop() ends the thread. The test's thread and the server's
 * handlers share the Running object, where the request count and the release flag are atomic for
 * that reason.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <atomic>
#include <thread>

#include "platform/world.h"

namespace vant {
namespace {

using namespace std::chrono_literals;

constexpr char kHost[] = "127.0.0.1";

// Makes a key and a certificate that is signed with that same key, and writes only the certificate
// to the file. A client that is given the file can then verify the server.
std::unique_ptr<httplib::Server> makeSecureServer(const std::filesystem::path& certificateFile) {
    constexpr long kDay = 24 * 60 * 60;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    // It is valid from a day before now until a day after.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kDay);
    X509_set_pubkey(certificate, key.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    // Clients check an IP address against this extension, not against the common name above.
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate, address, -1);
    // X509_add_ext stores a copy, so this one must be freed here.
    X509_EXTENSION_free(address);
    // Signing comes last because the signature covers everything set before it.
    X509_sign(certificate, key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate);
    return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

struct LoopbackServer::Running {
    Scheme scheme;
    std::filesystem::path certificateFile;
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    int port = 0;
    std::atomic<int> requests = 0;
    std::atomic<bool> released = false;
};

LoopbackServer::LoopbackServer(Scheme scheme) : running_(new Running{scheme}) {
    // Keeps a proxy from the environment out of the way of requests to this host. It stays set for
    // the rest of the process.
    setenv("no_proxy", kHost, 1);
    Running& self = *running_;
    if (scheme == Scheme::Https) {
        std::string path = std::filesystem::temp_directory_path() / "vantorkesh-certificate-XXXXXX";
        // mkstemp fills in the X's in place and opens the file. Only the name is needed, so the
        // descriptor is closed at once.
        close(mkstemp(path.data()));
        self.certificateFile = path;
        self.server = makeSecureServer(path);
    } else {
        self.server = std::make_unique<httplib::Server>();
    }
    self.server->set_keep_alive_max_count(1);  // An idle connection would hold up the end of the test.
    // Binding before the thread starts means that the port is known when the constructor returns.
    self.port = self.server->bind_to_any_port(kHost);
    self.listener = std::thread([&self] { self.server->listen_after_bind(); });
    while (!self.server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // The thread must be joined before Running is destroyed, as destroying a joinable std::thread
    // ends the program.
    stop();
    if (!certificateFile().empty()) std::filesystem::remove(certificateFile());
}

void LoopbackServer::serve(const std::string& path, Answer answer) {
    serve(path, [answer] { return answer; });
}

void LoopbackServer::serve(const std::string& path, std::function<Answer()> answer) {
    // A request counts as soon as it arrives, even while its answer is held back. Requests for
    // paths that were never added are not counted.
    running_->server->Get(path, [&self = *running_, answer](const httplib::Request&, httplib::Response& response) {
        ++self.requests;
        const Answer reply = answer();
        while (reply.isHeldBack && !self.released) std::this_thread::sleep_for(1ms);
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
        if (!reply.location.empty()) response.set_header("Location", reply.location);
    });
}

// The flag is never cleared, so later answers that are marked as held back go out at once too.
void LoopbackServer::release() { running_->released = true; }

void LoopbackServer::stop() {
    if (!running_->listener.joinable()) return;
    // A handler still waiting for the release would never finish, and the join below would hang.
    release();
    running_->server->stop();
    running_->listener.join();
}

std::string LoopbackServer::host() const { return kHost + (":" + std::to_string(running_->port)); }

std::string LoopbackServer::address(const std::string& path) const {
    return (running_->scheme == Scheme::Https ? "https://" : "http://") + host() + path;
}

std::filesystem::path LoopbackServer::certificateFile() const { return running_->certificateFile; }

int LoopbackServer::requestCount() const { return running_->requests; }

bool stepInRealTimeUntil(const std::function<bool()>& condition) {
    const auto patienceEnds = std::chrono::steady_clock::now() + 60s;
    // The condition is tested before the first frame, so one that already holds plays none.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > patienceEnds) return false;
        world().step();
        std::this_thread::sleep_for(500us);
    }
    return true;
}

}  // namespace vant

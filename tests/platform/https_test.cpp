/*
 * Fetches texts and pictures from servers on the same machine and checks what a Download reports
 * at its end. A test first tells the server what to answer under a path, then starts a Download
 * and passes it to finished(), which steps frames in real time until the transfer is over. After
 * that the body, the picture or the error can be read. Failures are told apart by a fragment of
 * the error text.
 */
#include "platform/https.h"
#include "platform/renderer/image.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

namespace vant {
namespace {

using testing::HasSubstr;

class Https : public WorldTest {
protected:
    // Takes the Download by value and returns it, so that a test can start, await and read one in
    // a single expression. A transfer that is done before a frame has passed counts as a failure,
    // since results should arrive between frames.
    static Download finished(Download download) {
        EXPECT_FALSE(download.isDone()) << "it must end between frames";
        EXPECT_TRUE(stepInRealTimeUntil([&] { return download.isDone(); }));
        return download;
    }

    LoopbackServer server;
};

TEST_F(Https, FetchesTextAndPicturesAndFollowsRedirects) {
    server.serve("/text", {"hello"});
    server.serve("/moved", {.status = 302, .location = "/text"});
    server.serve("/picture", {Image(3, 2, colors::red).encodePng()});

    EXPECT_EQ(finished(Download::text(server.address("/moved"))).body(), "hello");
    const Download picture = finished(Download::image(server.address("/picture")));
    ASSERT_TRUE(picture.succeeded());
    EXPECT_EQ(picture.picture().width(), 3);
    EXPECT_EQ(picture.picture().pixel(2, 1), colors::red);
}

TEST_F(Https, FramesGoOnWhileASlowServerThinks) {
    server.serve("/slow", {.body = "at last", .isHeldBack = true});
    const Download download = Download::text(server.address("/slow"), {.seconds = 600});
    // Waits until the request has reached the server. Otherwise the 100 frames might pass before
    // the transfer had begun and would prove nothing. The limit of 600 seconds keeps a timeout
    // from ending it.
    ASSERT_TRUE(stepInRealTimeUntil([&] { return server.requestCount() == 1; }));
    stepFrames(100);
    EXPECT_FALSE(download.isDone());

    server.release();
    EXPECT_EQ(finished(download).body(), "at last");
}

TEST_F(Https, WhatIsWrongOrBeyondTheLimitsFails) {
    const std::string png = Image(64, 64, colors::red).encodePng();
    // The body is a valid picture, so the status alone must make this one fail.
    server.serve("/error", {png, 500});
    server.serve("/rubbish", {"<html>"});
    server.serve("/cut", {png.substr(0, png.size() / 2)});
    // One pixel wider than the limit but a single row high: the file stays below the 4000 bytes
    // allowed further down, and the size of the picture is what gets refused.
    server.serve("/wide", {Image(Image::kMaxDecodedSide + 1, 1).encodePng()});
    server.serve("/long", {std::string(5000, 'x')});
    server.serve("/loop", {.status = 302, .location = "/loop"});
    server.serve("/local", {.status = 302, .location = "file:///etc/hostname"});
    server.serve("/silent", {.isHeldBack = true});

    const std::pair<std::string, const char*> cases[]{
        {server.address("/error"), "status 500"}, {server.address("/rubbish"), "no picture"},
        {server.address("/cut"), "no picture"},   {server.address("/wide"), "too large"},
        {server.address("/long"), "longer than"}, {server.address("/loop"), "redirects"},
        {server.address("/local"), "protocol"},   {"file:///etc/hostname", "protocol"}};
    for (const auto& [address, reason] : cases) {
        const Download download = finished(Download::image(address, {.bytes = 4000}));
        EXPECT_FALSE(download.succeeded()) << address;
        EXPECT_THAT(download.error(), HasSubstr(reason)) << address;
    }
    EXPECT_THAT(finished(Download::text(server.address("/silent"), {.seconds = 0.1f})).error(), HasSubstr("Timeout"));
    // With the server stopped its address still has the right form, but nobody answers there.
    server.stop();
    EXPECT_THAT(finished(Download::text(server.address("/error"))).error(), HasSubstr("connect"));
}

TEST_F(Https, TrustsOnlyVerifiedCertificatesAndNeverFallsBackToAnOpenLine) {
    LoopbackServer secure(LoopbackServer::Scheme::Https);
    secure.serve("/text", {"secret"});
    secure.serve("/downgrade", {.status = 302, .location = server.address("/text")});
    // The open server has a good answer ready under the redirect's target. A client that followed
    // it would succeed, and the request count of 0 at the end shows that no request went out.
    server.serve("/text", {"open"});
    EXPECT_THAT(finished(Download::text(secure.address("/text"))).error(), HasSubstr("certificate"));

    options.settings["trusted-certificates"] = secure.certificateFile();
    // The certificate setting is changed first and the world restarted after it, so that the new
    // world starts with it.
    restartWorld();
    EXPECT_EQ(finished(Download::text(secure.address("/text"))).body(), "secret");
    EXPECT_FALSE(finished(Download::text(secure.address("/downgrade"))).succeeded());
    EXPECT_EQ(server.requestCount(), 0);
}

}  // namespace
}  // namespace vant

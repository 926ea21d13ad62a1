// The desktop's HTTP client against a small server of the test's own on 127.0.0.1: requests
// go out whole (method, headers, a binary body), answers come back only through Deliver() on
// the calling thread, and the ways a request fails are transport errors, not crashes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/sdl/CurlHttpClient.h"
#include "platform/sdl/ServiceJson.h"

namespace {
// The fake service in a child process, stopped by its PID.
class FakeService {
public:
    // Starts the Python service and waits for the port number it prints first on its stdout, which
    // is a pipe to this process. If the pipe, the fork or the exec fails, port stays 0, and the
    // fixture reads that as "not started".
    FakeService() {
        int out[2];
        if (pipe(out) != 0) {
            return;
        }
        _pid = fork();
        if (_pid == 0) {
            // The pipe's write end becomes the child's stdout. The two original descriptors are
            // then surplus and are closed before the exec.
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            // The argument list is variadic, so its end marker is cast to a real pointer type.
            execlp("python3", "python3", FAKE_SERVICE, static_cast<char*>(nullptr));
            // Reached only if the exec failed. _exit() skips the exit handlers and stdio buffers
            // the child copied from the test process, which exit() would run and flush a second
            // time.
            _exit(127);
        }
        // The parent has to drop its own write end. Otherwise a child that dies before printing
        // would leave the read below waiting forever instead of seeing the end of the file.
        close(out[1]);
        FILE* lines = fdopen(out[0], "r");
        if (lines != nullptr && std::fscanf(lines, "%d", &port) != 1) {
            port = 0;
        }
        if (lines != nullptr) {
            std::fclose(lines);
        }
    }
    ~FakeService() {
        // With no child _pid is -1, and kill(-1) would signal every process this user may signal,
        // hence the guard. waitpid() then collects the child so no zombie is left.
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    int port = 0;

private:
    pid_t _pid = -1;
};

// Delivers until the answer is in, for at most `seconds`.
HttpResponse Await(CurlHttpClient& http, HttpRequest request, double seconds = 10.0) {
    std::optional<HttpResponse> answer;
    // The callback compares its thread with this one. onLoop starts false, so the expectation
    // below fails both for a callback on a worker thread and for one that did not come in time.
    const std::thread::id loop = std::this_thread::get_id();
    bool onLoop = false;
    http.Send(std::move(request), [&](const HttpResponse& response) {
        answer = response;
        onLoop = std::this_thread::get_id() == loop;
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The callback runs inside Deliver() on this thread, so answer needs no lock. The steady clock
    // keeps the limit right even if the system time is changed.
    while (!answer && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        http.Deliver();
    }
    EXPECT_TRUE(onLoop);
    // A timeout becomes a response with status 0 and an error text, so the caller's own checks
    // fail with a readable message instead of reading an empty optional.
    return answer.value_or(HttpResponse{0, {}, "no answer in time"});
}

// GoogleTest builds a new fixture for each test, so each one has its own server process and
// client. Members are destroyed in reverse order: the client goes first, while the server is still
// running.
class CurlHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (service.port == 0) {
            GTEST_SKIP() << "the fake service did not start (python3)";
        }
    }
    FakeService service;
    CurlHttpClient http;
};

TEST_F(CurlHttpClientTest, APostCarriesItsHeadersAndBinaryBody) {
    HttpRequest request;
    request.method = "POST";
    request.url = service.Url("/v1/runs");
    request.headers = {{"Plimbo-Ticket", "t-1"},
                       {"Authorization", "Bearer abc"},
                       {"Content-Type", "application/octet-stream"}};
    // The zeros at the front and in the middle would cut the body short if it were handled as a C
    // string. The service reports back 6 bytes with the sum 0+1+2+255+0+7 = 265.
    request.body = {0, 1, 2, 255, 0, 7};
    const HttpResponse response = Await(http, request);
    ASSERT_TRUE(response.Answered()) << response.transportError;
    EXPECT_EQ(response.status, 201);
    const auto echo = ServiceJson::Parse(response.BodyText());
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->TextOf("method"), "POST");
    EXPECT_EQ(echo->TextOf("path"), "/v1/runs");
    EXPECT_EQ(echo->TextOf("ticket"), "t-1");
    EXPECT_EQ(echo->TextOf("authorization"), "Bearer abc");
    EXPECT_EQ(echo->TextOf("type"), "application/octet-stream");
    EXPECT_EQ(echo->TextOf("length"), "6");
    EXPECT_EQ(echo->TextOf("sum"), "265");
}

TEST_F(CurlHttpClientTest, AnswersComeInTheOrderSent) {
    std::vector<std::string> paths;
    for (const char* path : {"/a", "/b", "/c"}) {
        HttpRequest request;
        request.url = service.Url(path);
        http.Send(request, [&paths](const HttpResponse& response) {
            const auto echo = ServiceJson::Parse(response.BodyText());
            // An answer that does not parse still adds a "?", so the count reaches 3, the wait
            // ends, and the comparison shows which place went wrong.
            paths.push_back(echo ? echo->TextOf("path").value_or("?") : "?");
        });
    }
    // At most 2000 rounds of 5 ms, about ten seconds, before the comparison fails on a short list.
    for (int i = 0; i < 2000 && paths.size() < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        http.Deliver();
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"/a", "/b", "/c"}));
}

// An error status is still an answer, with its body intact. An oversized reply and a refused
// connection are not: they leave Answered() false.
TEST_F(CurlHttpClientTest, FailuresAreStatusesOrTransportErrors) {
    HttpRequest refused;
    refused.url = service.Url("/status/409");
    const HttpResponse status = Await(http, refused);
    EXPECT_EQ(status.status, 409);
    EXPECT_EQ(status.BodyText(), R"({"error":"asked for"})");

    HttpRequest large;
    large.url = service.Url("/large");
    const HttpResponse tooLarge = Await(http, large);
    EXPECT_FALSE(tooLarge.Answered());
    EXPECT_FALSE(tooLarge.transportError.empty());

    HttpRequest closed;  // a port nobody listens on: the service's own, after it stops
    closed.url = "http://127.0.0.1:1/v1/players";
    const HttpResponse none = Await(http, closed);
    EXPECT_FALSE(none.Answered());
    EXPECT_EQ(none.status, 0);
}

// Deliver() is not called here, so the callback could run only from the transfer itself or from
// the client's destructor, and neither may do it. The time limit shows that the destructor does
// not wait for the slow reply.
TEST_F(CurlHttpClientTest, StoppingAbandonsATransferUnderWayWithoutItsCallback) {
    bool called = false;
    const auto start = std::chrono::steady_clock::now();
    {
        CurlHttpClient client;
        HttpRequest slow;
        slow.url = service.Url("/slow");
        client.Send(slow, [&called](const HttpResponse&) { called = true; });
        // Gives the transfer time to get under way, so that leaving the scope interrupts a running
        // request and not one still in the queue.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_FALSE(called);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}
}  // namespace

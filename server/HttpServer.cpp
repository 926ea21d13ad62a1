#include "HttpServer.h"

#include <utility>  // Boost 1.74's awaitable.hpp uses std::exchange without it

#include <algorithm>
#include <boost/asio.hpp>
#include <boost/beast.hpp>
#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "Api.h"
#include "ServiceLog.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {
constexpr size_t kHeaderLimit = 8 * 1024;
constexpr size_t kJsonBodyLimit = 16 * 1024;
constexpr auto kIdleTimeout = std::chrono::seconds(30);
constexpr auto kBodyTimeout = std::chrono::seconds(60);

std::string Header(const http::request<http::string_body>& req, std::string_view name) {
    const auto it = req.find(beast::string_view(name.data(), name.size()));
    return it == req.end() ? std::string() : std::string(it->value());
}

http::response<http::string_body> MakeResponse(const ApiResponse& answer, unsigned version,
                                               bool keepAlive) {
    http::response<http::string_body> res{static_cast<http::status>(answer.status), version};
    res.set(http::field::server, "plimbo-server");
    res.set(http::field::content_type, answer.contentType);
    res.set(http::field::cache_control, "no-store");
    res.keep_alive(keepAlive);
    res.body() = answer.body;
    res.prepare_payload();
    return res;
}

// After refusing an oversized body: reads (and drops) what the client is still sending for a
// moment, so that it gets to read the refusal instead of a reset connection.
asio::awaitable<void> Drain(beast::tcp_stream& stream) {
    beast::error_code error;
    stream.socket().shutdown(tcp::socket::shutdown_send, error);
    stream.expires_after(std::chrono::seconds(2));
    std::vector<char> sink(64 * 1024);
    for (size_t total = 0; total < 64 * 1024 * 1024 && !error;) {
        total += co_await stream.async_read_some(asio::buffer(sink),
                                                 asio::redirect_error(asio::use_awaitable, error));
    }
}

asio::awaitable<void> Session(tcp::socket socket, Api& api, asio::thread_pool& blocking) {
    beast::tcp_stream stream(std::move(socket));
    beast::flat_buffer buffer(kHeaderLimit);
    const ServiceOptions& options = api._Options();
    std::string peer;
    try {
        peer = stream.socket().remote_endpoint().address().to_string();
    } catch (const std::exception&) {
        co_return;
    }
    for (;;) {
        http::request_parser<http::string_body> parser;
        parser.header_limit(kHeaderLimit);
        // The bound depends on the call, known once the header is in.
        parser.body_limit(std::numeric_limits<std::uint64_t>::max());
        stream.expires_after(kIdleTimeout);
        beast::error_code headerError;
        co_await http::async_read_header(stream, buffer, parser,
                                         asio::redirect_error(asio::use_awaitable, headerError));
        if (headerError) {
            break;  // closed, idle or a header past its bound
        }
        const bool isReplay = parser.get().target().starts_with("/v1/runs");
        const uint64_t limit = isReplay ? options.maxReplayBytes : kJsonBodyLimit;
        const unsigned version = parser.get().version();
        const bool tooLarge = parser.content_length() && *parser.content_length() > limit;
        beast::error_code bodyError;
        if (!tooLarge) {
            parser.body_limit(limit);  // a chunked body is bounded as it comes
            stream.expires_after(kBodyTimeout);
            co_await http::async_read(stream, buffer, parser,
                                      asio::redirect_error(asio::use_awaitable, bodyError));
        }
        if (tooLarge || bodyError == http::error::body_limit) {
            auto res = MakeResponse(
                ApiResponse::Error(413, isReplay ? "replay too large" : "body too large"), version,
                false);
            beast::error_code ignored;
            co_await http::async_write(stream, res,
                                       asio::redirect_error(asio::use_awaitable, ignored));
            co_await Drain(stream);
            break;
        }
        if (bodyError) {
            break;
        }
        http::request<http::string_body> req = parser.release();
        ApiRequest request;
        request.method = std::string(req.method_string());
        request.target = std::string(req.target());
        request.authorization = Header(req, "Authorization");
        request.ticket = Header(req, "Plimbo-Ticket");
        request.contentType = Header(req, "Content-Type");
        request.address = peer;
        if (options.trustProxy) {
            if (std::string forwarded = Header(req, "X-Real-IP"); !forwarded.empty()) {
                request.address = std::move(forwarded);
            }
        }
        request.body = std::move(req.body());
        std::optional<ApiResponse> answer = api.HandleCached(request);
        if (!answer) {
            // The database's work waits on the blocking threads, so that these stay free to
            // read, write and answer from the cache.
            answer = co_await asio::co_spawn(
                blocking,
                [&api, &request]() -> asio::awaitable<ApiResponse> {
                    co_return api.Handle(request);
                },
                asio::use_awaitable);
        }
        auto res = MakeResponse(*answer, version, req.keep_alive());
        beast::error_code writeError;
        co_await http::async_write(stream, res,
                                   asio::redirect_error(asio::use_awaitable, writeError));
        if (writeError || !req.keep_alive()) {
            break;
        }
    }
    beast::error_code ignored;
    stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
}

// Each connection lives on one of `contexts`, in turn: one event loop a thread, so that no
// single thread does every connection's reads and writes; and each loop has its own blocking
// threads, so that they do not all queue on one pool's lock.
asio::awaitable<void> Listen(tcp::acceptor& acceptor, std::vector<asio::io_context>& contexts,
                             Api& api, std::vector<std::unique_ptr<asio::thread_pool>>& blocking) {
    for (size_t next = 0;; next = (next + 1) % contexts.size()) {
        beast::error_code error;
        tcp::socket socket = co_await acceptor.async_accept(
            contexts[next], asio::redirect_error(asio::use_awaitable, error));
        if (error) {
            if (error == asio::error::operation_aborted) {
                co_return;
            }
            // Out of descriptors for a moment: wait a little, keep serving the others.
            asio::steady_timer pause(acceptor.get_executor(), std::chrono::milliseconds(50));
            co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, error));
            continue;
        }
        socket.set_option(tcp::no_delay(true));
        asio::co_spawn(contexts[next], Session(std::move(socket), api, *blocking[next]),
                       asio::detached);
    }
}
}  // namespace

int HttpServer::Run() {
    const ServiceOptions& options = _api._Options();
    // The threads for the connections, and one blocking thread per database connection.
    std::vector<asio::io_context> contexts(static_cast<size_t>(options.threads));
    std::vector<std::unique_ptr<asio::thread_pool>> blocking;
    const int perLoop = std::max(1, options.connections / options.threads);
    for (int i = 0; i < options.threads; ++i) {
        blocking.push_back(std::make_unique<asio::thread_pool>(static_cast<size_t>(perLoop)));
    }
    asio::io_context& io = contexts[0];
    tcp::acceptor acceptor(io);
    const tcp::endpoint endpoint(asio::ip::make_address(options.listen),
                                 static_cast<unsigned short>(options.port));
    acceptor.open(endpoint.protocol());
    acceptor.set_option(asio::socket_base::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen(asio::socket_base::max_listen_connections);
    const unsigned short port = acceptor.local_endpoint().port();
    std::printf("plimbo-server: listening on http://%s:%u\n", options.listen.c_str(), port);
    std::fflush(stdout);
    ServiceLog::Info("serving on " + options.listen + ":" + std::to_string(port) + " with " +
                     std::to_string(options.threads) + " threads and " +
                     std::to_string(options.connections) + " database connections");

    asio::signal_set signals(io, SIGINT, SIGTERM);
    signals.async_wait([&](const beast::error_code&, int) {
        ServiceLog::Info("stopping");
        for (asio::io_context& context : contexts) {
            context.stop();
        }
    });
    asio::co_spawn(io, Listen(acceptor, contexts, _api, blocking), asio::detached);
    // Each loop keeps running while idle, until the signal stops them all.
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> busy;
    for (asio::io_context& context : contexts) {
        busy.push_back(asio::make_work_guard(context));
    }
    std::vector<std::thread> threads;
    for (size_t i = 1; i < contexts.size(); ++i) {
        threads.emplace_back([&contexts, i] { contexts[i].run(); });
    }
    io.run();
    for (std::thread& t : threads) {
        t.join();
    }
    for (const auto& pool : blocking) {
        pool->stop();
        pool->join();
    }
    return 0;
}

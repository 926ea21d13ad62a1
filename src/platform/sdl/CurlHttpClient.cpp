/*
 * Performs HTTP requests one at a time on a worker thread and runs their callbacks on whichever
 * thread calls Deliver. Send queues a request, Work takes it and has Perform run it through
 * libcurl, and the response waits in a second queue for Deliver. One mutex guards both queues and
 * the stop flag, which the progress callback also reads so that destruction can cut a transfer
 * short.
 */
#include "platform/sdl/CurlHttpClient.h"

#include <curl/curl.h>

#include <memory>

namespace {
// libcurl's global start-up is not thread-safe: it happens once, before any worker runs.
struct CurlGlobal {
    CurlGlobal() { ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }
    bool ok = false;
};

bool CurlReady() {
    // The static is initialised once and remembers the outcome, so after a failed start each
    // request gets a transportError.
    static const CurlGlobal global;
    return global.ok;
}

struct Transfer {
    std::vector<uint8_t> body;
    bool tooLarge = false;
    // libcurl's callbacks receive only a user pointer, so the client's flag and mutex travel with
    // the transfer.
    const bool* stopping = nullptr;
    std::mutex* mutex = nullptr;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Checked before appending, so the body never exceeds the limit; one of exactly that size is
    // accepted.
    if (transfer->body.size() + bytes > HttpClient::kMaxResponseBytes) {
        transfer->tooLarge = true;
        return 0;  // ends the transfer
    }
    transfer->body.insert(transfer->body.end(), data, data + bytes);
    return bytes;
}

// Lets the destructor end a transfer that is under way.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    // The flag is a plain bool written by another thread, hence the lock. A non-zero return makes
    // libcurl abort the transfer.
    std::lock_guard<std::mutex> lock(*transfer->mutex);
    return *transfer->stopping ? 1 : 0;
}
}  // namespace

CurlHttpClient::CurlHttpClient() {
    CurlReady();
    _worker = std::thread([this] { Work(); });
}

CurlHttpClient::~CurlHttpClient() {
    {
        // Setting the flag under the mutex keeps the worker from missing the wake between its
        // check and its sleep. The lock must be released before the join, because the worker needs
        // it to finish. Requests and responses still queued are dropped without a callback.
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _worker.join();
}

void CurlHttpClient::Send(HttpRequest request, Callback callback) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _waiting.emplace_back(std::move(request), std::move(callback));
    }
    _wake.notify_one();
}

void CurlHttpClient::Deliver() {
    std::deque<std::pair<HttpResponse, Callback>> done;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Callbacks run after the lock is released, so one may call Send without deadlocking.
        // Responses that finish meanwhile wait for the next Deliver.
        done.swap(_done);
    }
    for (auto& [response, callback] : done) {
        if (callback) {
            callback(response);
        }
    }
}

void CurlHttpClient::Work() {
    while (true) {
        std::pair<HttpRequest, Callback> next;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_waiting.empty(); });
            if (_stopping) {
                return;
            }
            next = std::move(_waiting.front());
            _waiting.pop_front();
        }
        // Runs unlocked: Progress takes the same mutex during the transfer, and Send and Deliver
        // would otherwise wait for the network.
        HttpResponse response = Perform(next.first);
        std::lock_guard<std::mutex> lock(_mutex);
        if (_stopping) {
            return;
        }
        _done.emplace_back(std::move(response), std::move(next.second));
    }
}

HttpResponse CurlHttpClient::Perform(const HttpRequest& request) {
    HttpResponse response;
    if (!CurlReady()) {
        response.transportError = "libcurl could not start";
        return response;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        response.transportError = "libcurl could not make a transfer";
        return response;
    }
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers) {
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip for posts
    // libcurl does not copy the list, so it must live until the transfer ends; the owner then
    // frees it on every return path.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers,
                                                                           curl_slist_free_all);
    Transfer transfer;
    transfer.stopping = &_stopping;
    transfer.mutex = &_mutex;
    char error[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    // This replaces only the method word; the branches below choose how the request behaves. A PUT
    // with a body is therefore sent like a post but named PUT, and a body given with GET is not
    // sent.
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.method == "GET") {
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "POST" || !request.body.empty()) {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        // The body is not copied either and must outlive the transfer. The explicit size lets it
        // contain zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for timeouts, which do not suit a worker thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTotalSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    // Without this libcurl would not call Progress, and the destructor would wait for the transfer
    // to finish or time out.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "PLIMBO");
    const CURLcode result = curl_easy_perform(handle);
    // Tested first because the refused write also makes the result an error, whose general text
    // would hide the real reason.
    if (transfer.tooLarge) {
        response.transportError = "the answer is larger than the game accepts";
        return response;
    }
    if (result != CURLE_OK) {
        response.transportError = error[0] != '\0' ? error : curl_easy_strerror(result);
        return response;
    }
    // An HTTP error is not a transport error: a 404 returns with status 404, its body and no
    // transportError.
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.body = std::move(transfer.body);
    return response;
}

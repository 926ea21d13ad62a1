#include "platform/web/FetchHttpClient.h"

#include <emscripten.h>

// Starts a fetch; its answer comes back through plimbo_web_fetch_done, its body kept in the
// page until plimbo_fetch_take copies it in. Headers come as "name\nvalue\n" pairs.
EM_JS(void, plimbo_fetch_start,
      (int id, const char* method, const char* url, const char* headers, const uint8_t* body,
       int bodyLength, int timeout, int maxBytes),
      {
          const lines = UTF8ToString(headers).split("\n");
          const sent = new Headers();
          for (let i = 0; i + 1 < lines.length; i += 2) {
              sent.append(lines[i], lines[i + 1]);
          }
          const init = {
              method : UTF8ToString(method),
              headers : sent,
              credentials : "omit",
              redirect : "error",
              cache : "no-store"
          };
          if (bodyLength > 0) {
              init.body = HEAPU8.slice(body, body + bodyLength);
          }
          const abort = typeof AbortController != "undefined" ? new AbortController() : null;
          if (abort) {
              init.signal = abort.signal;
              setTimeout(
                  function() { abort.abort(); }, timeout);
          }
          Module.plimboFetches = Module.plimboFetches || {};
          const done = function(status, bytes, failed) {
              Module.plimboFetches[id] = bytes;
              Module._plimbo_web_fetch_done(id, status, bytes ? bytes.length : 0, failed);
          };
          fetch(UTF8ToString(url), init)
              .then(function(response) {
                  return response.arrayBuffer().then(function(buffer) {
                      if (buffer.byteLength > maxBytes) {
                          console.warn("The online service's answer is too large");
                          done(0, null, 1);
                          return;
                      }
                      done(response.status, new Uint8Array(buffer), 0);
                  });
              })
              .catch(function(error) {
                  console.info("The online service did not answer: " + error);
                  done(0, null, 1);
              });
      });

EM_JS(void, plimbo_fetch_take, (int id, uint8_t* into), {
    const bytes = Module.plimboFetches[id];
    if (bytes && into) {
        HEAPU8.set(bytes, into);
    }
    delete Module.plimboFetches[id];
});

// The page's origin's bytes, as many as fit in `room`; returns how many there are.
EM_JS(int, plimbo_page_origin, (char* into, int room), {
    const origin = self.location && self.location.origin ? self.location.origin : "";
    const bytes = new TextEncoder().encode(origin);
    HEAPU8.set(bytes.subarray(0, room), into);
    return bytes.length;
});

FetchHttpClient* FetchHttpClient::_current = nullptr;

FetchHttpClient::FetchHttpClient() {
    _current = this;
}

FetchHttpClient::~FetchHttpClient() {
    if (_current == this) {
        _current = nullptr;
    }
}

void FetchHttpClient::Send(HttpRequest request, Callback callback) {
    const int id = _nextId++;
    std::string headers;
    for (const auto& [name, value] : request.headers) {
        headers += name + "\n" + value + "\n";
    }
    _waiting.emplace(id, std::move(callback));
    plimbo_fetch_start(id, request.method.c_str(), request.url.c_str(), headers.c_str(),
                       request.body.data(), static_cast<int>(request.body.size()),
                       kTimeoutMilliseconds, static_cast<int>(kMaxResponseBytes));
}

void FetchHttpClient::Finished(int id, int status, int length, bool failed) {
    HttpResponse response;
    if (failed || length < 0 || static_cast<size_t>(length) > kMaxResponseBytes) {
        plimbo_fetch_take(id, nullptr);
        response.transportError = "the online service did not answer";
    } else {
        response.status = status;
        response.body.resize(static_cast<size_t>(length));
        plimbo_fetch_take(id, response.body.data());
    }
    const auto waiting = _waiting.find(id);
    if (waiting == _waiting.end()) {
        return;
    }
    _done.emplace_back(std::move(response), std::move(waiting->second));
    _waiting.erase(waiting);
}

void FetchHttpClient::Deliver() {
    std::deque<std::pair<HttpResponse, Callback>> done;
    done.swap(_done);
    for (auto& [response, callback] : done) {
        if (callback) {
            callback(response);
        }
    }
}

std::string FetchHttpClient::PageOrigin() {
    std::string origin(512, '\0');
    const int length = plimbo_page_origin(origin.data(), static_cast<int>(origin.size()));
    if (length <= 0 || static_cast<size_t>(length) > origin.size()) {
        return {};  // none, or too long to be a usable one
    }
    origin.resize(static_cast<size_t>(length));
    return origin;
}

extern "C" EMSCRIPTEN_KEEPALIVE void plimbo_web_fetch_done(int id, int status, int length,
                                                           int failed) {
    if (FetchHttpClient* client = FetchHttpClient::Current()) {
        client->Finished(id, status, length, failed != 0);
    } else {
        plimbo_fetch_take(id, nullptr);
    }
}

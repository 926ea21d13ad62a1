// A fixed set of connections shared by the request threads; a borrowed connection goes back on
// destruction of its lease. A connection found broken is rebuilt on its next use.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "PgConnection.h"

class PgPool {
public:
    class Lease {
    public:
        Lease(PgPool& pool, std::unique_ptr<PgConnection> conn)
            : _pool(&pool), _conn(std::move(conn)) {}
        Lease(Lease&&) = default;
        ~Lease() {
            if (_conn) {
                _pool->Return(std::move(_conn));
            }
        }
        PgConnection& operator*() { return *_conn; }
        PgConnection* operator->() { return _conn.get(); }

    private:
        PgPool* _pool;
        std::unique_ptr<PgConnection> _conn;
    };

    // Connects lazily: a pool made while the database is down fills in once it is back.
    PgPool(std::string conninfo, int size);
    Lease Borrow();
    const std::string& _Conninfo() const { return _conninfo; }

private:
    void Return(std::unique_ptr<PgConnection> conn);

    std::string _conninfo;
    std::mutex _mutex;
    std::condition_variable _available;
    std::vector<std::unique_ptr<PgConnection>> _idle;
    int _free;  // connections not yet made plus idle ones
};

// Runs `work` on a pooled connection; when the connection was lost (a database restart), it
// reconnects and runs it once more, so that a request in flight during a restart still lands.
template <typename Work>
auto WithConnection(PgPool& pool, Work&& work) {
    for (int attempt = 0;; ++attempt) {
        PgPool::Lease conn = pool.Borrow();
        try {
            return work(*conn);
        } catch (const DatabaseError& e) {
            if (!e._IsRetryable() || attempt >= 2) {
                throw;
            }
        }
    }
}

/*
 * Counts free slots rather than open connections: a borrower waits for a slot, then reuses an idle
 * connection or opens a new one.
 */
#include "PgPool.h"

PgPool::PgPool(std::string conninfo, int size) : _conninfo(std::move(conninfo)), _free(size) {}

PgPool::Lease PgPool::Borrow() {
    std::unique_lock lock(_mutex);
    _available.wait(lock, [this] { return _free > 0; });
    --_free;
    if (!_idle.empty()) {
        std::unique_ptr<PgConnection> conn = std::move(_idle.back());
        _idle.pop_back();
        return Lease(*this, std::move(conn));
    }
    // Connecting can be slow, so it happens outside the lock; the slot is already taken, and the
    // handler below gives it back on failure.
    lock.unlock();
    try {
        return Lease(*this, std::make_unique<PgConnection>(_conninfo));
    } catch (...) {
        std::lock_guard relock(_mutex);
        ++_free;
        _available.notify_one();
        throw;
    }
}

void PgPool::Return(std::unique_ptr<PgConnection> conn) {
    std::lock_guard lock(_mutex);
    // A broken connection is dropped but its slot is still freed, so a later Borrow opens a new
    // one.
    if (conn->_Healthy()) {
        _idle.push_back(std::move(conn));
    }
    ++_free;
    _available.notify_one();
}

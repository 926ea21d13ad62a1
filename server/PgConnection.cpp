/*
 * Sends statements over one libpq connection, reads cells as typed values and turns a failed
 * statement into an exception that says whether the connection itself is gone. Running a statement
 * first reopens a connection known to be broken, so the same object stays usable after a failure.
 * A transaction issues its BEGIN, COMMIT and ROLLBACK through that same path, so the statements
 * between them must use the same connection object.
 */
#include "PgConnection.h"

#include <charconv>
#include <cstdio>

PgParam::PgParam(double number) {
    char text[64];
    // Seventeen significant digits let a double read back as the same value: 0.1 is sent as
    // 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.17g", number);
    value = text;
}

// The view points into the result's own memory, so it must not outlive this PgResult. The explicit
// length keeps zero bytes inside binary cells.
std::string_view PgResult::_Text(int row, int column) const {
    return {PQgetvalue(_result.get(), row, column),
            static_cast<size_t>(PQgetlength(_result.get(), row, column))};
}

// Reads text cells only. An empty or NULL cell gives 0, so ask `_IsNull` first where the
// difference matters.
int64_t PgResult::_Int(int row, int column) const {
    const std::string_view text = _Text(row, column);
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double PgResult::_Double(int row, int column) const {
    return std::strtod(std::string(_Text(row, column)).c_str(), nullptr);
}

int64_t PgResult::_Affected() const {
    const char* n = PQcmdTuples(_result.get());
    return (n && *n) ? std::strtoll(n, nullptr, 10) : 0;
}

PgConnection::PgConnection(std::string conninfo)
    : _conninfo(std::move(conninfo)), _conn(nullptr, &PQfinish) {
    Reconnect();
}

void PgConnection::Reconnect() {
    _prepared.clear();
    _conn.reset(PQconnectdb(_conninfo.c_str()));
    if (!_conn || PQstatus(_conn.get()) != CONNECTION_OK) {
        // Copied before the reset below, because libpq keeps the message inside the connection
        // object.
        const std::string message = _conn ? PQerrorMessage(_conn.get()) : "out of memory";
        _conn.reset();
        throw DatabaseError("cannot connect to the database: " + message, "08006", true);
    }
    // The server's notices ("already exists, skipping") are not the operator's business.
    PQsetNoticeProcessor(
        _conn.get(), [](void*, const char*) {}, nullptr);
}

bool PgConnection::_Healthy() const {
    return _conn && PQstatus(_conn.get()) == CONNECTION_OK;
}

PgResult PgConnection::Exec(const std::string& sql, const std::vector<PgParam>& params,
                            bool binaryResult) {
    if (!_Healthy()) {
        Reconnect();
    }
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    for (const PgParam& p : params) {
        // Only pointers are gathered, so `params` must stay alive through the call; a missing
        // value becomes a null pointer, which libpq sends as SQL NULL.
        values.push_back(p.value ? p.value->data() : nullptr);
        lengths.push_back(p.value ? static_cast<int>(p.value->size()) : 0);
        formats.push_back(p.binary ? 1 : 0);
    }
    // Without parameters the simple protocol runs several statements (the migrations).
    PGresult* raw =
        (params.empty() && !binaryResult)
            ? PQexec(_conn.get(), sql.c_str())
            : PQexecParams(_conn.get(), sql.c_str(), static_cast<int>(params.size()), nullptr,
                           values.data(), lengths.data(), formats.data(), binaryResult ? 1 : 0);
    PgResult result(raw);
    const ExecStatusType status = raw ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
        return result;
    }
    // A failure noticed by libpq rather than the server has no SQLSTATE, so 08006 stands in for a
    // lost connection and XX000 for the rest.
    const char* state = raw ? PQresultErrorField(raw, PG_DIAG_SQLSTATE) : nullptr;
    const bool lost = PQstatus(_conn.get()) != CONNECTION_OK;
    std::string message = raw ? PQresultErrorMessage(raw) : PQerrorMessage(_conn.get());
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) {
        message.pop_back();
    }
    throw DatabaseError(message, state ? state : (lost ? "08006" : "XX000"), lost);
}

const std::string& PgConnection::Prepared(const std::string& sql, int count) {
    const auto found = _prepared.find(sql);
    if (found != _prepared.end()) {
        return found->second;
    }
    const std::string name = "s" + std::to_string(_prepared.size());
    PgResult result(PQprepare(_conn.get(), name.c_str(), sql.c_str(), count, nullptr));
    if (PQresultStatus(result._Raw()) != PGRES_COMMAND_OK) {
        const char* state = PQresultErrorField(result._Raw(), PG_DIAG_SQLSTATE);
        const bool lost = PQstatus(_conn.get()) != CONNECTION_OK;
        throw DatabaseError(PQresultErrorMessage(result._Raw()),
                            state ? state : (lost ? "08006" : "XX000"), lost);
    }
    return _prepared.emplace(sql, name).first->second;
}

PgTransaction::~PgTransaction() {
    if (!_done) {
        // An exception leaving a destructor would end the program, so a database error stops here.
        try {
            _conn.Exec("ROLLBACK");
        } catch (const DatabaseError&) {
            // A lost connection has already ended the transaction.
        }
    }
}

void PgTransaction::Commit() {
    // Set before COMMIT is sent, so that if it throws, the destructor does not follow it with a
    // ROLLBACK.
    _done = true;
    _conn.Exec("COMMIT");
}

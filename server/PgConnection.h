// One libpq connection, queried only with parameters: a statement's text never carries a value.
#pragma once

#include <libpq-fe.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A failure of the database; `_Lost()` is true when the connection itself is gone, so the
// caller may reconnect and retry, and `_SqlState()` names the server's error class.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, std::string sqlState, bool lost)
        : std::runtime_error(message), _sqlState(std::move(sqlState)), _lost(lost) {}
    const std::string& _SqlState() const { return _sqlState; }
    bool _Lost() const { return _lost; }
    bool _IsUniqueViolation() const { return _sqlState == "23505"; }
    bool _IsRetryable() const { return _lost || _sqlState == "40001" || _sqlState == "40P01"; }

private:
    std::string _sqlState;
    bool _lost;
};

// A parameter: text (NULL when empty optional) or binary bytes.
struct PgParam {
    std::optional<std::string> value;
    bool binary = false;

    PgParam() = default;
    PgParam(std::string text) : value(std::move(text)) {}
    PgParam(const char* text) : value(std::string(text)) {}
    PgParam(std::string_view text) : value(std::string(text)) {}
    PgParam(int64_t number) : value(std::to_string(number)) {}
    PgParam(int number) : value(std::to_string(number)) {}
    PgParam(double number);
    static PgParam Bytes(std::string_view bytes) {
        PgParam p;
        p.value = std::string(bytes);
        p.binary = true;
        return p;
    }
    static PgParam Null() { return PgParam(); }
};

// The rows of one statement; text cells, binary for bytea asked as binary results.
class PgResult {
public:
    explicit PgResult(PGresult* result) : _result(result, &PQclear) {}
    int _Rows() const { return PQntuples(_result.get()); }
    bool _IsNull(int row, int column) const { return PQgetisnull(_result.get(), row, column); }
    std::string_view _Text(int row, int column) const;
    int64_t _Int(int row, int column) const;
    double _Double(int row, int column) const;
    int64_t _Affected() const;
    PGresult* _Raw() const { return _result.get(); }

private:
    std::unique_ptr<PGresult, decltype(&PQclear)> _result;
};

class PgConnection {
public:
    explicit PgConnection(std::string conninfo);
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    // Runs one statement; `binaryResult` asks for raw cells (bytea as its bytes).
    PgResult Exec(const std::string& sql, const std::vector<PgParam>& params = {},
                  bool binaryResult = false);
    bool _Healthy() const;
    void Reconnect();

private:
    // Statements with parameters are prepared once a connection and then only executed: the
    // service sends the same few statements thousands of times a second.
    const std::string& Prepared(const std::string& sql, int count);

    std::string _conninfo;
    std::unique_ptr<PGconn, decltype(&PQfinish)> _conn;
    std::unordered_map<std::string, std::string> _prepared;
};

// BEGIN on creation, ROLLBACK unless committed; keeps a failed transaction from leaking.
class PgTransaction {
public:
    explicit PgTransaction(PgConnection& conn) : _conn(conn) { _conn.Exec("BEGIN"); }
    ~PgTransaction();
    PgTransaction(const PgTransaction&) = delete;
    PgTransaction& operator=(const PgTransaction&) = delete;
    void Commit();

private:
    PgConnection& _conn;
    bool _done = false;
};

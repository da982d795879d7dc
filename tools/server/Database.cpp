#include "server/Database.h"

#include <sqlite3.h>

#include "engine/platform/Files.h"

namespace Brimo {
namespace {

/// Two copies of the game may share a data folder, and so their servers the file.
constexpr int busyMilliseconds = 5000;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    const std::string& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) != SQLITE_TEXT) {
        return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    }
    const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text, sqlite3_column_bytes(statement, column));
}

}  // namespace

Database::Database(const std::filesystem::path& file) : file(file) {
    if (!Files::Exists(file) && !Files::Write(file, ""))
        throw std::runtime_error("cannot create " + file.string());
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    connection.reset(opened, sqlite3_close);
    Check(result);
    sqlite3_busy_timeout(opened, busyMilliseconds);
    // A damaged page shows only once a statement reads it, and would then fail every request that does.
    const std::vector<Row> findings = Run("PRAGMA integrity_check(1)");
    if (findings.empty() || findings[0].values[0] != Value("ok")) {
        throw DamagedDatabase(file.string() + ": " +
                              (findings.empty() ? "it cannot be checked" : findings[0].Text(0)));
    }
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    const std::string message = file.string() + ": " + sqlite3_errmsg(connection.get());
    const int primary = result & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) throw DamagedDatabase(message);
    throw std::runtime_error(message);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    for (int index = 1; const Value& parameter : parameters) Check(Bind(statement, index++, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.values.push_back(ReadColumn(statement, column));
        }
    }
    Check(result);
    return rows;
}

void Database::Transact(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Some failures, a full disk among them, have rolled back already.
        if (!sqlite3_get_autocommit(connection.get())) Run("ROLLBACK");
        throw;
    }
}

}  // namespace Brimo

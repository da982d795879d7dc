#include "server/Database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace Brimo {
namespace {

/// Two copies of the game may share a data folder, and so their servers the file.
constexpr int busyMilliseconds = 5000;
constexpr int busyRetryMilliseconds = 5;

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

/// What the header's user version holds once damage has been met in the file. SQLite itself leaves it alone.
constexpr int damageMet = 1;

/// The file is made where it is, never under another name and renamed, so that two servers that find it
/// missing at once both open the one file; SQLite locks it from then on. Empty, it is an empty database.
const std::filesystem::path& CreatedInPlace(const std::filesystem::path& file) {
    if (file.has_parent_path()) Files::CreateFolder(file.parent_path());
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        throw std::runtime_error(fmt::format("cannot create {}: {}", file.string(), std::strerror(errno)));
    close(descriptor);
    return file;
}

}  // namespace

Database::Database(const std::filesystem::path& file, Connecting) : file(file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    connection.reset(opened, sqlite3_close);
    Check(result);
    sqlite3_busy_timeout(opened, busyMilliseconds);
}

Database::Database(const std::filesystem::path& file) : Database(CreatedInPlace(file), Connecting()) {
    // Readers go on beside a writer, and a writer waits only for the one before it. Servers that open a new
    // file at once each ask for this, and SQLite tells all but one to give way at once, rather than wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(busyMilliseconds);
    int result = SQLITE_OK;
    while ((result = sqlite3_exec(connection.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr,
                                  nullptr)) == SQLITE_BUSY &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(busyRetryMilliseconds));
    Check(result);
    const std::vector<Row> header = Run("PRAGMA user_version");
    if (!header.empty() && header[0].values[0] == Value(std::int64_t{damageMet}))
        throw DamagedDatabase(file.string() + ": damage was met in it while it was served");
    Run("SELECT count(*) FROM sqlite_schema");
}

Database Database::Another() const {
    return {file, Connecting()};
}

void Database::MarkDamaged() {
    const std::string mark = fmt::format("PRAGMA user_version = {}", damageMet);
    try {
        Run(mark.c_str());
        Log::Error("{} is damaged, and is refused from the next start on", file.string());
    } catch (const std::runtime_error& error) {
        // The damage will be met again, and noted then.
        Log::Error("{} is damaged, and this cannot be noted in it: {}", file.string(), error.what());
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
    Within("BEGIN IMMEDIATE", work);
}

void Database::Read(const std::function<void()>& work) {
    Within("BEGIN DEFERRED", work);
}

void Database::Within(const char* begin, const std::function<void()>& work) {
    Run(begin);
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

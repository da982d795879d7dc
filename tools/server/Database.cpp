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

/// Reads that the system refused on this thread, counted beneath SQLite, which takes some of them, such as an
/// EIO, for a damaged file.
thread_local int failedReads = 0;
/// The system's reason for the latest of them.
thread_local int readError = 0;

/// The files of the watched system: each a file of SQLite's own system, whose reads are counted.
struct WatchedFile {
    sqlite3_file base;

    /// SQLite gives each file the room that the system asks for; the file of its own system follows.
    static sqlite3_file* Inner(sqlite3_file* file) {
        return reinterpret_cast<sqlite3_file*>(reinterpret_cast<WatchedFile*>(file) + 1);
    }
};

template <auto method, class... Arguments>
int Forward(sqlite3_file* file, Arguments... arguments) {
    sqlite3_file* inner = WatchedFile::Inner(file);
    return (inner->pMethods->*method)(inner, arguments...);
}

int ReadCounted(sqlite3_file* file, void* bytes, int size, sqlite3_int64 offset) {
    const int result = Forward<&sqlite3_io_methods::xRead>(file, bytes, size, offset);
    // A short read is the end of the file, which SQLite reads as zeros.
    if (result != SQLITE_OK && result != SQLITE_IOERR_SHORT_READ) {
        readError = errno;
        ++failedReads;
    }
    return result;
}

void ShmBarrier(sqlite3_file* file) {
    sqlite3_file* inner = WatchedFile::Inner(file);
    inner->pMethods->xShmBarrier(inner);
}

/// SQLite's own system on Linux has all of these, and its files are of this version.
constexpr sqlite3_io_methods watchedMethods{
    .iVersion = 3,
    .xClose = Forward<&sqlite3_io_methods::xClose>,
    .xRead = ReadCounted,
    .xWrite = Forward<&sqlite3_io_methods::xWrite, const void*, int, sqlite3_int64>,
    .xTruncate = Forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
    .xSync = Forward<&sqlite3_io_methods::xSync, int>,
    .xFileSize = Forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    .xLock = Forward<&sqlite3_io_methods::xLock, int>,
    .xUnlock = Forward<&sqlite3_io_methods::xUnlock, int>,
    .xCheckReservedLock = Forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
    .xFileControl = Forward<&sqlite3_io_methods::xFileControl, int, void*>,
    .xSectorSize = Forward<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = Forward<&sqlite3_io_methods::xDeviceCharacteristics>,
    .xShmMap = Forward<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
    .xShmLock = Forward<&sqlite3_io_methods::xShmLock, int, int, int>,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = Forward<&sqlite3_io_methods::xShmUnmap, int>,
    .xFetch = Forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
    .xUnfetch = Forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
};

sqlite3_vfs* ownSystem = nullptr;

int OpenWatched(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* openedFlags) {
    sqlite3_file* inner = WatchedFile::Inner(file);
    const int result = ownSystem->xOpen(ownSystem, name, inner, flags, openedFlags);
    // A file that did not open has no methods, and is not closed.
    file->pMethods = inner->pMethods ? &watchedMethods : nullptr;
    return result;
}

/// SQLite's own system, with the reads that fail counted, so that a file that could not be read is never
/// taken for a damaged one.
const char* WatchedSystem() {
    static const char* const name = [] {
        ownSystem = sqlite3_vfs_find(nullptr);
        static sqlite3_vfs watched = *ownSystem;
        watched.zName = "brimo-watched";
        watched.szOsFile = static_cast<int>(sizeof(WatchedFile)) + ownSystem->szOsFile;
        watched.xOpen = OpenWatched;
        sqlite3_vfs_register(&watched, 0);
        return watched.zName;
    }();
    return name;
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
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, WatchedSystem());
    connection.reset(opened, sqlite3_close);
    Check(result, failedReads);
    sqlite3_busy_timeout(opened, busyMilliseconds);
}

Database::Database(const std::filesystem::path& file) : Database(CreatedInPlace(file), Connecting()) {
    // Readers go on beside a writer, and a writer waits only for the one before it. Servers that open a new
    // file at once each ask for this, and SQLite tells all but one to give way at once, rather than wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(busyMilliseconds);
    const int failedReadsBefore = failedReads;
    int result = SQLITE_OK;
    while ((result = sqlite3_exec(connection.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr,
                                  nullptr)) == SQLITE_BUSY &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(busyRetryMilliseconds));
    Check(result, failedReadsBefore);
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

void Database::Check(int result, int failedReadsBefore) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    // SQLite says the same of a page that the system could not read as of a page that it read damaged.
    if (failedReads != failedReadsBefore)
        throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), std::strerror(readError)));
    const std::string message = file.string() + ": " + sqlite3_errmsg(connection.get());
    const int primary = result & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) throw DamagedDatabase(message);
    throw std::runtime_error(message);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> parameters) {
    const int failedReadsBefore = failedReads;
    const auto check = [&](int result) { Check(result, failedReadsBefore); };
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    for (int index = 1; const Value& parameter : parameters) check(Bind(statement, index++, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.values.push_back(ReadColumn(statement, column));
        }
    }
    check(result);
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

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Brimo {

/// What `Database` throws when SQLite itself says that the file is no database or is damaged ("corrupt", "not
/// a database"), or when such damage was met in the file before. A read or a write that fails for any other
/// reason, the system's among them, is a `std::runtime_error` and says nothing of the file.
struct DamagedDatabase : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A connection to an SQLite file, in write-ahead mode, so that readers on other connections go on beside a
/// writer. Every failure throws `std::runtime_error`, naming the file.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;

    struct Row {
        std::vector<Value> values;

        std::int64_t Int64(std::size_t column) const { return std::get<std::int64_t>(values.at(column)); }
        int Int(std::size_t column) const { return static_cast<int>(Int64(column)); }
        const std::string& Text(std::size_t column) const { return std::get<std::string>(values.at(column)); }
    };

    /// Opens the file, creating it where it is, readable by its owner only, when it is missing: it is never
    /// replaced, so any number of servers may open it at once. Reads only its header and its list of tables,
    /// so that opening costs the same whatever the file holds, and throws `DamagedDatabase` when either is
    /// damaged or when damage was met in it before (`MarkDamaged`).
    explicit Database(const std::filesystem::path& file);

    /// Another connection to the same file, for reading beside this one.
    Database Another() const;

    /// Runs one statement, with a parameter bound to each of its placeholders.
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> parameters = {});
    /// All of `work` is stored or, if it throws, none. Writers take turns.
    void Transact(const std::function<void()>& work);
    /// `work` reads one state of the file, whatever is written meanwhile, and waits for no writer.
    void Read(const std::function<void()>& work);
    /// Notes in the file's header that a statement has met damage in it, so that the next open refuses it,
    /// and says so in the log. Damage deep in a file shows only once a statement reads there.
    void MarkDamaged();

    const std::filesystem::path& File() const { return file; }

private:
    struct Connecting {};
    Database(const std::filesystem::path& file, Connecting);

    /// Throws for a result that is no success. Damage that SQLite reports after a read has failed since
    /// `failedReadsBefore` (on this thread) is no damage.
    void Check(int result, int failedReadsBefore) const;
    /// Ends the transaction that `work` ran in, or rolls it back if it threw.
    void Within(const char* begin, const std::function<void()>& work);

    std::filesystem::path file;
    std::shared_ptr<sqlite3> connection;
};

}  // namespace Brimo

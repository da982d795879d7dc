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

/// What `Database` throws for a file that is there but holds no database, or a damaged one.
struct DamagedDatabase : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An SQLite file. Every failure throws `std::runtime_error`, naming the file.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;

    struct Row {
        std::vector<Value> values;

        std::int64_t Int64(std::size_t column) const { return std::get<std::int64_t>(values.at(column)); }
        int Int(std::size_t column) const { return static_cast<int>(Int64(column)); }
        const std::string& Text(std::size_t column) const { return std::get<std::string>(values.at(column)); }
    };

    /// Creates the file, readable by its owner only, when it is missing. Reads the whole of it, and throws
    /// `DamagedDatabase` when any part is damaged.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement, with a parameter bound to each of its placeholders.
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> parameters = {});
    /// All of `work` is stored or, if it throws, none.
    void Transact(const std::function<void()>& work);

    const std::filesystem::path& File() const { return file; }

private:
    void Check(int result) const;

    std::filesystem::path file;
    std::shared_ptr<sqlite3> connection;
};

}  // namespace Brimo

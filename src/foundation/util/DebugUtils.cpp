/*
 * Builds an indented listing of a folder tree by recursion. Each level reads its whole folder
 * first, writes the folder's line, descends into the subfolders and lists its own files last.
 */
#include "foundation/util/DebugUtils.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace Brimo::DebugUtils {
namespace {

void ListDirRecursive(const std::filesystem::path& path, std::size_t depth, std::string& outputListDir) {
    // Ordered containers make the listing repeatable, since directory_iterator promises no order.
    std::set<std::filesystem::path> folders;
    std::map<std::string, double> megabytesByFile;
    // Counts the files directly in this folder, not those in subfolders.
    double total = 0.0;
    try {
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            if (entry.is_directory() && !entry.is_symlink()) folders.insert(entry.path());
            if (entry.is_regular_file())
                total += megabytesByFile[entry.path().filename()] = entry.file_size() / 1e6;
        }
    } catch (const std::filesystem::filesystem_error& error) {
        // An unreadable folder leaves the error text in place of its entries, and the caller goes
        // on with the next folder.
        outputListDir += error.what();
        return;
    }
    const std::string indent(depth, '\t');
    outputListDir += fmt::format("{}{} : files size = {:.4f} MB\n", indent, path.filename().string(), total);
    for (const auto& folder : folders) ListDirRecursive(folder, depth + 1, outputListDir);
    for (const auto& [name, size] : megabytesByFile)
        outputListDir += fmt::format("{}\t{} : size = {:.4f} MB\n", indent, name, size);
}

}  // namespace

std::string ListDirectory(const std::filesystem::path& path) {
    std::string listing;
    ListDirRecursive(path, 1, listing);
    return listing;
}

}  // namespace Brimo::DebugUtils

/*
 * Checks that the pool table in content/README.md equals PoolEntries::kAll. The document's table
 * lines are cut into trimmed cells and the code's table is turned into rows of the same shape, so
 * one vector comparison covers both. Row order and repeats count too: a swapped or doubled row
 * fails.
 */
#include "world/PoolEntries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace wb {
namespace {

using Row = std::vector<std::string>;

std::string Trimmed(std::string cell) {
    const auto keep = [](const char c) { return c != ' ' && c != '`'; };
    while (!cell.empty() && !keep(cell.front())) cell.erase(cell.begin());
    while (!cell.empty() && !keep(cell.back())) cell.pop_back();
    return cell;
}

// The rows of every Markdown table in `text` whose first cell names a pool list, cells trimmed of spaces
// and code marks.
std::vector<Row> PoolRows(const std::string& text) {
    std::vector<Row> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t start = line.find('|');
        // A row must have a bar as its first non-space character, so prose with a bar further in
        // is passed over.
        if (start == std::string::npos || line.find_first_not_of(' ') != start) continue;
        Row cells;
        std::istringstream parts(line.substr(start + 1));
        for (std::string cell; std::getline(parts, cell, '|');) cells.push_back(Trimmed(cell));
        // Spaces after the closing bar give one last blank cell, which would make the row longer
        // than the code's.
        if (!cells.empty() && cells.back().empty()) cells.pop_back();
        for (const PoolFamily family :
             {PoolFamily::General, PoolFamily::Bullet, PoolFamily::Particle, PoolFamily::Buff})
            if (!cells.empty() && cells[0] == PoolEntries::ListName(family)) rows.push_back(cells);
    }
    return rows;
}

std::vector<Row> TableRows() {
    std::vector<Row> rows;
    for (const NamedPool& named : PoolEntries::kAll)
        rows.push_back({std::string(PoolEntries::ListName(named.family)), std::to_string(named.index),
                        named.name, named.kind, named.use});
    return rows;
}

// A content author reads the indices in content/README.md: it must say what the code's table says.
TEST(WorldPoolEntries, ContentReadmeListsExactlyTheCodesTable) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the web build has no access to the source tree";
#endif
    // Three steps up: tests/world, tests, then the root that holds content. If __FILE__ is
    // relative, this resolves only from the directory it is relative to.
    const std::filesystem::path readme =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content" / "README.md";
    std::ifstream in(readme);
    ASSERT_TRUE(in) << readme;
    std::stringstream text;
    text << in.rdbuf();

    EXPECT_EQ(PoolRows(text.str()), TableRows());
}

}  // namespace
}  // namespace wb

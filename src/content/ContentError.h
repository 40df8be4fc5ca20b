#pragma once

#include <stdexcept>
#include <string>

namespace wb {

// Authored data that cannot be used: which file, where in it (a JSON pointer, empty for the file as a
// whole) and what was expected there. The message reads
// `content/levels.json: /levels/3/stages/1/maxEnemyCount: expected a positive integer up to 200`.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string path, std::string expected);

    const std::string& file() const { return fileName; }
    const std::string& path() const { return pointer; }
    const std::string& expected() const { return expectation; }

private:
    std::string fileName;
    std::string pointer;
    std::string expectation;
};

}  // namespace wb

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/ContentValue.h"

namespace wb {

// The members of one JSON object of a content file. Reading a member marks it; Finish then rejects every
// member nobody read, so a misspelt optional name or a leftover field stops the load instead of being
// ignored.
class ContentObject {
public:
    // Stops the load unless the value is an object.
    explicit ContentObject(const ContentValue& value);

    // The member (a missing value when absent, which every accessor reports as missing).
    ContentValue operator[](std::string_view key);
    bool Has(std::string_view key) const;
    void Finish() const;

    const ContentValue& value() const { return self; }

private:
    ContentValue self;
    std::vector<std::string> read;
};

}  // namespace wb

/*
 * Wraps one JSON object and records the keys asked for, so that Finish, called after the last
 * read, can stop at a member nobody looked up.
 */
#include "content/ContentObject.h"

#include <algorithm>

namespace wb {

ContentObject::ContentObject(const ContentValue& value) : self(value) {
    // The missing test comes first because raw() dereferences the pointer.
    if (value.isMissing() || !value.raw().is_object()) value.Expected("an object");
}

ContentValue ContentObject::operator[](const std::string_view key) {
    const nlohmann::json& object = self.raw();
    const auto found = object.find(key);
    if (std::find(read.begin(), read.end(), key) == read.end()) read.emplace_back(key);
    return ContentValue(self.file(), found == object.end() ? nullptr : &*found, self.ChildPath(key));
}

// Does not mark the member, so one seen only through Has still fails Finish.
bool ContentObject::Has(const std::string_view key) const { return self.raw().contains(key); }

void ContentObject::Finish() const {
    for (const auto& [key, member] : self.raw().items())
        if (std::find(read.begin(), read.end(), key) == read.end())
            ContentValue(self.file(), &member, self.ChildPath(key)).Fail("unknown member");
}

}  // namespace wb

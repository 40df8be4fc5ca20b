#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentError.h"
#include "content/ContentLoader.h"
#include "content/EmbeddedContent.h"

namespace wb::test {

// The error of loading the real content with the file named `file` changed at one JSON pointer (a null
// value removes the member there); "(loaded without error)" when it loads.
inline std::string LoadErrorWith(const std::string& file, const std::string& pointer,
                                 const nlohmann::json& value) {
    std::vector<ContentFile> files = EmbeddedContentFiles();
    for (ContentFile& f : files) {
        if (f.name != file) continue;
        nlohmann::json parsed = nlohmann::json::parse(f.text);
        const nlohmann::json::json_pointer at(pointer);
        if (value.is_null())
            parsed[at.parent_pointer()].erase(at.back());
        else
            parsed[at] = value;
        f.text = parsed.dump();
    }
    try {
        ContentLoader::Load(files);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "(loaded without error)";
}

}  // namespace wb::test

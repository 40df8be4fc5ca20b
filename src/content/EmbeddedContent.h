#pragma once

#include <vector>

#include "content/ContentLoader.h"

namespace wb {

// content/*.json as they were when the program was built (generated from the files by the build), named
// "content/<file>.json", in file-name order.
const std::vector<ContentFile>& EmbeddedContentFiles();

}  // namespace wb

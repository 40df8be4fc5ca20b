#pragma once

namespace wb {

// Placeholder: the analytics facade is being written.
class Analytics {};

}  // namespace wb

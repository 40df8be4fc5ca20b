/*
 * Finds a graphic's rectangle on its own object at the first request and keeps the pointer for
 * later ones.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Assert.h"
#include "platform/ui/RectTransform.h"

namespace wb {

RectTransform& Graphic::rectTransform() const {
    if (!cachedRect) cachedRect = gameObject().GetComponent<RectTransform>();
    WB_ASSERT(cachedRect != nullptr, "a UI graphic needs a RectTransform on its object");
    return *cachedRect;
}

}  // namespace wb

#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "backends/gl/GlFontAtlas.h"
#include "backends/gl/GlRenderer.h"
#include "backends/gl/GlTestContext.h"

namespace wb::test {

// A suite that draws scenes off-screen at `Width` × `Height`. One context and one renderer serve the whole
// suite: the renderer's font atlas takes a while to make in a debug build, and its GL objects belong to
// the context it was made in.
template <int Width, int Height>
class GlSceneSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sharedContext = std::make_unique<GlTestContext>(Width, Height);
        if (sharedContext->ok())
            sharedRenderer =
                std::make_unique<GlRenderer>(sharedContext->glDialect(), GlFontAtlas::InstalledFontPath());
    }
    static void TearDownTestSuite() {
        sharedRenderer.reset();
        sharedContext.reset();
    }

    static inline std::unique_ptr<GlTestContext> sharedContext;
    static inline std::unique_ptr<GlRenderer> sharedRenderer;
};

}  // namespace wb::test

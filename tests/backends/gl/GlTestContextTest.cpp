#include "backends/gl/GlTestContext.h"

#include <gtest/gtest.h>

namespace wb {
namespace {

// The fixture every GL test stands on: a cleared colour must come back exactly, at the requested size.
TEST(GlTestContext, ReadsBackWhatWasClearedAtTheRequestedSize) {
    test::GlTestContext ctx(40, 24);
    if (!ctx.ok()) GTEST_SKIP() << "no display";
    glClearColor(1.0f, 0.5f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    const test::GlPixel corner = ctx.Pixel(39, 23);
    EXPECT_EQ(corner.r, 255);
    EXPECT_NEAR(corner.g, 128, 1);
    EXPECT_EQ(corner.b, 0);
    EXPECT_EQ(ctx.ReadAll().size(), 40u * 24u * 4u);
    EXPECT_EQ(test::GlTestContext::LastError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace wb

/*
 * Steps a scene without objects for one second and expects sixty frames of a sixtieth each.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

TEST(EngineSmoke, StepsAnEmptyScene) {
    wb::Engine engine;
    engine.scenes().Register("Empty", [](wb::Scene&) {});
    engine.scenes().LoadScene("Empty");
    engine.RunFor(1.0f);
    EXPECT_EQ(engine.time().frameCount, 60);
}

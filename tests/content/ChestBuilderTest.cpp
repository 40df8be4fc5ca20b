/*
 * Checks the chest from its two models up to its place in the game scene, each time against the
 * shared content of the scene fixture. The model test builds base and lid and looks at winding,
 * facing and triangle count. The point test pins down the conversion in ChestBuilder::Local, and
 * the scene test uses that same conversion to say where the coin slots and the force point belong.
 */
#include "content/ChestBuilder.h"

#include <gtest/gtest.h>

#include "content/ModelMeshChecks.h"
#include "content/models/MeshBuilder.h"
#include "pickups/ChestController.h"
#include "pickups/ChestPlacer.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "support/Expectations.h"
#include "support/GameSceneFixture.h"

namespace wb {
namespace {

const ChestsContent& Chests() { return test::GameSceneFixture::SharedContent().chests; }

TEST(ContentChest, ModelsAreFlatShadedFaceOutAndStayLight) {
    for (const ModelRecipe& recipe :
         {ChestBuilder::Base(Chests().chest), ChestBuilder::Lid(Chests().chest)}) {
        // A fresh builder for each recipe, so the 200 triangles are a limit for base and lid
        // separately, not for both together.
        MeshBuilder builder;
        recipe.build(builder);
        test::ExpectFlatShadedWinding(builder.current(), recipe.name);
        test::ExpectConvexPartsFaceOutward(builder, recipe.name);
        EXPECT_LE(builder.triangleCount(), 200) << recipe.name;
    }
}

// Seen from the front, x is to the right and z away toward the hinge: turned by the chest's facing, that
// is the world's own x and z, so what content authors as "right" shows on the right of the screen.
TEST(ContentChest, FrontViewPointsLandWhereTheTurnedChestShowsThem) {
    // Local has to undo the facing turn: turning its result by the facing gives the front-view
    // point back. The unit axes show a swapped or mirrored axis by itself; the last point mixes
    // all three with a negative z.
    const Quaternion facing = Quaternion::Euler(ChestController::kFacing);
    for (const Vector3 point : {Vector3{1.0f, 0.0f, 0.0f}, Vector3{0.0f, 1.0f, 0.0f},
                                Vector3{0.0f, 0.0f, 1.0f}, Vector3{0.3f, 0.2f, -0.5f}})
        test::ExpectNear(facing * ChestBuilder::Local(point), point);
}

TEST(ContentChest, TheGameSceneHoldsTheAuthoredChestsWiredToTheirParts) {
    test::GameSceneFixture game;
    game.Load();
    const ChestPlacer* placer = game.scene().FindObjectOfType<ChestPlacer>(true);
    ASSERT_NE(placer, nullptr);
    // The loop below walks the placer's own list, so an empty list would pass it without a single
    // check. The count has to match first.
    ASSERT_EQ(placer->chests.size(), static_cast<size_t>(Chests().count));
    test::ExpectNear(placer->offset, Chests().offset);
    const ChestContent& authored = Chests().chest;
    for (const ChestController* chest : placer->chests) {
        EXPECT_FALSE(chest->gameObject().activeSelf()) << "placed only once the run starts";
        EXPECT_EQ(chest->coinParent->transform().childCount(), static_cast<int>(authored.slots.size()));
        // Order matters: child i of coinParent belongs to slots[i].
        for (size_t i = 0; i < authored.slots.size(); ++i)
            test::ExpectNear(chest->coinParent->transform().GetChild(static_cast<int>(i)).localPosition(),
                             ChestBuilder::Local(authored.slots[i]));
        test::ExpectNear(chest->forcePos->transform().localPosition(),
                         ChestBuilder::Local(authored.forcePoint));
        EXPECT_NE(chest->glowParticle->GetComponent<ParticleEffect>(), nullptr);
        EXPECT_NE(chest->chestLid->GetComponent<Renderer>()->mesh, nullptr);
        const SphereCollider* volume = chest->gameObject().GetComponent<SphereCollider>();
        ASSERT_NE(volume, nullptr);
        EXPECT_TRUE(volume->isTrigger);
        EXPECT_FLOAT_EQ(volume->radius, authored.triggerRadius);
        EXPECT_FLOAT_EQ(chest->motion.wobbleAngle, authored.motion.wobbleAngle);
        EXPECT_FLOAT_EQ(chest->motion.lidOpenAngle, authored.motion.lidOpenAngle);
        EXPECT_FLOAT_EQ(chest->motion.minSideForce, authored.motion.minSideForce);
        EXPECT_FLOAT_EQ(chest->motion.maxUpForce, authored.motion.maxUpForce);
    }
}

}  // namespace
}  // namespace wb

/*
 * Pins down how a material stores its named values and how a renderer turns a shared material into
 * one of its own. The fixture gives two renderers the same material, so a test can change what one
 * renderer hands out and check that the other renderer and the original kept their values. A copy
 * is made when material() or materials() is first called and then takes the original's place in
 * sharedMaterials, so the order of reads, edits and assignments within a test matters. The last
 * tests cover switching a renderer off and the sprite and line renderers.
 */
#include "platform/render/Material.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestScene.h"

namespace {

constexpr wb::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr wb::Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};

TEST(RenderMaterial, PropertiesReadBackAndMissingOnesHaveDefaults) {
    wb::Material m("Body");
    m.SetColor("_Color", kBlue);
    m.SetFloat("_HSV_S", 0.4f);
    m.SetColor("_Color", kYellow);

    EXPECT_EQ(m.GetColor("_Color"), kYellow);
    EXPECT_FLOAT_EQ(m.GetFloat("_HSV_S"), 0.4f);
    EXPECT_EQ(m.colors().size(), 1u) << "setting again replaces, it does not add";
    EXPECT_EQ(m.GetColor("_OutlineColor"), wb::Color::clear());
    EXPECT_FLOAT_EQ(m.GetFloat("_Outline"), 0.0f);

    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_TRUE(m.HasProperty("_HSV_S"));
    // Still false although GetFloat read this name above: reading a default does not store the
    // property.
    EXPECT_FALSE(m.HasProperty("_Outline"));
}

#if GTEST_HAS_DEATH_TEST && !defined(NDEBUG)
// The shaders read five properties of fixed kinds; any other name, or a colour used as a float, would be
// a property nothing draws, so it stops at once. Death tests need fork, so the web suite has none.
TEST(RenderMaterialDeathTest, UnknownNamesAndWrongKindsAssert) {
    wb::Material m("Body");
    // EXPECT_DEATH runs its statement in a child process and matches the text against what that
    // process wrote to standard error, so m in this process is not changed by these calls.
    EXPECT_DEATH(m.SetColor("_Colour", kBlue), "not a colour property");
    EXPECT_DEATH(m.SetColor("_HSV_S", kBlue), "not a colour property");
    EXPECT_DEATH((void)m.GetColor("_Emission"), "not a colour property");
    EXPECT_DEATH(m.SetFloat("_OutlineWidth", 0.1f), "not a float property");
    EXPECT_DEATH((void)m.GetFloat("_Color"), "not a float property");
    EXPECT_DEATH((void)m.HasProperty("_color"), "not a property");
    EXPECT_TRUE(m.colors().empty());
    EXPECT_TRUE(m.floats().empty());
}
#endif

class RenderRendererMaterials : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, before this body runs, so engine and
    // shared are ready when MakeRenderer uses them. The colour and outline set here are the values
    // the tests expect to find in fresh copies.
    RenderRendererMaterials() {
        shared->SetColor("_Color", kBlue);
        shared->SetFloat("_Outline", 0.05f);
        first = &MakeRenderer("first");
        second = &MakeRenderer("second");
    }

    wb::Renderer& MakeRenderer(const char* name) {
        auto& r = engine.activeScene()->CreateGameObject(name).AddComponent<wb::Renderer>();
        // One slot that points at the same object for both renderers; without this sharing, the
        // tests could not tell a copy from the original.
        r.sharedMaterials = {shared};
        return r;
    }

    wb::test::TestScene world;
    // Refers into world, so it has to be declared after it.
    wb::Engine& engine = world.engine;
    std::shared_ptr<wb::Material> shared = std::make_shared<wb::Material>("Enemy");
    wb::Renderer* first = nullptr;
    wb::Renderer* second = nullptr;
};

// The per-object material: tinting one enemy's copy never tints another enemy or the shared original.
TEST_F(RenderRendererMaterials, MaterialIsAnOwnCopyMadeOnFirstAccess) {
    const std::shared_ptr<wb::Material> own = first->material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->GetColor("_Color"), kBlue) << "the copy starts with the original's values";
    EXPECT_FLOAT_EQ(own->GetFloat("_Outline"), 0.05f);

    own->SetColor("_Color", wb::Color::red());
    EXPECT_EQ(shared->GetColor("_Color"), kBlue);
    // The second renderer makes its copy only here, after the first one's was tinted red. Blue
    // therefore shows that the tint did not reach the shared material it copies from.
    EXPECT_EQ(second->material()->GetColor("_Color"), kBlue);
    EXPECT_NE(second->material(), own);

    EXPECT_EQ(first->material(), own) << "later calls return the same copy";
    EXPECT_EQ(first->sharedMaterial(), own) << "the renderer now draws with its copy";
    // The copy already exists from the lines above, so the order in which the two arguments are
    // evaluated does not matter.
    EXPECT_EQ(second->sharedMaterial(), second->material());
}

TEST_F(RenderRendererMaterials, MaterialsCopiesEverySlotOnce) {
    auto wing = std::make_shared<wb::Material>("Wing");
    wing->SetColor("_OutlineColor", kYellow);
    first->sharedMaterials = {shared, wing};
    second->sharedMaterials = {shared, wing};

    const auto copies = first->materials();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies[0], shared);
    EXPECT_NE(copies[1], wing);
    copies[1]->SetColor("_OutlineColor", wb::Color::red());

    EXPECT_EQ(wing->GetColor("_OutlineColor"), kYellow);
    // These copies are made from wing after the first renderer's copy turned red, so yellow rules
    // out a leak through the original.
    EXPECT_EQ(second->materials()[1]->GetColor("_OutlineColor"), kYellow);
    // Compares the pointers held in the two lists, not the colours, so a second set of copies with
    // equal values would fail.
    EXPECT_EQ(first->materials(), copies) << "no second round of copies";
    EXPECT_EQ(first->material(), copies[0]) << "material() is the first of materials()";
}

// Assigning a material (as the ground does with its theme's material) shares it again; a later
// material() copies the new one rather than handing back the stale copy.
TEST_F(RenderRendererMaterials, AssignedMaterialIsCopiedAfresh) {
    // Holding the old copy keeps it alive, so its address cannot be reused by the new copy and
    // make the inequality below fail by chance.
    const auto oldCopy = first->material();
    auto theme = std::make_shared<wb::Material>("Ground");
    theme->SetColor("_Color", kYellow);

    first->SetSharedMaterial(theme);
    EXPECT_EQ(first->sharedMaterial(), theme);
    const auto newCopy = first->material();
    EXPECT_NE(newCopy, oldCopy);
    EXPECT_NE(newCopy, theme);
    EXPECT_EQ(newCopy->GetColor("_Color"), kYellow);

    // Writing the slot directly counts as an assignment too.
    first->sharedMaterials[0] = shared;
    // Slot 0 held the yellow copy until the line above. Blue shows that material() noticed the
    // changed slot and copied what is in it now.
    EXPECT_EQ(first->material()->GetColor("_Color"), kBlue);
    EXPECT_NE(first->material(), shared);
}

TEST_F(RenderRendererMaterials, DisablingHidesTheRendererOnly) {
    first->SetEnabled(false);
    EXPECT_FALSE(first->enabled());
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_TRUE(second->enabled());
}

TEST_F(RenderRendererMaterials, SpritesAndLinesAreRenderers) {
    wb::GameObject& lane = engine.activeScene()->CreateGameObject("lane");
    auto& sprite = lane.AddComponent<wb::SpriteRenderer>();
    EXPECT_EQ(sprite.color, wb::Color::white());
    // The lookup asks for the base type and must return this very component.
    EXPECT_EQ(lane.GetComponent<wb::Renderer>(), &sprite) << "found and switched like any renderer";

    wb::GameObject& chain = engine.activeScene()->CreateGameObject("chain");
    auto& line = chain.AddComponent<wb::LineRenderer>();
    line.SetPositionCount(3);
    line.SetPosition(0, {1, 0, 2});
    line.SetPosition(2, {5, 1, 6});
    EXPECT_EQ(line.positionCount(), 3);
    // Point 1 was not set after the count grew to three, so it reads as zero.
    EXPECT_EQ(line.GetPosition(1), wb::Vector3::zero());
    EXPECT_EQ(line.points.back(), wb::Vector3(5, 1, 6));
    // Shrinking drops points from the end: of three points, the first keeps its value.
    line.SetPositionCount(1);
    EXPECT_EQ(line.points, (std::vector<wb::Vector3>{{1, 0, 2}}));
}

}  // namespace

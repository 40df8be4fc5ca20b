/*
 * Checks the models, bullets and look settings that the game's content gives rise to. Most tests
 * turn recipes into meshes, through a MeshBuilder or Models::Get, and compare them by vertex count
 * and bounding box, so colour plays no part in whether two shapes match. The look-field test
 * instead breaks one value of the embedded JSON at a time and reads the loader's complaint. The
 * last two tests load the whole game scene and look at the renderers it ends up with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentError.h"
#include "content/ContentLoader.h"
#include "content/EmbeddedContent.h"
#include "content/ModelMeshChecks.h"
#include "content/models/EnemyModels.h"
#include "content/models/MeshBuilder.h"
#include "content/models/ModelRecipes.h"
#include "content/models/Models.h"
#include "enemies/BallController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDeath.h"
#include "platform/core/Transform.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "player/PlayerController.h"
#include "support/GameSceneFixture.h"
#include "world/ObjectPool.h"

namespace wb {
namespace {

using test::GameSceneFixture;

const Content& RealContent() { return GameSceneFixture::SharedContent(); }

// Every object of the scene, inactive ones too (pools keep theirs switched off).
void Collect(const Transform& t, std::vector<GameObject*>& out) {
    out.push_back(&t.gameObject());
    for (const Transform* child : t.Children()) Collect(*child, out);
}

std::vector<GameObject*> AllObjects(const Scene& scene) {
    std::vector<GameObject*> all;
    // Collect only walks downwards, so it has to be started at each root.
    for (const GameObject* root : scene.RootObjects()) Collect(root->transform(), all);
    return all;
}

struct Extent {
    Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max()};
    // The box starts inside out, so the first vertex replaces both corners. The lowest float is
    // -max(): numeric_limits<float>::min() is the smallest positive normal number and would go
    // wrong for a mesh lying wholly below zero.
    Vector3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                -std::numeric_limits<float>::max()};
};

Extent ExtentOf(const Mesh& mesh) {
    Extent e;
    for (const Vector3 v : mesh.vertices) {
        e.min = {std::min(e.min.x, v.x), std::min(e.min.y, v.y), std::min(e.min.z, v.z)};
        e.max = {std::max(e.max.x, v.x), std::max(e.max.y, v.y), std::max(e.max.z, v.z)};
    }
    return e;
}

// A coarse test: equal vertex counts and both box corners within 0.05 of each other. Top corners
// at (0.5, 1, 0.5) and (0.53, 1, 0.5) are 0.03 apart and match; at 0.56 they do not. Two meshes
// that differ only inside the same box also count as the same shape, so a false result says more
// than a true one.
bool SameShape(const Mesh& a, const Mesh& b) {
    if (a.vertices.size() != b.vertices.size()) return false;
    const Extent ea = ExtentOf(a), eb = ExtentOf(b);
    return (ea.min - eb.min).magnitude() < 0.05f && (ea.max - eb.max).magnitude() < 0.05f;
}

int Triangles(const ModelRecipe& recipe) {
    MeshBuilder builder;
    recipe.build(builder);
    return builder.triangleCount();
}

TEST(ContentModels, EveryModelOfTheContentIsFlatShadedAndFacesOut) {
    const std::vector<ModelRecipe> recipes = ModelRecipes::All(RealContent());
    std::set<std::string> names;
    for (const ModelRecipe& recipe : recipes) {
        MeshBuilder builder;
        recipe.build(builder);
        // An ASSERT that fails inside these helpers leaves only the helper, so the loop still goes
        // on to the remaining recipes; the name passed in tells which one failed.
        test::ExpectFlatShadedWinding(builder.current(), recipe.name);
        test::ExpectConvexPartsFaceOutward(builder, recipe.name);
        names.insert(recipe.name);
        // Light enough for a phone: actors in the hundreds of triangles, ground dressing in the tens.
        const bool dressing = recipe.name.rfind("Dressing/", 0) == 0;
        EXPECT_LE(builder.triangleCount(), dressing ? 160 : 700) << recipe.name;
    }
    // Each kind of model is there: hero, bullets, bomb, patch, coin, pickups, dressing, every enemy kind.
    for (const char* name :
         {"HeroBody", "HeroWingLeft", "HeroWingRight", "FireBomb", "PickupMoney", "PickupHeal"})
        EXPECT_EQ(names.count(name), 1u) << name;
    for (const EnemyKind& kind : RealContent().enemyKinds)
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const std::string& n) {
            // rfind with position 0 can match only at the start, which makes this a prefix test:
            // whatever follows Body in the name is accepted.
            return n.rfind("Enemy/" + kind.name + "/Body", 0) == 0;
        })) << kind.name;
}

TEST(ContentModels, TheNineEnemyKindsDifferInShapeNotOnlyColour) {
    const std::vector<std::string> kinds = {"Minion", "Ball",  "FlyMinion", "Devil",  "Dasher",
                                            "Moli",   "Brute", "Imp",       "Firefly"};
    std::vector<std::shared_ptr<const Mesh>> bodies;
    for (const std::string& name : kinds) {
        const EnemyKind* kind = RealContent().FindEnemyKind(name);
        ASSERT_NE(kind, nullptr) << name;
        // Each rig is asked for with the kind's own death, because the death decides whether the
        // head is part of the body mesh compared here.
        bodies.push_back(Models::Get(EnemyModels::Rig(name, kind->death).body));
    }
    // b starts past a, so each pair is compared once and no body with itself: nine kinds make 9 *
    // 8 / 2 = 36 comparisons.
    for (size_t a = 0; a < kinds.size(); ++a)
        for (size_t b = a + 1; b < kinds.size(); ++b)
            EXPECT_FALSE(SameShape(*bodies[a], *bodies[b])) << kinds[a] << " and " << kinds[b];

    // A kind the models do not know still gets a whole model, under its own name.
    const EnemyRig stranger = EnemyModels::Rig("Stranger", DeathKind::MinionDeath);
    EXPECT_EQ(stranger.body.name.rfind("Enemy/Stranger/", 0), 0u);
    EXPECT_FALSE(stranger.horn.empty());
    EXPECT_FALSE(stranger.limbs.empty());
}

// Seen from the camera above, the hero's shot is a flat cross and the enemies' shots are round or spiked
// balls: the two sides' bullets differ by outline, not only by colour.
TEST(ContentModels, TheHerosAndTheEnemiesBulletsDifferInShape) {
    std::vector<std::shared_ptr<const Mesh>> meshes;
    for (const BulletPoolEntry& bullet : RealContent().pools.bullets)
        meshes.push_back(Models::Get(ModelRecipes::Bullet(bullet)));
    const auto& bullets = RealContent().pools.bullets;
    for (size_t a = 0; a < bullets.size(); ++a)
        for (size_t b = a + 1; b < bullets.size(); ++b)
            if (bullets[a].kind != bullets[b].kind) {
                EXPECT_FALSE(SameShape(*meshes[a], *meshes[b])) << bullets[a].name << " and " << bullets[b].name;
            }
    for (size_t i = 0; i < bullets.size(); ++i) {
        const Extent e = ExtentOf(*meshes[i]);
        const float across = std::max(e.max.x - e.min.x, e.max.z - e.min.z);
        const float high = e.max.y - e.min.y;
        // At a height of 0.2 a hero's shot must be more than 0.4 across and a round enemy shot
        // less than 0.28. Kinds outside these two branches get no check of their proportions.
        if (bullets[i].kind == BulletKind::PlayerStandard) {
            EXPECT_GT(across, 2.0f * high) << bullets[i].name << " is flat";
        } else if (bullets[i].kind == BulletKind::EnemyLava || bullets[i].kind == BulletKind::BossMega) {
            EXPECT_LT(across, 1.4f * high) << bullets[i].name << " is round";
        }
    }
}

TEST(ContentModels, TheHeadIsApartOnlyWhereTheDeathTintsItApart) {
    for (const char* kind : {"Minion", "Devil", "Imp"}) {
        // The two rigs differ in the death kind alone, so a separate head can come from nothing
        // else.
        const EnemyRig merged = EnemyModels::Rig(kind, DeathKind::MinionDeath);
        const EnemyRig apart = EnemyModels::Rig(kind, DeathKind::MinionDevilDeath);
        EXPECT_TRUE(merged.head.empty()) << kind;
        ASSERT_FALSE(apart.head.empty()) << kind;
        // The merged body carries the head's triangles.
        EXPECT_EQ(Triangles(merged.body), Triangles(apart.body) + Triangles(apart.head)) << kind;
    }
}

TEST(ContentModels, DressingIsChosenByNameAndColouredFromContent) {
    const auto entry = [](const std::string& name, const GeneralPoolKind kind, const Color color) {
        GeneralPoolEntry e;
        e.name = name;
        e.kind = kind;
        e.color = color;
        return e;
    };
    const Color red(0.9f, 0.2f, 0.25f), blue(0.2f, 0.3f, 0.9f);
    struct Case {
        GeneralPoolEntry a, b;
        bool sameShape;
    };
    // Pairs meant to match use two colours, which shows that colour does not change the shape;
    // pairs meant to differ share one colour, so that only the name can set them apart.
    const std::vector<Case> cases = {
        {entry("meadowBush", GeneralPoolKind::Decoration, red),
         entry("frostBush", GeneralPoolKind::Decoration, blue), true},
        {entry("meadowGrass", GeneralPoolKind::Decoration, red),
         entry("meadowFlowerRed", GeneralPoolKind::Decoration, red), false},
        {entry("autumnPumpkin", GeneralPoolKind::Decoration, red),
         entry("meadowMushroom", GeneralPoolKind::Decoration, red), false},
        {entry("frostCrystal", GeneralPoolKind::Decoration, red),
         entry("frostSnowdrift", GeneralPoolKind::Decoration, red), false},
        // An unknown word is a tuft of grass; a rock of no known word a boulder.
        {entry("somethingNew", GeneralPoolKind::Decoration, red),
         entry("grass", GeneralPoolKind::Decoration, blue), true},
        {entry("oddStone", GeneralPoolKind::Rock, red), entry("meadowBoulder", GeneralPoolKind::Rock, blue),
         true},
        {entry("meadowRockTall", GeneralPoolKind::Rock, red),
         entry("meadowRockFlat", GeneralPoolKind::Rock, red), false},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<const Mesh> a = Models::Get(ModelRecipes::Dressing(c.a));
        const std::shared_ptr<const Mesh> b = Models::Get(ModelRecipes::Dressing(c.b));
        EXPECT_EQ(SameShape(*a, *b), c.sameShape) << c.a.name << " / " << c.b.name;
        // The authored colour is in the mesh itself; dressing is never tinted.
        EXPECT_NE(std::find(a->colors.begin(), a->colors.end(), c.a.color), a->colors.end()) << c.a.name;
        // Made to stand in a unit box on the ground, which the entry's size scales.
        const Extent e = ExtentOf(*a);
        EXPECT_GE(e.min.y, -0.55f) << c.a.name;
        EXPECT_LE(e.max.y, 1.05f) << c.a.name;
        // The farthest reach from the vertical axis on the four sides, not the width: a mesh from
        // x = 0.2 to 1.0 is only 0.8 wide but reaches 1.0 and fails.
        EXPECT_LE(std::max({-e.min.x, e.max.x, -e.min.z, e.max.z}), 0.62f) << c.a.name;
    }
    // The same name in another colour is another mesh; the same name and colour the same one.
    GeneralPoolEntry bush = cases[0].a;
    // Shared pointers compare by address, so this asks for one and the same mesh object from both
    // calls, not for two equal ones.
    EXPECT_EQ(Models::Get(ModelRecipes::Dressing(bush)), Models::Get(ModelRecipes::Dressing(bush)));
    bush.color = blue;
    EXPECT_NE(Models::Get(ModelRecipes::Dressing(bush)), Models::Get(ModelRecipes::Dressing(cases[0].a)));
}

TEST(ContentModels, TheLookFieldsAreReadAndChecked) {
    const Content& content = RealContent();
    EXPECT_GT(content.hero.bodyOutline, 0.0f);
    for (const EnemyKind& kind : content.enemyKinds) EXPECT_GT(kind.model.outline, 0.0f) << kind.name;
    for (const BulletPoolEntry& bullet : content.pools.bullets)
        EXPECT_NE(bullet.emission, Color::black()) << bullet.name;

    // One broken value: the file it sits in, the JSON pointer to it, what to put there and how the
    // error must begin. A null value means that the member is taken out.
    struct Case {
        const char* file;
        const char* pointer;
        nlohmann::json value;
        const char* message;
    };
    // Numbers in a pointer are zero-based array positions, so /kinds/2 is the third enemy kind.
    // The content needs at least that many entries, or the case would not change an existing one.
    const std::vector<Case> cases = {
        {"content/hero.json", "/hero/bodyOutline", -0.1,
         "content/hero.json: /hero/bodyOutline: expected a non-negative number"},
        {"content/enemies.json", "/kinds/2/model/outlineColor", "black",
         "content/enemies.json: /kinds/2/model/outlineColor: expected"},
        {"content/pools.json", "/bullets/1/emission", nullptr,
         "content/pools.json: /bullets/1/emission: missing"},
        {"content/pools.json", "/coin/emission", nullptr, "content/pools.json: /coin/emission: missing"},
        {"content/enemies.json", "/kinds/1/model/rim", nullptr, "content/enemies.json: /kinds/1/model/rim: missing"},
        {"content/enemies.json", "/kinds/1/model/rim", nlohmann::json::array({1.0, 1.0, 1.0, 2.0}),
         "content/enemies.json: /kinds/1/model/rim: expected"},
        {"content/ground.json", "/patches/perSide", 0, "content/ground.json: /patches/perSide: expected"},
        {"content/ground.json", "/patches/shades", nlohmann::json::array(),
         "content/ground.json: /patches/shades: expected"},
        {"content/ground.json", "/patches/shades/1", 0.2, "content/ground.json: /patches/shades/1: expected"},
    };
    for (const Case& c : cases) {
        std::vector<ContentFile> files = EmbeddedContentFiles();
        for (ContentFile& file : files) {
            if (file.name != c.file) continue;
            nlohmann::json parsed = nlohmann::json::parse(file.text);
            const nlohmann::json::json_pointer at(c.pointer);
            if (c.value.is_null()) {
                // Erasing works on the object that holds the member, so the pointer is split:
                // /coin/emission becomes the parent /coin and the key emission.
                parsed[at.parent_pointer()].erase(at.back());
            } else {
                parsed[at] = c.value;
            }
            file.text = parsed.dump();
        }
        // Begins like none of the expected messages, so a load that wrongly succeeds fails the
        // comparison below and says so.
        std::string message = "(loaded without error)";
        try {
            ContentLoader::Load(files);
        } catch (const ContentError& error) {
            message = error.what();
        }
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
    }
}

// The renderers the game draws: every one with a material has a mesh, except a particle effect's, which
// only tints its particles.
TEST(ContentModels, EveryRendererOfTheGameSceneHasAMeshButTheParticleTints) {
    GameSceneFixture game;
    game.Load();
    game.Frames(2);
    int plain = 0;
    for (const GameObject* object : AllObjects(game.scene())) {
        const bool effect = object->GetComponent<ParticleEffect>() != nullptr;
        for (const Renderer* renderer : object->GetComponents<Renderer>()) {
            // typeid asks for the exact class: renderers of a derived class are passed over, which
            // a dynamic_cast would let in, and so are plain ones without materials.
            if (typeid(*renderer) != typeid(Renderer) || renderer->sharedMaterials.empty()) continue;
            if (effect) {
                EXPECT_EQ(renderer->mesh, nullptr) << object->name;
            } else {
                EXPECT_NE(renderer->mesh, nullptr) << object->name;
                ++plain;
            }
        }
    }
    // Without this the test would pass on a scene where the walk found no plain renderer to check.
    EXPECT_GT(plain, 0);
}

TEST(ContentModels, CopiesShareTheirKindsMeshesAndFlashOnEveryPart) {
    GameSceneFixture game;
    game.Load();
    game.Frames(2);
    const ObjectPool& pool = *ObjectPool::SharedInstance;
    for (const auto& list : pool.enemyList) {
        ASSERT_GE(list.size(), 2u);
        const EnemyController& first = *list[0];
        const EnemyController& second = *list[1];
        // A splitting ball does not flash; every other death does.
        const auto* death = dynamic_cast<const EnemyDeath*>(first.deathScript);
        const bool splits = first.gameObject().GetComponent<BallController>() != nullptr;
        // Keeps a lost death script from slipping through: with death null the flash check below
        // is skipped, which is right only for a ball that splits.
        ASSERT_TRUE(death != nullptr || splits);
        const std::vector<Renderer*> a = first.gameObject().GetComponentsInChildren<Renderer>(true);
        const std::vector<Renderer*> b = second.gameObject().GetComponentsInChildren<Renderer>(true);
        // The renderers are paired by position, so both copies must list the same number, in the
        // same order.
        ASSERT_EQ(a.size(), b.size()) << first.gameObject().name;
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i]->mesh, b[i]->mesh) << a[i]->gameObject().name;
            // The limbs draw with the body's own material: the death's flash shows on them.
            if (death && a[i]->sharedMaterial() && a[i]->mesh && a[i] != death->bodyRenderer &&
                a[i] != death->hornRenderer && a[i]->gameObject().name != "Head") {
                // The body, the horn and a part named Head are left out above, as are renderers
                // without a mesh or material. The others must hold the very object in bodyMat,
                // since a copy with the same colours would not follow its changes.
                EXPECT_EQ(a[i]->sharedMaterial(), death->bodyMat) << a[i]->gameObject().name;
            }
        }
        // Looks at the first child by position, so the order of an enemy's children matters.
        EXPECT_NE(first.transform().GetChild(0).gameObject().GetComponent<BlobShadow>(), nullptr);
    }

    // The hero's two wings show the material the game flashes.
    const PlayerController& hero = game.hero();
    for (const char* side : {"LeftWing", "RightWing"}) {
        const Transform* wing = hero.wingRenderer->transform().Find(side);
        ASSERT_NE(wing, nullptr) << side;
        const Renderer* renderer = wing->gameObject().GetComponent<Renderer>();
        EXPECT_EQ(renderer->sharedMaterial(), hero.wingMat) << side;
        EXPECT_NE(renderer->mesh, nullptr) << side;
    }
    EXPECT_EQ(hero.bodyRenderer->sharedMaterial(), hero.bodyMat);
    EXPECT_NE(hero.gameObject().GetComponent<BlobShadow>(), nullptr);
}

}  // namespace
}  // namespace wb

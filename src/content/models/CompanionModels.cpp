#include "content/models/CompanionModels.h"

#include <string>

#include "content/models/MeshBuilder.h"
#include "content/models/ModelColors.h"
#include "content/models/ModelRecipes.h"

namespace wb {

namespace {

using ModelColors::kEye;
using ModelColors::kShade;
using ModelColors::kTinted;
constexpr Color kDeep{0.45f, 0.45f, 0.5f};
constexpr Color kGleam{0.95f, 0.95f, 1.0f};

void PetBodyShape(MeshBuilder& b) {
    // A round little flier, wider than tall so it reads as a ball from the camera above.
    b.Sphere(Placement{}.Scaled({1.0f, 0.9f, 1.0f}), 0.38f, kTinted, 10, 6);
    b.Sphere(Placement::At({0.0f, -0.1f, 0.12f}).Scaled({0.8f, 0.7f, 0.7f}), 0.3f, kShade, 8, 4);
    for (const float side : {ModelRecipes::kLeft, ModelRecipes::kRight}) {
        b.Sphere(Placement::At({0.14f * side, 0.08f, 0.31f}).Scaled({1.0f, 1.3f, 0.6f}), 0.075f, kEye, 6, 3);
        b.Sphere(Placement::At({0.12f * side, 0.12f, 0.36f}), 0.025f, kGleam, 4, 2);
    }
    // A crest on top, so its facing shows from above as the hero's beak does.
    b.Cone(Placement::At({0.0f, 0.3f, 0.02f}).Turned({-30.0f, 0.0f, 0.0f}), 0.1f, 0.24f, kTinted, 6);
    // The gun pod the shots leave from, under the chin and pointing ahead.
    b.Sphere(Placement::At({0.0f, -0.32f, 0.1f}), 0.12f, kDeep, 6, 3);
    b.Cylinder(Placement::At({0.0f, -0.32f, 0.12f}).Turned({90.0f, 0.0f, 0.0f}), 0.06f, 0.05f, 0.22f, kDeep,
               6);
}

void PetWingShape(MeshBuilder& b, const float side) {
    // Built as the right wing; the left one is its mirror image.
    b.SetFrame(Placement{}.Scaled({side, 1.0f, 1.0f}));
    b.Sphere(Placement::At({0.2f, 0.0f, -0.04f}).Turned({0.0f, -10.0f, 0.0f}).Scaled({1.0f, 0.22f, 0.6f}),
             0.22f, kTinted, 6, 3);
    b.Sphere(Placement::At({0.34f, 0.02f, -0.12f}).Turned({0.0f, -25.0f, 0.0f}).Scaled({0.8f, 0.18f, 0.45f}),
             0.18f, kShade, 6, 2);
    b.ResetFrame();
}

void DefenderBallShape(MeshBuilder& b, const float r) {
    b.Icosphere(Placement{}, r, kTinted, 1);
    // A band round its middle, so the spin of the ring reads on the ball too.
    b.Cylinder(Placement::At({0.0f, -0.12f * r, 0.0f}), r * 1.08f, r * 1.08f, 0.24f * r, kShade, 10);
}

}  // namespace

ModelRecipe CompanionModels::PetBody() { return {"PetBody", PetBodyShape}; }

ModelRecipe CompanionModels::PetWing(const float side) {
    return {side < 0.0f ? "PetWingLeft" : "PetWingRight", [side](MeshBuilder& b) {
                PetWingShape(b, side < 0.0f ? ModelRecipes::kLeft : ModelRecipes::kRight);
            }};
}

ModelRecipe CompanionModels::DefenderBall(const float radius) {
    return {"DefenderBall/" + std::to_string(radius), [radius](MeshBuilder& b) { DefenderBallShape(b, radius); }};
}

std::vector<ModelRecipe> CompanionModels::All(const Content& content) {
    return {PetBody(), PetWing(ModelRecipes::kLeft), PetWing(ModelRecipes::kRight),
            DefenderBall(content.companions.rotDefender.ballRadius)};
}

}  // namespace wb

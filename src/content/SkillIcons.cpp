/*
 * Draws the skill icons from plain shapes: tinted discs and rectangles laid over a coloured
 * background disc. Draw looks a name up in the recipe table, makes the background as a child of
 * the given parent, then lets the recipe's function add its pieces on top. Positions and sizes are
 * fractions of the icon, so a drawing scales with the parent it fills. Has and List answer from
 * kNames, the list of names the table must match.
 */
#include "content/SkillIcons.h"

#include <algorithm>
#include <string>

#include "platform/core/Assert.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace wb::SkillIcons {

namespace {

constexpr Color kInk = Color::white();
constexpr Color kDarkInk{0.15f, 0.12f, 0.05f, 1.0f};
constexpr const char* kDisc = "dot";

// A piece of an icon over the part of it from `min` to `max` (0..1 of the icon, origin bottom left).
Image& Piece(RectTransform& icon, const Color color, const Vector2 min, const Vector2 max,
             const char* sprite = "") {
    Image& piece = UiFactory::CreateImage(icon, "Piece", color, sprite);
    piece.raycastTarget = false;
    RectTransform& rect = piece.rectTransform();
    rect.SetAnchors(min, max);
    // With no extra size and no offset the piece fills exactly the area between its anchors, and
    // follows it when the icon is resized.
    rect.sizeDelta = Vector2::zero();
    rect.anchoredPosition = Vector2::zero();
    return piece;
}

Image& Bar(RectTransform& icon, const Color color, const Vector2 min, const Vector2 max) {
    return Piece(icon, color, min, max);
}

Image& Dot(RectTransform& icon, const Color color, const Vector2 centre, const float radius) {
    // The radius is a fraction of the icon's width and of its height alike, so the dot is round
    // only in a square icon.
    return Piece(icon, color, centre - Vector2(radius, radius), centre + Vector2(radius, radius), kDisc);
}

// A bullet standing upright: a round head on a body.
void Bullet(RectTransform& icon, const Color color, const float x, const float bottom, const float width,
            const float height) {
    // The body stops half a width below the top, where the head is centred, so the whole bullet is
    // exactly `height` tall. For the one in Damage, half is 0.12, the body runs from 0.18 to 0.70
    // and the head reaches 0.82.
    const float half = width / 2.0f;
    Bar(icon, color, {x - half, bottom}, {x + half, bottom + height - half});
    Dot(icon, color, {x, bottom + height - half}, half);
}

// Speed lines trailing a ball.
void MoveSpeed(RectTransform& icon) {
    Bar(icon, kInk, {0.16f, 0.60f}, {0.50f, 0.66f});
    Bar(icon, kInk, {0.10f, 0.47f}, {0.50f, 0.53f});
    Bar(icon, kInk, {0.16f, 0.34f}, {0.50f, 0.40f});
    Dot(icon, kInk, {0.66f, 0.50f}, 0.17f);
}

// Three shots in quick succession.
void FireRate(RectTransform& icon) {
    for (const float x : {0.28f, 0.50f, 0.72f}) Dot(icon, kInk, {x, 0.50f}, 0.09f);
    Bar(icon, kInk, {0.18f, 0.30f}, {0.82f, 0.35f});
    Bar(icon, kInk, {0.18f, 0.65f}, {0.82f, 0.70f});
}

// One heavy bullet with a plus.
void Damage(RectTransform& icon) {
    Bullet(icon, kInk, 0.42f, 0.18f, 0.24f, 0.64f);
    // Both bars of the plus are centred on (0.74, 0.67).
    Bar(icon, kInk, {0.62f, 0.64f}, {0.86f, 0.70f});
    Bar(icon, kInk, {0.71f, 0.55f}, {0.77f, 0.79f});
}

// A volley of three bullets.
void MoreBullet(RectTransform& icon) {
    Bullet(icon, kInk, 0.26f, 0.22f, 0.14f, 0.46f);
    Bullet(icon, kInk, 0.50f, 0.22f, 0.14f, 0.58f);
    Bullet(icon, kInk, 0.74f, 0.22f, 0.14f, 0.46f);
}

// Balls circling a centre.
void RotDefender(RectTransform& icon) {
    Dot(icon, kInk, {0.50f, 0.50f}, 0.11f);
    for (const Vector2 at :
         {Vector2(0.50f, 0.80f), Vector2(0.80f, 0.50f), Vector2(0.50f, 0.20f), Vector2(0.20f, 0.50f)})
        Dot(icon, kInk, at, 0.08f);
}

// A small turret: a base, a round head and its barrel.
void Pet(RectTransform& icon) {
    Bar(icon, kInk, {0.24f, 0.20f}, {0.66f, 0.34f});
    Dot(icon, kInk, {0.45f, 0.50f}, 0.19f);
    // Starts inside the head, whose right edge is at 0.64, so that no gap shows between them.
    Bar(icon, kInk, {0.55f, 0.52f}, {0.86f, 0.60f});
}

// A lightning bolt in steps.
void ElectricBullet(RectTransform& icon) {
    // Each step overlaps the next by 0.02 in height, which keeps the bolt in one piece. Dark ink
    // stands out on this icon's bright yellow disc.
    Bar(icon, kDarkInk, {0.50f, 0.68f}, {0.66f, 0.84f});
    Bar(icon, kDarkInk, {0.40f, 0.54f}, {0.58f, 0.70f});
    Bar(icon, kDarkInk, {0.30f, 0.46f}, {0.70f, 0.56f});
    Bar(icon, kDarkInk, {0.44f, 0.32f}, {0.60f, 0.48f});
    Bar(icon, kDarkInk, {0.36f, 0.16f}, {0.50f, 0.34f});
}

struct IconRecipe {
    std::string_view name;
    Color background;
    void (*draw)(RectTransform&) = nullptr;
};

constexpr IconRecipe kRecipes[] = {
    {"moveSpeed", {0.25f, 0.55f, 0.95f, 1.0f}, MoveSpeed},
    {"fireRate", {0.95f, 0.55f, 0.15f, 1.0f}, FireRate},
    {"damage", {0.85f, 0.2f, 0.2f, 1.0f}, Damage},
    {"moreBullet", {0.25f, 0.7f, 0.3f, 1.0f}, MoreBullet},
    {"rotDefender", {0.55f, 0.3f, 0.85f, 1.0f}, RotDefender},
    {"pet", {0.15f, 0.65f, 0.65f, 1.0f}, Pet},
    {"electricBullet", {1.0f, 0.85f, 0.15f, 1.0f}, ElectricBullet},
};
// Compares the counts only; a recipe whose name differs from its entry in kNames is caught by the
// assertion in Draw, when that icon is asked for.
static_assert(std::size(kRecipes) == kNames.size());

}  // namespace

bool Has(const std::string_view name) {
    // The match is exact, including case.
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

std::string List() {
    std::string list;
    for (const std::string_view name : kNames) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

GameObject& Draw(RectTransform& parent, const std::string_view name) {
    const auto recipe = std::find_if(std::begin(kRecipes), std::end(kRecipes),
                                     [&](const IconRecipe& r) { return r.name == name; });
    // Must precede the first use of `recipe`, which points past the table when no name matches.
    WB_ASSERT(recipe != std::end(kRecipes), "content names only the icons drawn here");
    Image& disc = UiFactory::CreateImage(parent, std::string(name), recipe->background, kDisc);
    disc.raycastTarget = false;
    disc.rectTransform().StretchToParent();
    recipe->draw(disc.rectTransform());
    return disc.gameObject();
}

}  // namespace wb::SkillIcons

/*
 * Draws user-interface scenes through a GlUiRenderer into an offscreen framebuffer, reads the
 * pixels back and compares them with what the labels, images and canvases were set to. The fixture
 * holds a scene with an event system and a canvas; opening it makes a GL context and a renderer of
 * one size, and its draw helpers run a frame, build the draw list, clear, draw and copy the result
 * out. Tests then probe single points of that copy or measure the box of pixels that differ from
 * the background. Opening has to succeed before anything is drawn, and the renderer has to go
 * before its context. The run's own interface and the missing font are tested outside the fixture,
 * as they need a whole game scene or no context at all.
 */
#include "backends/gl/GlUiRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backends/gl/GlFontAtlas.h"
#include "backends/gl/GlTestContext.h"
#include "content/ContentLoader.h"
#include "content/GameScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiFactory.h"
#include "run/GameManager.h"
#include "run/RunHud.h"
#include "support/TestScene.h"

namespace wb {
namespace {

// Rounds to the nearest step, halves away from zero, so 0.5 becomes 127.5 and then 128. Components
// are expected in 0 to 1; nothing clamps them.
test::GlPixel Bytes(const Color c) {
    const auto byte = [](const float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The tolerance is per channel and inclusive, and alpha is not compared, so two pixels that differ
// in opacity alone count as equal.
bool Near(const test::GlPixel a, const test::GlPixel b, const int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The framebuffer as read back, rows from the bottom.
struct Picture {
    int width = 0;
    int height = 0;
    // Four bytes per pixel in RGBA order with no padding between rows, which is what the index in
    // At relies on.
    std::vector<uint8_t> rgba;

    // There is no bounds check, so x and y must lie inside the picture. In a picture 400 wide,
    // At(3, 2) reads from byte (2 * 400 + 3) * 4 = 3212.
    test::GlPixel At(const int x, const int y) const {
        const uint8_t* p =
            &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // Takes a point as a fraction of the rectangle, from its lower left, and truncates to a pixel.
    // In a 200 by 200 rectangle at (100, 100), (0.25, 0.5) reads pixel (150, 200), while a
    // fraction of 1 would read 300, the first pixel past the edge.
    test::GlPixel AtUv(const Rect& rect, const Vector2 uv) const {
        return At(static_cast<int>(rect.x + uv.x * rect.width),
                  static_cast<int>(rect.y + uv.y * rect.height));
    }
};

// Bounds of the pixels that differ from the background.
struct InkBox {
    // The start values are inverted so that the first differing pixel replaces all four. A box
    // that met none keeps maxX at -1, which is what empty() looks for. Both ends are inclusive
    // pixel indices.
    int minX = INT_MAX;
    int minY = INT_MAX;
    int maxX = -1;
    int maxY = -1;

    bool empty() const { return maxX < 0; }
    // This is the middle of pixel indices, half a pixel below the middle of the area: ink from 100
    // to 299 gives 199.5 where the rectangle's centre is 200. The tests' tolerances take that in.
    // On an empty box the value means nothing, so check empty() first.
    float centreX() const { return (minX + maxX) * 0.5f; }
    float centreY() const { return (minY + maxY) * 0.5f; }
};

// Scans the whole picture with a tolerance of 1 per channel, so a rounding step in the background
// is not taken for ink but a faint anti-aliased edge is. The background must be the colour the
// picture was cleared to.
InkBox FindInk(const Picture& picture, const test::GlPixel background) {
    InkBox box;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (!Near(picture.At(x, y), background, 1)) {
                box.minX = std::min(box.minX, x);
                box.maxX = std::max(box.maxX, x);
                box.minY = std::min(box.minY, y);
                box.maxY = std::max(box.maxY, y);
            }
    return box;
}

// Whether every pixel outside `rect` is the background.
bool NothingOutside(const Picture& picture, const Rect& rect, const test::GlPixel background) {
    // Pixels are tested at their centres, hence the added 0.5. A rectangle from 100 to 300 then
    // owns pixels 100 to 299, however Contains treats a point exactly on its edge.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (!rect.Contains({x + 0.5f, y + 0.5f}) && !Near(picture.At(x, y), background, 1)) return false;
    return true;
}

// A scene with an event system and a screen canvas, drawn by a GlUiRenderer into a GL context of the
// screen's size. Open() makes the context; tests skip without a display.
class GlUiRendererTest : public ::testing::Test {
protected:
    // The scene's objects are made here, before there is a context, so a test may lay out its
    // interface first and open afterwards, or open twice on the same scene.
    GlUiRendererTest() {
        events = &UiFactory::CreateEventSystem(*scene);
        canvas = &UiFactory::CreateCanvas(*scene);
    }

    // A context and renderer for a width × height screen; false without a display.
    bool Open(const int width, const int height, const GlDialect dialect = GlDialect::Desktop33) {
        // The old context goes first: a new one is made current, and the old one's teardown would undo that.
        renderer.reset();
        context.reset();
        context = std::make_unique<test::GlTestContext>(width, height, dialect);
        // After a failed open the renderer stays null, so the caller has to skip before it draws.
        if (!context->ok()) return false;
        // Canvas layout follows the engine's screen and the draw goes to the context's
        // framebuffer, so both must get the same size or the elements would land elsewhere.
        engine.screen() = Screen{width, height, 1.0f};
        renderer = std::make_unique<GlUiRenderer>(dialect, GlFontAtlas::InstalledFontPath());
        return true;
    }
    // The same, with the canvas laid out in pixels of that screen.
    bool OpenInPixels(const int width, const int height) {
        // With the reference equal to the screen the canvas scale is 1, so a Rect given to Place
        // is the very block of pixels to look for in the picture.
        canvas->referenceResolution = Vector2(static_cast<float>(width), static_cast<float>(height));
        return Open(width, height);
    }

    RectTransform& root() const { return canvas->rectTransform(); }

    // With both anchors on the parent's lower left corner and the pivot on the element's own,
    // anchoredPosition is the lower left corner and sizeDelta the full size. Anchors set apart
    // would make sizeDelta an addition to the parent's span instead.
    static void Place(RectTransform& rect, const Rect& where) {
        rect.SetAnchors(Vector2::zero(), Vector2::zero());
        rect.pivot = Vector2::zero();
        rect.anchoredPosition = where.min();
        rect.sizeDelta = where.size();
    }
    Image& ImageAt(const Rect& where, const Color color, std::string sprite = "") {
        Image& image = UiFactory::CreateImage(root(), "Image", color, std::move(sprite));
        Place(image.rectTransform(), where);
        return image;
    }
    Text& LabelAt(const Rect& where, std::string text, const int fontSize, const TextAnchor alignment,
                  const Color color) {
        Text& label = UiFactory::CreateText(root(), "Label", std::move(text), fontSize);
        Place(label.rectTransform(), where);
        label.alignment = alignment;
        label.color = color;
        return label;
    }

    // One frame of the engine, then the screen pass over a cleared framebuffer.
    Picture DrawScreen(const Color background = Color::black()) {
        // The frame runs before the list is built, so pointer presses and field changes made by
        // the test since the last draw show in this picture.
        world.Frame();
        list.Build(*events);
        Clear(background);
        // Zeroed for each pass, so the call count read afterwards belongs to this draw alone and
        // not to an earlier one in the same test.
        stats = {};
        renderer->DrawScreen(list, context->w(), context->h(), stats);
        return Read();
    }
    // Works like DrawScreen but for the world items, seen through the given matrix. The depth
    // value stands in for scene geometry: 1 is the far plane and hides nothing in view, 0 is the
    // near plane.
    Picture DrawWorld(const GlMatrix& viewProjection, const Vector3 cameraPosition,
                      const Color background = Color::black(), const float depth = 1.0f) {
        world.Frame();
        list.Build(*events);
        Clear(background, depth);
        stats = {};
        renderer->DrawWorld(list, viewProjection, cameraPosition, stats);
        return Read();
    }

    void Clear(const Color background, const float depth = 1.0f) const {
        // glClear obeys the depth mask. Were depth writes still off from an earlier pass, the
        // depth clear would do nothing and the old depths would decide what the next picture
        // shows.
        glDepthMask(GL_TRUE);
        // The alpha is fixed at 1 and the background's own is ignored, so the picture starts out
        // opaque.
        glClearColor(background.r, background.g, background.b, 1.0f);
        glClearDepthf(depth);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    Picture Read() const { return {context->w(), context->h(), context->ReadAll()}; }

    test::TestScene world;
    Engine& engine = world.engine;
    Scene* scene = world.scene;
    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
    UiDrawList list;
    GlRenderStats stats;
    // Declared after the scene and before nothing else: the renderer's GL objects go before the context.
    std::unique_ptr<test::GlTestContext> context;
    std::unique_ptr<GlUiRenderer> renderer;
};

// --- text ------------------------------------------------------------------------------------------------

using GlUiRendererText = GlUiRendererTest;

// Moves one label through all nine alignments. The text pairs a capital with a letter that hangs
// below the baseline, so the ink reaches both up and down within its line.
TEST_F(GlUiRendererText, LabelInkStaysInsideItsRectangleInItsColourWhereverItIsAligned) {
    if (!OpenInPixels(600, 400)) GTEST_SKIP() << "no display";
    const Rect rect(100, 100, 400, 200);
    const Color orange(1.0f, 0.5f, 0.0f);
    constexpr int kFontSize = 60;
    Text& label = LabelAt(rect, "Hg", kFontSize, TextAnchor::UpperLeft, orange);
    const TextAnchor anchors[] = {TextAnchor::UpperLeft,  TextAnchor::UpperCenter,  TextAnchor::UpperRight,
                                  TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight,
                                  TextAnchor::LowerLeft,  TextAnchor::LowerCenter,  TextAnchor::LowerRight};
    for (const TextAnchor anchor : anchors) {
        SCOPED_TRACE(static_cast<int>(anchor));
        label.alignment = anchor;
        const Picture picture = DrawScreen();
        const test::GlPixel black = Bytes(Color::black());
        EXPECT_TRUE(NothingOutside(picture, rect, black));

        // Every ink pixel is the label's colour at some coverage, and the strokes reach full coverage.
        bool solid = false;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const test::GlPixel p = picture.At(x, y);
                if (p.Brightness() == 0) continue;
                // ASSERT rather than EXPECT, so a wrong colour stops the test at its first pixel
                // instead of reporting thousands.
                ASSERT_EQ(p.b, 0);
                // Over black, orange (255, 128, 0) at any coverage keeps red at about twice green:
                // half coverage gives about 128 and 64. The slack of 3 covers rounding, as even
                // the full colour has 255 against 2 * 128.
                ASSERT_NEAR(p.r, 2 * p.g, 3);
                solid |= Near(p, Bytes(orange), 1);
            }
        EXPECT_TRUE(solid);

        const InkBox ink = FindInk(picture, black);
        ASSERT_FALSE(ink.empty());
        // The alignment as fractions of the rectangle: x runs from 0 at the left to 1 at the
        // right, y from 0 at the bottom to 1 at the top. Each test below applies to three of the
        // nine anchors.
        const Vector2 fraction = AnchorFraction(anchor);
        if (fraction.x == 0.0f) {
            // The ink need not touch the edge, because a glyph carries a little blank space at its
            // sides; 10 pixels allow for it.
            EXPECT_LE(ink.minX - rect.x, 10);
        }
        if (fraction.x == 1.0f) {
            // The last pixel column inside the rectangle is xMax - 1, here 499, and maxX is
            // inclusive, so the difference is the number of blank columns at the right.
            EXPECT_LE(rect.xMax() - 1 - ink.maxX, 10);
        }
        if (fraction.x == 0.5f) {
            EXPECT_NEAR(ink.centreX(), rect.center().x, 4.0f);
        }
        if (fraction.y == 1.0f) {
            // Vertical slack grows with the font, since a line is taller than the ink in it: 0.3 *
            // 60 allows 18 pixels at the top or bottom, and the middle case below allows 0.15 * 60
            // = 9.
            EXPECT_LE(rect.yMax() - 1 - ink.maxY, 0.3f * kFontSize);
        }
        if (fraction.y == 0.0f) {
            EXPECT_LE(ink.minY - rect.y, 0.3f * kFontSize);
        }
        if (fraction.y == 0.5f) {
            EXPECT_NEAR(ink.centreY(), rect.center().y, 0.15f * kFontSize);
        }
    }
}

// Measures the step between lines as the distance between the tops of two equal letters, so the
// letter's own height cancels out. At size 50, spacing 1.0 must give 50 pixels and 1.6 must give
// 80.
TEST_F(GlUiRendererText, LineBreaksStepDownByTheLineSpacing) {
    if (!OpenInPixels(600, 400)) GTEST_SKIP() << "no display";
    constexpr int kFontSize = 50;
    Text& label = LabelAt(Rect(50, 20, 500, 360), "H\nH", kFontSize, TextAnchor::UpperCenter, Color::white());
    for (const float spacing : {1.0f, 1.6f}) {
        SCOPED_TRACE(spacing);
        label.lineSpacing = spacing;
        const Picture picture = DrawScreen();
        // The tops of the bands of rows that hold ink, from the top down.
        std::vector<int> bandTops;
        bool inBand = false;
        for (int y = picture.height - 1; y >= 0; --y) {
            bool ink = false;
            for (int x = 0; x < picture.width && !ink; ++x) ink = picture.At(x, y).Brightness() > 0;
            // A band starts at an inked row that follows a blank one. This needs a blank row
            // between the two lines, which the plain capital H leaves even at the tighter spacing.
            if (ink && !inBand) bandTops.push_back(y);
            inBand = ink;
        }
        ASSERT_EQ(bandTops.size(), 2u);
        EXPECT_NEAR(bandTops[0] - bandTops[1], kFontSize * spacing, 1.5f);
    }
}

// Nine wide letters at size 60 go into a rectangle of 100 pixels. The ink must pass it by more
// than 100 on both sides, left of 150 and right of 450, while staying centred on it.
TEST_F(GlUiRendererText, LinesWiderThanTheRectangleRunPastItUnwrapped) {
    if (!OpenInPixels(600, 400)) GTEST_SKIP() << "no display";
    constexpr int kFontSize = 60;
    const Rect rect(250, 150, 100, 100);
    LabelAt(rect, "WWWWWWWWW", kFontSize, TextAnchor::MiddleCenter, Color::white());
    const InkBox ink = FindInk(DrawScreen(), Bytes(Color::black()));
    ASSERT_FALSE(ink.empty());
    EXPECT_LT(ink.minX, rect.x - 100);
    EXPECT_GT(ink.maxX, rect.xMax() + 100);
    EXPECT_NEAR(ink.centreX(), rect.center().x, 4.0f);
    // A wrapped text would stand several lines tall; ink lower than one font size can be no more
    // than one line.
    EXPECT_LT(ink.maxY - ink.minY, kFontSize);  // one line
}

// The atlas is rasterised at one size; magnified eight times, a plain bitmap would blur each edge over
// several pixels. The distance field keeps it within about one.
TEST_F(GlUiRendererText, BigTextKeepsSharpEdges) {
    if (!OpenInPixels(600, 400)) GTEST_SKIP() << "no display";
    LabelAt(Rect(0, 0, 600, 400), "I", 500, TextAnchor::MiddleCenter, Color::white());
    const Picture picture = DrawScreen();
    // The middle row of the 400-pixel picture crosses the upright stem of the letter, so going
    // along it meets two edges and nothing else.
    const int row = 200;
    int partial = 0, solid = 0;
    for (int x = 0; x < picture.width; ++x) {
        const int r = picture.At(x, row).r;
        // White on black makes red the coverage. Values from 9 to 246 count as blended, 247 and up
        // as solid, and 8 or less as background, so a rounding step at either end is not mistaken
        // for a soft edge.
        partial += r > 8 && r < 247 ? 1 : 0;
        solid += r >= 247 ? 1 : 0;
    }
    EXPECT_GT(solid, 40);       // the stem is there
    EXPECT_LE(partial, 2 * 2);  // two edges, at most two blended pixels each
}

// A label's rim lies just outside its glyphs, as wide as asked, in its own colour or, left automatic, in
// black or white, whichever stands out from the text; a label asking for none has none.
TEST_F(GlUiRendererText, OutlinesRingTheGlyphsInTheirColourAndWidth) {
    if (!OpenInPixels(600, 400)) GTEST_SKIP() << "no display";
    struct Case {
        const char* name;
        Color text;
        Color outline;
        float width;
        // The rim's colour, or the background where there is none.
        Color expected;
    };
    // Grey as the background keeps black and white rims and black and white text all apart from
    // it.
    const Color grey(0.5f, 0.5f, 0.5f);
    const Color red(1.0f, 0.0f, 0.0f);
    // A fully clear outline colour asks for the automatic rim; the width is a fraction of the font
    // size, and 0 turns the rim off. The expected colour of the last case is not looked at,
    // because that case ends before the colour check.
    const Case cases[] = {
        {"white text, automatic rim", Color::white(), Color::clear(), 0.1f, Color::black()},
        {"black text, automatic rim", Color::black(), Color::clear(), 0.1f, Color::white()},
        {"a rim of its own colour", Color::white(), red, 0.1f, red},
        {"no rim", Color::white(), Color::clear(), 0.0f, grey},
    };
    constexpr int kFontSize = 200;
    Text& label = LabelAt(Rect(0, 0, 600, 400), "I", kFontSize, TextAnchor::MiddleCenter, Color::white());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        label.color = c.text;
        label.outlineColor = c.outline;
        label.outlineWidth = c.width;
        const Picture picture = DrawScreen(grey);
        // Along the middle row from the left: background, then the rim, then the stem in the text colour.
        const int row = 200;
        // The first loop stops where the background ends and the second where the text colour
        // begins, so the pixels between them are the rim plus any blended edges.
        int x = 0;
        while (x < picture.width && Near(picture.At(x, row), Bytes(grey), 3)) ++x;
        const int rimStart = x;
        while (x < picture.width && !Near(picture.At(x, row), Bytes(c.text), 3)) ++x;
        // If the text colour never turns up, the loop runs to the picture's edge and the width
        // taken from x would be meaningless.
        ASSERT_LT(x, picture.width) << "no stem";
        const int rimWidth = x - rimStart;
        if (c.width == 0.0f) {
            EXPECT_LE(rimWidth, 2);  // only the smoothed edge
            continue;
        }
        const float expectedPixels = c.width * kFontSize;
        // At font size 200, a width of 0.1 should give 20 pixels. The margin of 30 percent accepts
        // 14 to 26, which leaves room for the blended pixels on both sides of the rim.
        EXPECT_NEAR(static_cast<float>(rimWidth), expectedPixels, 0.3f * expectedPixels);
        // The colour is taken halfway across the rim, away from the pixels blended with the
        // background and the stem.
        EXPECT_TRUE(Near(picture.At(rimStart + rimWidth / 2, row), Bytes(c.expected), 3));
    }
}

// --- images -----------------------------------------------------------------------------------------------

using GlUiRendererImage = GlUiRendererTest;

// Checks each fill in two ways: hand-picked points that must be green or black, which do not
// depend on the image's own code, and then a grid compared with Image::FillCovers. One image
// serves all cases, so each case sets every fill field again.
TEST_F(GlUiRendererImage, FilledImagesShowExactlyTheirFilledPart) {
    if (!OpenInPixels(400, 400)) GTEST_SKIP() << "no display";
    const Rect rect(100, 100, 200, 200);
    const Color green(0.0f, 1.0f, 0.0f);
    Image& image = ImageAt(rect, green);
    using Method = Image::FillMethod;
    struct Case {
        const char* name;
        Image::Type type;
        Method method;
        // Where the fill starts. For bars 0 is left and 1 is right, for columns 0 is the bottom
        // and 1 the top; for radial fills 0 is the bottom, 2 the top and 3 the left.
        int origin;
        bool clockwise;
        // Values outside 0 to 1 are legal input: 1.7 must look like a full bar.
        float amount;
        // Points as fractions of the rectangle from its lower left. A case leaves one out when
        // there is no such point, as an empty bar shows nothing and a full one hides nothing.
        std::optional<Vector2> shown;
        std::optional<Vector2> hidden;
    };
    // Radial cases follow the angle from the origin. A clockwise quarter from the bottom sweeps to
    // the left side, so the lower left quadrant shows and the lower right does not. Starting at
    // the left with 0.9 covers 324 degrees and leaves a 36-degree wedge just below the left; the
    // hidden point sits about 20 degrees into it.
    const Case cases[] = {
        {"bar at half", Image::Type::Filled, Method::Horizontal, 0, true, 0.5f, Vector2(0.25f, 0.5f),
         Vector2(0.75f, 0.5f)},
        {"bar from the right", Image::Type::Filled, Method::Horizontal, 1, true, 0.3f, Vector2(0.9f, 0.5f),
         Vector2(0.5f, 0.5f)},
        {"rising column", Image::Type::Filled, Method::Vertical, 0, true, 0.25f, Vector2(0.5f, 0.1f),
         Vector2(0.5f, 0.5f)},
        {"falling column", Image::Type::Filled, Method::Vertical, 1, true, 0.7f, Vector2(0.5f, 0.9f),
         Vector2(0.5f, 0.1f)},
        {"empty bar", Image::Type::Filled, Method::Horizontal, 0, true, 0.0f, std::nullopt,
         Vector2(0.5f, 0.5f)},
        {"overfull bar", Image::Type::Filled, Method::Horizontal, 0, true, 1.7f, Vector2(0.99f, 0.5f),
         std::nullopt},
        {"simple ignores the amount", Image::Type::Simple, Method::Horizontal, 0, true, 0.3f,
         Vector2(0.9f, 0.9f), std::nullopt},
        {"radial quarter from the bottom", Image::Type::Filled, Method::Radial360, 0, true, 0.25f,
         Vector2(0.25f, 0.25f), Vector2(0.75f, 0.25f)},
        {"radial from the top, anticlockwise", Image::Type::Filled, Method::Radial360, 2, false, 0.625f,
         Vector2(0.1f, 0.5f), Vector2(0.9f, 0.6f)},
        {"radial nearly full from the left", Image::Type::Filled, Method::Radial360, 3, true, 0.9f,
         Vector2(0.5f, 0.9f), Vector2(0.124f, 0.363f)},
        {"radial full", Image::Type::Filled, Method::Radial360, 1, true, 1.0f, Vector2(0.02f, 0.02f),
         std::nullopt},
    };
    const test::GlPixel black = Bytes(Color::black());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image.type = c.type;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.fillAmount = c.amount;
        const Picture picture = DrawScreen();
        EXPECT_TRUE(NothingOutside(picture, rect, black));
        if (c.shown) {
            EXPECT_TRUE(Near(picture.AtUv(rect, *c.shown), Bytes(green)));
        }
        if (c.hidden) {
            EXPECT_TRUE(Near(picture.AtUv(rect, *c.hidden), black));
        }

        // Everywhere else the picture agrees with the image's own rule, but for pixels at the cut.
        const float step = 1.5f / rect.width;
        // Samples 20 by 20 pixels, starting a few pixels inside the rectangle, so the neighbours
        // probed below never leave it.
        for (int y = 105; y < 300; y += 10)
            for (int x = 105; x < 300; x += 10) {
                const Vector2 uv((x + 0.5f - rect.x) / rect.width, (y + 0.5f - rect.y) / rect.height);
                const bool covered = image.FillCovers(uv);
                // A pixel is at the cut when one of eight points 1.5 pixels away (1.5 / 200 =
                // 0.0075 in fractions) falls on the other side of it. Such a pixel may be blended,
                // so it is passed over.
                bool atCut = false;
                for (const Vector2 d :
                     {Vector2(step, 0), Vector2(-step, 0), Vector2(0, step), Vector2(0, -step),
                      Vector2(step, step), Vector2(-step, -step), Vector2(step, -step), Vector2(-step, step)})
                    atCut |= image.FillCovers(uv + d) != covered;
                if (atCut) continue;
                // Green is 255 where filled and 0 where not, so half way is a clear divide away
                // from the cut.
                EXPECT_EQ(picture.At(x, y).g > 127, covered) << "at " << x << ", " << y;
            }
    }
}

TEST_F(GlUiRendererImage, ImagesFollowTheirTurnedRectangle) {
    if (!OpenInPixels(400, 400)) GTEST_SKIP() << "no display";
    Image& image = ImageAt(Rect(100, 100, 200, 200), Color::white());
    // Moving the pivot to the middle would shift the square, so the position moves to (200, 200)
    // with it. The square stays on the same pixels and then turns about its own centre.
    image.rectTransform().pivot = Vector2(0.5f, 0.5f);
    image.rectTransform().anchoredPosition = Vector2(200, 200);
    image.transform().SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 45.0f));
    const Picture picture = DrawScreen();
    const test::GlPixel white = Bytes(Color::white()), black = Bytes(Color::black());
    // Turned by 45 degrees, the square of half side 100 is a diamond holding the points whose
    // offsets add up to at most 141. An offset of 130 along one axis is inside, while 90 along
    // both adds up to 180 and is outside, though the unturned square would hold it.
    EXPECT_TRUE(Near(picture.At(200, 200), white));
    EXPECT_TRUE(Near(picture.At(200 + 130, 200), white));  // the turned corner reaches out to 141
    EXPECT_TRUE(Near(picture.At(200, 200 - 130), white));
    EXPECT_TRUE(Near(picture.At(200 + 90, 200 + 90), black));  // where an unturned corner would be
    EXPECT_TRUE(Near(picture.At(200 - 90, 200 - 90), black));
}

// The sprites are drawn in code: each one's own picture must show in its rectangle, so a wrong cell (the
// white stand-in, a neighbour, a flipped one) shows up at a point that tells them apart.
TEST_F(GlUiRendererImage, SpritesShowTheirOwnPictureAndUnknownNamesTheirColour) {
    if (!OpenInPixels(400, 400)) GTEST_SKIP() << "no display";
    const Rect rect(100, 100, 200, 200);
    Image& image = ImageAt(rect, Color::white());
    const Color grey(0.5f, 0.5f, 0.5f);
    const Color blue(0.2f, 0.4f, 1.0f);
    // Sprites are judged by kind rather than by exact colour: gold, clearly lighter or darker than
    // the grey ground, the ground itself showing through, or the image's own colour.
    enum class Look { Gold, Lighter, Darker, Background, Tint };
    struct Case {
        const char* sprite;
        Vector2 uv;
        Look look;
        // White leaves a sprite's own colours unchanged; the cases that look for a tint give
        // another colour.
        Color color = Color::white();
    };
    // Points are chosen where similar pictures differ. At (0.79, 0.5) soundOn has a dark wave and
    // soundOff shows the ground, so swapping the two fails both. Corner points show that the round
    // sprites leave their corners clear.
    const Case cases[] = {
        {"coin", {0.7f, 0.5f}, Look::Gold},
        {"coin", {0.93f, 0.5f}, Look::Gold},  // the rim
        {"coin", {0.04f, 0.04f}, Look::Background},
        {"settings", {0.5f, 0.5f}, Look::Background},  // the gear's hole
        {"settings", {0.72f, 0.5f}, Look::Lighter},
        {"soundOn", {0.28f, 0.5f}, Look::Darker},
        {"soundOn", {0.79f, 0.5f}, Look::Darker},  // the outer wave
        {"soundOff", {0.79f, 0.5f}, Look::Background},
        {"soundOff", {0.7f, 0.5f}, Look::Darker},  // the cross
        {"JoystickBase", {0.93f, 0.5f}, Look::Lighter},
        {"JoystickBase", {0.04f, 0.04f}, Look::Background},
        {"JoystickHandle", {0.5f, 0.5f}, Look::Lighter},
        {"JoystickHandle", {0.04f, 0.96f}, Look::Background},
        {"", {0.02f, 0.02f}, Look::Tint, blue},
        {"noSuchSprite", {0.98f, 0.98f}, Look::Tint, blue},
    };
    const test::GlPixel background = Bytes(grey);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sprite) + " at " + std::to_string(c.uv.x) + ", " + std::to_string(c.uv.y));
        image.sprite = c.sprite;
        image.color = c.color;
        const Picture picture = DrawScreen(grey);
        EXPECT_TRUE(NothingOutside(picture, rect, background));
        const test::GlPixel p = picture.AtUv(rect, c.uv);
        switch (c.look) {
            case Look::Gold:
                EXPECT_TRUE(p.r > 180 && p.r > p.g + 40 && p.g > p.b + 80) << p.r << " " << p.g << " " << p.b;
                break;
            // The ground is 128 in each channel, a brightness of 384, so lighter means above 534
            // and darker, below, means under 234. Anti-aliasing or a faint tint would not get that
            // far.
            case Look::Lighter: EXPECT_GT(p.Brightness(), background.Brightness() + 150); break;
            case Look::Darker: EXPECT_LT(p.Brightness(), background.Brightness() - 150); break;
            case Look::Background: EXPECT_TRUE(Near(p, background)); break;
            case Look::Tint: EXPECT_TRUE(Near(p, Bytes(c.color), 1)); break;
        }
    }
}

// --- layout -----------------------------------------------------------------------------------------------

using GlUiRendererLayout = GlUiRendererTest;

TEST_F(GlUiRendererLayout, TheCanvasScalesToTheFramebufferKeepingEveryElementsPlace) {
    // Authored for the 1080 × 1920 reference: a 120-unit button at the top right, as the settings one.
    Image& button = UiFactory::CreateImage(root(), "Button", Color::white());
    // Anchors and pivot all sit at the top right, so the offset of -40 is the gap between the
    // button's corner and the canvas's, and that gap scales with the canvas.
    button.rectTransform().SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    button.rectTransform().pivot = {1.0f, 1.0f};
    button.rectTransform().anchoredPosition = {-40.0f, -40.0f};
    button.rectTransform().sizeDelta = {120.0f, 120.0f};
    struct Placed {
        float x0, y0, x1, y1;
    };
    std::vector<Placed> placed;
    // The heights come out as 960 and 1920, the same shape as the reference, so the scale is 0.5
    // and then 1. The one button stays in the scene while the context and renderer are replaced.
    for (const int width : {540, 1080}) {
        SCOPED_TRACE(width);
        if (!Open(width, width * 16 / 9)) GTEST_SKIP() << "no display";
        const InkBox ink = FindInk(DrawScreen(), Bytes(Color::black()));
        ASSERT_FALSE(ink.empty());
        const float w = static_cast<float>(context->w()), h = static_cast<float>(context->h());
        // Stored as fractions of the framebuffer so that both sizes compare directly. The maxima
        // are inclusive, hence the added 1 to reach the outer edge: at 540 wide the button fills
        // columns 460 to 519, giving 460/540 and 520/540.
        placed.push_back({ink.minX / w, ink.minY / h, (ink.maxX + 1) / w, (ink.maxY + 1) / h});
    }
    EXPECT_NEAR(placed[1].x1, 1.0f - 40.0f / 1080.0f, 1.0f / 1080.0f);
    EXPECT_NEAR(placed[1].x1 - placed[1].x0, 120.0f / 1080.0f, 1.0f / 1080.0f);
    // Allows one pixel of the smaller framebuffer, the coarsest step in which the two can differ.
    EXPECT_NEAR(placed[0].x0, placed[1].x0, 1.0f / 540.0f);
    EXPECT_NEAR(placed[0].y0, placed[1].y0, 1.0f / 960.0f);
    EXPECT_NEAR(placed[0].x1, placed[1].x1, 1.0f / 540.0f);
    EXPECT_NEAR(placed[0].y1, placed[1].y1, 1.0f / 960.0f);
}

// Follows one pointer through press, drag and release, with a picture after each. The input calls
// take effect in the frame that runs before the draw.
TEST_F(GlUiRendererLayout, TheFloatingJoystickIsDrawnWhereThePressLands) {
    if (!OpenInPixels(600, 800)) GTEST_SKIP() << "no display";
    UiFactory::CreateFloatingJoystick(root());
    const test::GlPixel black = Bytes(Color::black()), white = Bytes(Color::white());
    EXPECT_TRUE(FindInk(DrawScreen(), black).empty()) << "hidden until pressed";

    // Far enough from the screen's edges for the whole 256-pixel base to show: it reaches 128 to
    // each side, from 72 to 328 across and 22 to 278 up. A clipped base would pull the ink's
    // centre away from the press.
    const Vector2 press(200.0f, 150.0f);
    engine.input().PressPointer(1, press);
    const Picture pressed = DrawScreen();
    EXPECT_TRUE(Near(pressed.At(200, 150), white));  // the knob
    // 0.43 * 256 truncates to 110, so the ring is looked for at pixel (310, 150).
    const int ringRadius = static_cast<int>(0.43f * 256.0f);
    EXPECT_GT(pressed.At(200 + ringRadius, 150).Brightness(), 150);  // the base's ring
    const InkBox ink = FindInk(pressed, black);
    EXPECT_NEAR(ink.centreX(), press.x, 2.0f);
    EXPECT_NEAR(ink.centreY(), press.y, 2.0f);
    EXPECT_LE(ink.maxX - ink.minX, 256);

    engine.input().MovePointer(1, {260.0f, 150.0f});
    const Picture dragged = DrawScreen();
    EXPECT_TRUE(Near(dragged.At(260, 150), white));
    // The knob was over this point before the drag and has moved 60 pixels right since. A total
    // under 384, mid grey, shows that it did not leave a copy behind.
    EXPECT_LT(dragged.At(200 - 20, 150).Brightness(), 3 * 128);  // only the faint base is left there

    engine.input().ReleasePointer(1, {260.0f, 150.0f});
    world.Frame();
    EXPECT_TRUE(FindInk(DrawScreen(), black).empty());
}

// --- the world
// ----------------------------------------------------------------------------------------------

using GlUiRendererWorld = GlUiRendererTest;

// A camera at the origin looking along +z, as the game's left-handed frame has it.
GlMatrix CameraAtOrigin(const float aspect) {
    // The view applies first and the projection second, so the order of the product matters. What
    // is nearer than 0.3 or farther than 100 is clipped; the boards in these tests stand between 4
    // and 8.
    return GlMatrix::Perspective(60.0f, aspect, 0.3f, 100.0f) *
           GlMatrix::View(Vector3::zero(), Quaternion::identity());
}

// Maps -1 to 1 onto 0 to the full size, so 0 lands on pixel 200 of 400. Y is not flipped, because
// pictures count their rows from the bottom as well.
Vector2 ToPixels(const GlMatrix& viewProjection, const Vector3 point, const int width, const int height) {
    const Vector3 ndc = viewProjection.Project(point);
    return {(ndc.x + 1.0f) * 0.5f * width, (ndc.y + 1.0f) * 0.5f * height};
}

// A world canvas of `size` canvas units, 100 to the world unit, at `position`, with two halves.
Canvas& TwoToneCanvas(Scene& scene, const Vector3 position, const Vector2 size, const Color left,
                      const Color right) {
    // At 100 canvas units to the world unit, a size of 200 by 100 makes a board of 2 by 1 in the
    // world.
    Canvas& board = UiFactory::CreateWorldCanvas(scene, nullptr, size, 100.0f);
    board.transform().SetPosition(position);
    Image& a = UiFactory::CreateImage(board.rectTransform(), "Left", left);
    // The anchors span the left half of the board and the zero offsets let the image fill that
    // span exactly, so the two halves meet without a gap or an overlap.
    a.rectTransform().SetAnchors({0.0f, 0.0f}, {0.5f, 1.0f});
    a.rectTransform().SetOffsets(Vector2::zero(), Vector2::zero());
    Image& b = UiFactory::CreateImage(board.rectTransform(), "Right", right);
    b.rectTransform().SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f});
    b.rectTransform().SetOffsets(Vector2::zero(), Vector2::zero());
    return board;
}

TEST_F(GlUiRendererWorld, WorldItemsLandWhereTheirPlaneProjects) {
    if (!Open(400, 300)) GTEST_SKIP() << "no display";
    const Color red(1, 0, 0), green(0, 1, 0);
    // The board is 2 by 1 around this point, so it covers x from 0 to 2 and y from 0 to 1. The
    // probes below fall at x 0.5 in the red half, x 1.5 in the green half, x -0.3 past the left
    // edge and y 1.2 above the top.
    const Vector3 centre(1.0f, 0.5f, 6.0f);
    TwoToneCanvas(*scene, centre, {200.0f, 100.0f}, red, green);
    const GlMatrix viewProjection = CameraAtOrigin(400.0f / 300.0f);
    const Picture picture = DrawWorld(viewProjection, Vector3::zero());
    EXPECT_EQ(stats.drawCalls, 1);

    const Vector2 left = ToPixels(viewProjection, centre + Vector3(-0.5f, 0.0f, 0.0f), 400, 300);
    const Vector2 right = ToPixels(viewProjection, centre + Vector3(0.5f, 0.0f, 0.0f), 400, 300);
    const Vector2 outside = ToPixels(viewProjection, centre + Vector3(-1.3f, 0.0f, 0.0f), 400, 300);
    const Vector2 above = ToPixels(viewProjection, centre + Vector3(0.5f, 0.7f, 0.0f), 400, 300);
    EXPECT_LT(left.x, right.x);  // the readable side: the canvas's +x on the camera's right
    EXPECT_TRUE(Near(picture.At(static_cast<int>(left.x), static_cast<int>(left.y)), Bytes(red)));
    EXPECT_TRUE(Near(picture.At(static_cast<int>(right.x), static_cast<int>(right.y)), Bytes(green)));
    EXPECT_TRUE(
        Near(picture.At(static_cast<int>(outside.x), static_cast<int>(outside.y)), Bytes(Color::black())));
    EXPECT_TRUE(
        Near(picture.At(static_cast<int>(above.x), static_cast<int>(above.y)), Bytes(Color::black())));
    // The pass has to leave depth writes on, since whatever clears or draws next with them off
    // would not change the depth buffer.
    GLboolean depthWrites = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    EXPECT_EQ(depthWrites, GL_TRUE);

    // The screen pass leaves world items to the scene pass.
    EXPECT_TRUE(FindInk(DrawScreen(), Bytes(Color::black())).empty());
    EXPECT_EQ(stats.drawCalls, 0);
}

TEST_F(GlUiRendererWorld, CanvasesDrawFarToNearAndUnderTheScenesDepth) {
    if (!Open(300, 300)) GTEST_SKIP() << "no display";
    const Color blue(0, 0, 1), red(1, 0, 0);
    // Listed first but nearer: drawn in list order, the far canvas would paint over it.
    TwoToneCanvas(*scene, {0.0f, 0.0f, 4.0f}, {100.0f, 100.0f}, blue, blue);
    // Seen from the origin the near board reaches 0.5 / 4 = 0.125 to each side and this one 2 / 8
    // = 0.25. The near one thus covers the middle, and the far one shows around it.
    TwoToneCanvas(*scene, {0.0f, 0.0f, 8.0f}, {400.0f, 400.0f}, red, red);
    const GlMatrix viewProjection = CameraAtOrigin(1.0f);
    const Picture picture = DrawWorld(viewProjection, Vector3::zero());
    EXPECT_TRUE(Near(picture.At(150, 150), Bytes(blue)));
    // 1.5 / 8 = 0.1875 lies between the two reaches, so this point meets the far board alone.
    const Vector2 farOnly = ToPixels(viewProjection, {1.5f, 0.0f, 8.0f}, 300, 300);
    EXPECT_TRUE(Near(picture.At(static_cast<int>(farOnly.x), static_cast<int>(farOnly.y)), Bytes(red)));

    // Scene geometry nearer than both (a depth buffer at the near plane) hides them.
    const Picture hidden = DrawWorld(viewProjection, Vector3::zero(), Color::black(), 0.0f);
    EXPECT_TRUE(FindInk(hidden, Bytes(Color::black())).empty());
}

// --- the game's interface, dialects and errors ------------------------------------------------------------

TEST(GlUiRendererGame, TheRunsInterfaceDrawsInOneCallPerPass) {
    test::GlTestContext context(540, 960);
    if (!context.ok()) GTEST_SKIP() << "no display";
    Engine engine;
    engine.screen() = Screen{540, 960, 1.0f};
    // The scenes have to be registered before one can be loaded by name, and a step runs before
    // the active scene is taken.
    RegisterGameScenes(engine, ContentLoader::LoadEmbedded());
    engine.scenes().LoadScene(kGameSceneName);
    engine.Step(1.0f / 60);
    Scene& scene = *engine.activeScene();
    // Declared after the context, so it is destroyed first, while the context its GL objects
    // belong to is still there.
    GlUiRenderer renderer(GlDialect::Desktop33, GlFontAtlas::InstalledFontPath());
    UiDrawList list;
    // Builds one list and draws both passes from it into the same framebuffer, the world first so
    // that the screen's interface lies on top. Each pass counts into its own stats, so neither can
    // hide an extra call in the other.
    const auto draw = [&] {
        list.Build(*scene.FindObjectOfType<EventSystem>());
        const Camera& camera = *Camera::main(scene);
        // Uses the game camera's own lens and pose; the aspect has to be that of the framebuffer,
        // 540 / 960.
        const GlMatrix viewProjection =
            GlMatrix::Perspective(camera.fieldOfView, 540.0f / 960.0f, camera.nearClipPlane,
                                  camera.farClipPlane) *
            GlMatrix::View(camera.transform().position(), camera.transform().rotation());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        GlRenderStats world, screen;
        renderer.DrawWorld(list, viewProjection, camera.transform().position(), world);
        renderer.DrawScreen(list, 540, 960, screen);
        EXPECT_EQ(world.drawCalls, 1);  // the hero's health bar
        EXPECT_EQ(screen.drawCalls, 1);
    };
    draw();
    // The coin counter's icon shows its gold (the face, right of the coin's mark).
    const Rect coin = scene.Find("CoinIcon")->GetComponent<RectTransform>()->ScreenRect();
    // 0.2 of the width right of the centre is the point (0.7, 0.5) of the sprite, the same one the
    // sprite test above expects to be gold.
    const test::GlPixel face = context.Pixel(static_cast<int>(coin.center().x + 0.2f * coin.width),
                                             static_cast<int>(coin.center().y));
    EXPECT_TRUE(face.r > 180 && face.g > 120 && face.b < 100) << face.r << " " << face.g << " " << face.b;

    // A panel over the run adds its dim, texts and buttons to the same call.
    GameManager::gm->hud->settingsPanel->SetActive(true);
    engine.Step(1.0f / 60);
    draw();
}

// The web build runs the same shaders on WebGL2: an ES 3.0 context must draw the same pixels (to a step of
// rounding on an anti-aliased edge).
TEST_F(GlUiRendererTest, AnEsContextDrawsTheSamePixels) {
    // Set by hand to the framebuffer's size, because OpenInPixels takes no dialect and this test
    // needs two.
    canvas->referenceResolution = {200.0f, 120.0f};
    LabelAt(Rect(10, 10, 180, 100), "Wingbound", 36, TextAnchor::MiddleCenter, Color(1.0f, 0.9f, 0.3f));
    Image& bar = ImageAt(Rect(10, 90, 180, 20), Color(0.2f, 0.6f, 1.0f), "coin");
    bar.type = Image::Type::Filled;
    bar.fillAmount = 0.6f;
    if (!Open(200, 120, GlDialect::Desktop33)) GTEST_SKIP() << "no display";
    const Picture desktop = DrawScreen();
    // This destroys the desktop context and its renderer. The desktop picture is a copy in memory,
    // so it can still be compared.
    if (!Open(200, 120, GlDialect::Es30)) GTEST_SKIP() << "no OpenGL ES context";
    const Picture es = DrawScreen();
    // Two blank pictures would match as well, so one of them must be shown to hold ink.
    EXPECT_FALSE(FindInk(es, Bytes(Color::black())).empty());
    // Counts the differing pixels instead of testing each one, so a mismatch gives a single
    // failure that tells how large it is.
    int different = 0;
    for (int y = 0; y < es.height; ++y)
        for (int x = 0; x < es.width; ++x) different += Near(es.At(x, y), desktop.At(x, y), 2) ? 0 : 1;
    EXPECT_EQ(different, 0);
}

// The font is read before any GL object is made, so this needs no context: a context-less GL call would
// crash instead of throwing.
TEST(GlUiRendererFont, AMissingFontFileThrowsNamingIt) {
    const std::string path = "/no/such/folder/DejaVuSans-Bold.ttf";
    try {
        GlUiRenderer renderer(GlDialect::Desktop33, path);
        // Reached when the constructor returned without throwing, which would otherwise pass
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        // The message must hold the full path, so that whoever reads it knows which file to
        // supply. An exception of another type is not caught here and fails the test as well.
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace wb

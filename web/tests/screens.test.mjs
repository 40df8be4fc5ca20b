// The game on other screens than an upright phone without a notch: sideways, the run uses the whole width
// and its interface stays on screen; under a notch (simulated through the page's ?safe-area=T,R,B,L, in
// CSS pixels) the scene's canvas still fills the screen while the interface keeps out of the covered strips.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { openPage, patience, phone, rectOf, startGame, startRun, state, useBrowserAndSite } from "./harness.mjs";

const shared = useBrowserAndSite();

const sideways = { ...phone, viewport: { width: phone.viewport.height, height: phone.viewport.width } };

// What the run's interface shows in the corners and along the top edge.
const hud = ["CoinIcon", "CoinText", "SettingsButton", "QuotaBarBack", "StageText", "ExpBarBack", "LevelText"];

async function withPage(device, query, body) {
  const context = await shared.browser.newContext(device);
  try {
    const page = await openPage(context);
    await startGame(page, shared.site.url + query);
    await body(page);
    assert.deepEqual(page.problems, []);
  } finally {
    await context.close();
  }
}

const canvasBox = (page) =>
  page.evaluate(() => {
    const box = document.getElementById("canvas").getBoundingClientRect();
    return { x: box.left, y: box.top, width: box.width, height: box.height };
  });

// Rectangles in CSS pixels; a pixel of slack for rounding of the drawing surface.
function assertInside(name, inner, outer) {
  const slack = 1;
  assert.ok(
    inner.x >= outer.x - slack &&
      inner.y >= outer.y - slack &&
      inner.x + inner.width <= outer.x + outer.width + slack &&
      inner.y + inner.height <= outer.y + outer.height + slack,
    `${name} at ${JSON.stringify(inner)} is not inside ${JSON.stringify(outer)}`,
  );
}

async function assertHudInside(page, area) {
  for (const name of hud) {
    const rect = await rectOf(page, name);
    assert.ok(rect, `${name} is not on screen`);
    assertInside(name, rect, area);
  }
}

const cases = [
  { name: "sideways, no notch", device: sideways, insets: null },
  { name: "upright, notch and home bar", device: phone, insets: { top: 47, right: 0, bottom: 34, left: 0 } },
  { name: "sideways, notch on the left", device: sideways, insets: { top: 0, right: 0, bottom: 21, left: 47 } },
];

describe("screens", () => {
  for (const { name, device, insets } of cases) {
    test(`${name}: the scene fills the screen, the HUD keeps inside the safe area and the run plays`, async () => {
      const query = insets ? `?safe-area=${insets.top},${insets.right},${insets.bottom},${insets.left}` : "";
      await withPage(device, query, async (page) => {
        const { width, height } = device.viewport;
        assert.deepEqual(await canvasBox(page), { x: 0, y: 0, width, height });
        const edges = insets || { top: 0, right: 0, bottom: 0, left: 0 };
        assert.deepEqual(await page.evaluate(() => window.wingbound.safeArea), edges);
        const safe = {
          x: edges.left,
          y: edges.top,
          width: width - edges.left - edges.right,
          height: height - edges.top - edges.bottom,
        };

        await startRun(page);
        await assertHudInside(page, safe);
        if (insets) {
          // Moved in from the edges by the insets, not merely clipped: the top row sits below the notch.
          const settings = await rectOf(page, "SettingsButton");
          assert.ok(settings.y >= edges.top, `the settings button at ${settings.y} is under the notch`);
        }
        // The run goes on: game time passes and the hero, left alone, shoots the first enemies.
        await page.waitForFunction(() => window.wingbound.state().kills >= 1, null, { timeout: patience * 2 });
        const now = await state(page);
        assert.equal(now.result, "running");
        await assertHudInside(page, safe);
      });
    });
  }

  test("turned sideways mid-run, the scene follows the screen and the HUD keeps its size", async () => {
    await withPage(phone, "", async (page) => {
      await startRun(page);
      const upright = await rectOf(page, "StageText");
      await page.setViewportSize(sideways.viewport);
      const { width, height } = sideways.viewport;
      await page.waitForFunction(
        ([w, h]) => {
          const rect = window.wingbound.rect("SettingsButton");
          return rect !== null && rect.x + rect.width <= w && rect.x > h;
        },
        [width, height],
        { timeout: patience },
      );
      assert.deepEqual(await canvasBox(page), { x: 0, y: 0, width, height });
      await assertHudInside(page, { x: 0, y: 0, width, height });
      // The canvas's scale keeps the product of the width and height ratios: turned, text is as big.
      const turned = await rectOf(page, "StageText");
      assert.ok(turned.height >= upright.height - 0.5, `text shrank from ${upright.height} to ${turned.height}`);
      assert.equal((await state(page)).result, "running");
    });
  });
});

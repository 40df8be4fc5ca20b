// A player's whole journey on a phone: the menu the game opens on, PLAY through the loading bar into a
// run, a lost run's HOME back to the menu with the coins banked, a reload, and the shop's purchases.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
  changeStoredRecord,
  patience,
  playUntil,
  rectOf,
  startGame,
  startRun,
  state,
  tap,
  touchscreen,
  useBrowserAndSite,
  waitFrames,
  waitUntilShown,
  withGame,
} from "./harness.mjs";

const shared = useBrowserAndSite();

// Game seconds pass more slowly than real ones when frames are slow and clamped.
const runPatience = patience * 3;

// The stored record changed between two starts; the next start reads it.
async function storeRecord(page, change) {
  await changeStoredRecord(page, change);
  await startGame(page);
}

describe("from the menu to a run and back", () => {
  test("the menu shows the wallet, the level, the three upgrades with their prices and PLAY", async () => {
    await withGame(shared, async (page) => {
      const menu = await state(page);
      assert.equal(menu.scene, "Menu");
      assert.equal(menu.wallet, 0);
      assert.equal(menu.level, 1);
      assert.deepEqual(menu.upgrades, {
        damage: { level: 1, price: 100 },
        health: { level: 1, price: 100 },
        money: { level: 1, price: 180 },
      });
      for (const name of ["MenuMoneyText", "MenuLevelText", "DamageBuyButton", "HealthBuyButton", "MoneyBuyButton", "PlayButton", "ResetButton"])
        await waitUntilShown(page, name);
      assert.equal(await rectOf(page, "LoadingScreen"), null);
    });
  });

  test("PLAY shows the loading bar, then the run, where a drag moves the hero", async () => {
    await withGame(shared, async (page) => {
      // Every frame of the page, what it showed: the loading screen and its bar, or the run.
      await page.evaluate(() => {
        window.seen = [];
        const watch = () => {
          const now = window.wingbound.state();
          window.seen.push({
            scene: now.scene,
            loading: now.loading,
            screen: window.wingbound.rect("LoadingScreen") !== null,
            at: performance.now(),
          });
          if (now.scene !== "GameScene") requestAnimationFrame(watch);
        };
        requestAnimationFrame(watch);
      });
      await startRun(page);
      const seen = await page.evaluate(() => window.seen);
      const loading = seen.filter((frame) => frame.scene === "Menu" && frame.screen);
      assert.ok(loading.length >= 1, `the loading screen was never drawn: ${JSON.stringify(seen)}`);
      assert.ok(loading.some((frame) => frame.loading === 1), `the bar never filled: ${JSON.stringify(seen)}`);
      assert.equal((await state(page)).scene, "GameScene");
      // For the record, not a check (the machine sets it): the longest frame of the load.
      const gaps = seen.slice(1).map((frame, i) => frame.at - seen[i].at);
      console.log(`frames while loading: ${gaps.map(Math.round).join(" ")} ms`);

      const fingers = await touchscreen(page);
      const start = (await state(page)).hero;
      await fingers.down(1, 195, 640);
      for (let step = 1; step <= 4; step++) await fingers.move(1, 195 + 18 * step, 640);
      await page.waitForFunction((x) => window.wingbound.state().hero.x > x + 1.5, start.x, { timeout: patience });
      await fingers.up(1);
    });
  });

  test("a lost run's HOME opens the menu with the wallet grown, and a reload keeps it", async () => {
    await withGame(shared, async (page) => {
      // A hero standing still on level 4 takes about ten enemies with it before it falls, in some 20 s.
      await storeRecord(page, { playerLevel: 4, playerMoney: 20 });
      await startRun(page);
      // Its kills level it up: a skill is taken at each menu, or the run would stand still behind it.
      const lost = await playUntil(page, 150);
      assert.equal(lost.result, "lost", `the run did not end: ${JSON.stringify(lost)}`);
      await tap(page, "LoseHomeButton");
      await page.waitForFunction(() => window.wingbound.state().scene === "Menu", null, { timeout: patience });
      // The wallet counts up to its new value.
      await page.waitForFunction((w) => window.wingbound.state().wallet === w, 20 + lost.money, { timeout: patience });
      assert.ok(lost.money > 0, `the run banked nothing: ${JSON.stringify(lost)}`);
      const menu = await state(page);
      assert.equal(menu.level, 4);

      await startGame(page);
      const reloaded = await state(page);
      assert.equal(reloaded.scene, "Menu");
      assert.equal(reloaded.wallet, menu.wallet);
      assert.equal(reloaded.level, 4);
    });
  });

  test("a purchase the wallet pays raises its row and takes the price; one it cannot pay changes nothing", async () => {
    await withGame(shared, async (page) => {
      await storeRecord(page, { playerMoney: 150 });
      await tap(page, "DamageBuyButton");
      await page.waitForFunction(() => window.wingbound.state().upgrades.damage.level === 2, null, { timeout: patience });
      const bought = await state(page);
      assert.equal(bought.upgrades.damage.price, 200);
      await page.waitForFunction(() => window.wingbound.state().wallet === 50, null, { timeout: patience });

      // Once the celebration is over, health at 100 is more than the 50 left.
      await page.waitForFunction(() => !window.wingbound.state().celebrating, null, { timeout: runPatience });
      await tap(page, "HealthBuyButton");
      await waitFrames(page, 10);
      const refused = await state(page);
      assert.equal(refused.wallet, 50);
      assert.deepEqual(refused.upgrades.health, { level: 1, price: 100 });
      assert.equal(refused.celebrating, false);

      await startGame(page);
      const stored = await state(page);
      assert.equal(stored.wallet, 50);
      assert.deepEqual(stored.upgrades.damage, { level: 2, price: 200 });
    });
  });
});

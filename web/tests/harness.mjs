// What the browser tests share: the built site served on a free port, one Chromium (Debian's, never a
// downloaded one) and phone-shaped pages with touch, with helpers that touch the screen as a thumb does.
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import assert from "node:assert/strict";
import { after, before } from "node:test";
import { chromium } from "playwright-core";
import { startServer } from "../tools/serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
export const builtSite = process.env.WINGBOUND_SITE || join(here, "..", "..", "build", "web", "site");

// A phone held upright: 390 × 844 CSS pixels at ratio 3.
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// SwiftShader draws a few frames a second at ratio 3: waits are for events, with room to spare.
export const patience = 45000;

function findChromium() {
  if (process.env.WINGBOUND_CHROMIUM) return process.env.WINGBOUND_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no chromium on PATH (scripts/install-deps installs Debian's); or set WINGBOUND_CHROMIUM");
}

export async function launchBrowser() {
  if (!existsSync(join(builtSite, "service-worker.js")))
    throw new Error(`${builtSite} has no built site: build the web preset first`);
  return chromium.launch({
    executablePath: findChromium(),
    args: [
      "--headless",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--enable-unsafe-swiftshader",
    ],
  });
}

export async function serve(root = builtSite) {
  return startServer({ root, port: 0 });
}

// Console lines that are the browser's, not the game's.
const noise = [/GPU stall due to ReadPixels/, /favicon\.ico/];

// A phone page of the game with its problems collected: uncaught errors and console errors.
export async function openPage(context) {
  const page = await context.newPage();
  page.problems = [];
  page.on("pageerror", (error) => page.problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error" && !noise.some((pattern) => pattern.test(message.text())))
      page.problems.push(`console error: ${message.text()}`);
  });
  page.on("crash", () => page.problems.push("the page crashed"));
  return page;
}

// Loads (or reloads) the game and waits for its first frame.
export async function startGame(page, url) {
  if (url) await page.goto(url);
  else await page.reload();
  await waitForFirstFrame(page);
}

export async function waitForFirstFrame(page) {
  await page.waitForFunction(() => window.wingbound && window.wingbound.firstFrameAt > 0, null, {
    timeout: patience,
  });
}

// Changes fields of the stored player record between two starts (while the game runs it is the only
// writer); the next start reads them.
export async function changeStoredRecord(page, fields) {
  await page.evaluate((changes) => {
    const store = JSON.parse(localStorage.getItem("wingbound.store"));
    const record = JSON.parse(store.PlayerData);
    Object.assign(record, changes);
    store.PlayerData = JSON.stringify(record);
    localStorage.setItem("wingbound.store", JSON.stringify(store));
  }, fields);
}

export const state = (page) => page.evaluate(() => window.wingbound.state());
export const rectOf = (page, name) => page.evaluate((n) => window.wingbound.rect(n), name);

export async function centreOf(page, name) {
  const rect = await rectOf(page, name);
  if (!rect) throw new Error(`${name} is not on screen`);
  return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
}

// The kinds of skill; each entry of the skill menu is named "SkillBar" and its kind.
export const skillKinds = ["MOVESPEED", "FIRERATE", "DAMAGE", "MOREBULLET", "ROTDEFENDER", "PET", "ELECTRICBULLET"];

// The kinds the open skill menu offers, in the order of their numbers; none while it is closed.
export const offeredSkills = (page) =>
  page.evaluate((kinds) => kinds.filter((kind) => window.wingbound.rect("SkillBar" + kind) !== null), skillKinds);

// Taps the entry of `kind` on the skill menu, as a finger does. While a test holds a thumb down through
// `fingers` (see touchscreen), the tap must come from that same touch stream: a tap sent apart from it ends
// the browser's delivery of the held thumb's moves, and the joystick would stay frozen where it was.
export async function chooseSkill(page, kind, fingers = null) {
  const { x, y } = await centreOf(page, "SkillBar" + kind);
  if (fingers) await fingers.tap(x, y);
  else await page.touchscreen.tap(x, y);
}

// Takes the first skill of an open menu, so that a long stretch of play goes on; returns its kind or null.
export async function chooseAnyOfferedSkill(page, fingers = null) {
  const [first] = await offeredSkills(page);
  if (first === undefined) return null;
  await chooseSkill(page, first, fingers);
  return first;
}

// Game seconds can pass more slowly than real ones when frames are clamped; this bounds the real wait.
const realSecondsPerGameSecond = 3;

// Waits until `seconds` of game time have passed or the run has ended, taking a skill at every level-up
// (with a second finger of `fingers` when the test holds one down); returns the last state.
export async function playUntil(page, seconds, done = () => false, everyTick = async () => {}, fingers = null) {
  const deadline = Date.now() + seconds * realSecondsPerGameSecond * 1000;
  let now = await state(page);
  while (now.seconds < seconds && now.result === "running" && !done(now) && Date.now() < deadline) {
    await chooseAnyOfferedSkill(page, fingers);
    await everyTick(now);
    await new Promise((resolve) => setTimeout(resolve, 50));
    now = await state(page);
  }
  return now;
}

// Waits until the game has drawn `count` more frames.
export async function waitFrames(page, count) {
  const start = (await state(page)).frames;
  await page.waitForFunction((target) => window.wingbound.state().frames >= target, start + count, {
    timeout: patience,
  });
}

// Shown: active and drawn at a size (an end screen's buttons pop in from nothing); hidden: inactive.
export async function waitUntilShown(page, name, shown = true) {
  await page.waitForFunction(
    ([n, s]) => {
      const rect = window.wingbound.rect(n);
      return s ? rect !== null && rect.width > 0 && rect.height > 0 : rect === null;
    },
    [name, shown],
    { timeout: patience },
  );
}

// A thumb's smallest target, in CSS pixels: an element growing in (an end screen's buttons pop in from
// nothing) is tapped once it is at least this big, never while a rounded touch could miss it.
const tappable = 24;

// Taps the named element in its centre once it is shown at a tappable size.
export async function tap(page, name) {
  await page.waitForFunction(
    ([n, least]) => {
      const rect = window.wingbound.rect(n);
      return rect !== null && rect.width >= least && rect.height >= least;
    },
    [name, tappable],
    { timeout: patience },
  );
  const { x, y } = await centreOf(page, name);
  await page.touchscreen.tap(x, y);
}

// The game opens on the menu: a tap on PLAY, then the run's first frame.
export async function startRun(page) {
  await tap(page, "PlayButton");
  await page.waitForFunction(
    () => {
      const now = window.wingbound.state();
      return now.scene === "GameScene" && now.result === "running" && now.frames >= 1;
    },
    null,
    { timeout: patience },
  );
}

// The times between the page's animation frames (the game draws one in each) over `seconds`, in ms,
// sorted: for figures that are printed, never asserted.
export async function frameIntervals(page, seconds) {
  return page.evaluate(
    (ms) =>
      new Promise((resolve) => {
        const times = [];
        const tick = (now) => {
          times.push(now);
          if (now - times[0] < ms) requestAnimationFrame(tick);
          else resolve(times.slice(1).map((t, i) => t - times[i]).sort((a, b) => a - b));
        };
        requestAnimationFrame(tick);
      }),
    seconds * 1000,
  );
}

// Raw touches through the DevTools protocol: several fingers, each held as long as the test likes.
// Positions are CSS pixels of the viewport.
export async function touchscreen(page) {
  const session = await page.context().newCDPSession(page);
  const held = new Map();
  // A start or a move lists every finger on the glass (the browser tells which one changed); an end lists
  // the fingers that lift.
  const send = (type, points) => session.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  return {
    async down(id, x, y) {
      held.set(id, { id, x, y });
      await send("touchStart", [...held.values()]);
    },
    async move(id, x, y) {
      held.set(id, { id, x, y });
      await send("touchMove", [...held.values()]);
    },
    async up(id) {
      const lifting = held.get(id);
      held.delete(id);
      await send("touchEnd", [lifting]);
    },
    // A quick tap by a finger that is not held, while the others stay down.
    async tap(x, y) {
      const free = Math.max(0, ...held.keys()) + 1;
      await this.down(free, x, y);
      await this.up(free);
    },
  };
}

// One browser and the built site for a test file: started before its tests, stopped after them.
export function useBrowserAndSite() {
  const shared = { browser: null, site: null };
  before(async () => {
    shared.browser = await launchBrowser();
    shared.site = await serve();
  });
  after(async () => {
    await shared.browser?.close();
    shared.site?.server.close();
  });
  return shared;
}

// A fresh phone (empty storage) with the game on its first frame, on the menu; the test ends with no page
// errors.
export async function withGame({ browser, site }, body) {
  const context = await browser.newContext(phone);
  try {
    const page = await openPage(context);
    await startGame(page, site.url);
    await body(page, context);
    assert.deepEqual(page.problems, []);
  } finally {
    await context.close();
  }
}

// The same, with a run started from the menu.
export async function withRun(shared, body) {
  await withGame(shared, async (page, context) => {
    await startRun(page);
    await body(page, context);
  });
}

// The time between animation frames of a bare page at `ratio` holding one full-screen WebGL canvas that is
// cleared to a new colour every frame: the median time between frames over `seconds`, in ms, and the
// canvas's size. It is the floor this browser sets for any page of that size, the game's included. With
// `stretched`, each frame also covers the canvas once with a texture a third of its size, as a page must
// that draws its scene smaller and its interface at the full ratio: the floor for such a page.
export async function bareCanvasFrameMs(browser, ratio, seconds, { stretched = false } = {}) {
  const context = await browser.newContext({ ...phone, deviceScaleFactor: ratio });
  const page = await context.newPage();
  await page.setContent(`<!doctype html><html><head>
    <meta name="viewport" content="width=device-width, initial-scale=1, maximum-scale=1, user-scalable=no">
    </head><body style="margin:0;overflow:hidden">
    <canvas id="canvas" style="display:block;width:100vw;height:100vh"></canvas>
    <script>
      const canvas = document.getElementById("canvas");
      canvas.width = Math.round(innerWidth * devicePixelRatio);
      canvas.height = Math.round(innerHeight * devicePixelRatio);
      const gl = canvas.getContext("webgl2", { alpha: false, depth: false, stencil: false, antialias: false });
      const stretch = ${stretched} ? makeStretch() : null;
      let frame = 0;
      const draw = () => {
        frame += 1;
        gl.clearColor((frame % 60) / 60, 0.5, 0.3, 1);
        gl.clear(gl.COLOR_BUFFER_BIT);
        if (stretch) stretch();
        requestAnimationFrame(draw);
      };
      requestAnimationFrame(draw);

      // One triangle over the whole canvas, sampling a texture a third of its size with bilinear filtering.
      function makeStretch() {
        const shader = (type, source) => {
          const made = gl.createShader(type);
          gl.shaderSource(made, "#version 300 es\\n" + source);
          gl.compileShader(made);
          return made;
        };
        const program = gl.createProgram();
        gl.attachShader(program, shader(gl.VERTEX_SHADER,
          "out vec2 uv; void main() { vec2 c = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));" +
          " uv = c; gl_Position = vec4(c * 2.0 - 1.0, 0.0, 1.0); }"));
        gl.attachShader(program, shader(gl.FRAGMENT_SHADER,
          "precision mediump float; uniform sampler2D scene; in vec2 uv; out vec4 colour;" +
          " void main() { colour = vec4(texture(scene, uv).rgb, 1.0); }"));
        gl.linkProgram(program);
        const texture = gl.createTexture();
        gl.bindTexture(gl.TEXTURE_2D, texture);
        gl.texStorage2D(gl.TEXTURE_2D, 1, gl.RGBA8, Math.ceil(canvas.width / 3), Math.ceil(canvas.height / 3));
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
        return () => {
          gl.useProgram(program);
          gl.drawArrays(gl.TRIANGLES, 0, 3);
        };
      }
    </script></body></html>`);
  const size = await page.evaluate(() => [canvas.width, canvas.height]);
  const sorted = await frameIntervals(page, seconds);
  await context.close();
  return { frameMs: sorted[Math.floor(sorted.length / 2)], canvas: size.join("x") };
}

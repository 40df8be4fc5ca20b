// The page draws labels with the desktop's rim: the interface pass on WebGL2 cuts the same second edge in
// the font's distance field, so the run's white "Stage" label over the light meadow shows dark pixels
// hugging its white strokes.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { inflateSync } from "node:zlib";
import { rectOf, useBrowserAndSite, waitFrames, withRun } from "./harness.mjs";

const shared = useBrowserAndSite();

// RGB rows of an 8-bit RGB or RGBA PNG (what the browser's screenshot gives), undoing each row's filter.
function decodePng(buffer) {
  let at = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const packed = [];
  while (at < buffer.length) {
    const length = buffer.readUInt32BE(at);
    const kind = buffer.toString("latin1", at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (kind === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = body[9] === 6 ? 4 : 3;
    } else if (kind === "IDAT") packed.push(body);
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(packed));
  const stride = width * channels;
  const rows = [];
  let previous = new Uint8Array(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = Uint8Array.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const left = i >= channels ? line[i - channels] : 0;
      const up = previous[i];
      const corner = i >= channels ? previous[i - channels] : 0;
      let guess = 0;
      if (filter === 1) guess = left;
      else if (filter === 2) guess = up;
      else if (filter === 3) guess = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - corner);
        guess = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      line[i] = (line[i] + guess) & 255;
    }
    const row = [];
    for (let x = 0; x < width; x++) row.push([line[x * channels], line[x * channels + 1], line[x * channels + 2]]);
    rows.push(row);
    previous = line;
  }
  return rows;
}

describe("labels on the page", () => {
  test("the run's white labels carry a dark rim round their strokes", async () => {
    await withRun(shared, async (page) => {
      await waitFrames(page, 10);
      const rect = await rectOf(page, "StageText");
      assert.ok(rect, "StageText is on screen");
      const rows = decodePng(
        await page.screenshot({ clip: { x: rect.x, y: rect.y, width: rect.width, height: rect.height } }),
      );
      const white = ([r, g, b]) => Math.min(r, g, b) >= 235;
      const dark = ([r, g, b]) => Math.max(r, g, b) <= 40;
      // Each white stroke pixel that borders the ground borders the rim instead: count white pixels with a
      // dark pixel within two pixels, and how many white pixels touch the green ground directly.
      let ringed = 0;
      let bare = 0;
      for (let y = 2; y < rows.length - 2; y++)
        for (let x = 2; x < rows[y].length - 2; x++) {
          if (!white(rows[y][x])) continue;
          let nearDark = false;
          for (let dy = -2; dy <= 2; dy++) for (let dx = -2; dx <= 2; dx++) nearDark ||= dark(rows[y + dy][x + dx]);
          if (nearDark) ringed++;
          const neighbours = [rows[y][x - 1], rows[y][x + 1], rows[y - 1][x], rows[y + 1][x]];
          if (neighbours.some(([r, g, b]) => g > r + 30 && g > b + 30)) bare++;
        }
      assert.ok(ringed > 50, `white pixels next to the rim: ${ringed}`);
      assert.ok(bare < ringed / 10, `white pixels touching the ground: ${bare} of ${ringed}`);
    });
  });
});

// Puts the page together next to the built module: copies the page files, draws the icons, and writes
// build.json (version and file sizes, for the loading bar) and the service worker with this build's
// version and file list. The version is a digest of every file, so any change to the game is a new one.
//
//   node web/tools/build-site.mjs WEB_SOURCE_DIR SITE_DIR
import { createHash } from "node:crypto";
import { copyFileSync, existsSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { drawIcon } from "./icon.mjs";

const [source, site] = process.argv.slice(2);
if (!source || !site) {
  console.error("usage: build-site.mjs WEB_SOURCE_DIR SITE_DIR");
  process.exit(2);
}

const pageFiles = ["index.html", "shell.js", "manifest.webmanifest"];
const moduleFiles = ["wingbound.js", "wingbound.wasm"];
for (const file of moduleFiles) {
  if (!existsSync(join(site, file))) {
    console.error(`build-site: ${join(site, file)} is missing: build the wingbound-web target first`);
    process.exit(1);
  }
}
for (const file of pageFiles) copyFileSync(join(source, file), join(site, file));

// Drawn only when missing: they never change between builds.
const icons = { "icon-192.png": 192, "icon-512.png": 512 };
for (const [file, size] of Object.entries(icons)) {
  const path = join(site, file);
  if (!existsSync(path)) writeFileSync(path, drawIcon(size));
}

const cached = [...pageFiles, ...moduleFiles, ...Object.keys(icons)];
const digest = createHash("sha256");
const sizes = {};
for (const file of cached) {
  digest.update(file).update(readFileSync(join(site, file)));
  sizes[file] = statSync(join(site, file)).size;
}
// The worker's own code is part of the version too: a change to how it caches must not reuse old caches.
const workerTemplate = readFileSync(join(source, "service-worker.js"), "utf8");
digest.update(workerTemplate);
const version = digest.digest("hex").slice(0, 16);
writeFileSync(join(site, "build.json"), JSON.stringify({ version, files: sizes }, null, 2) + "\n");

const worker = workerTemplate
  .replace('"@VERSION@"', JSON.stringify(version))
  .replace("@FILES@", JSON.stringify(["./", ...cached, "build.json"]));
writeFileSync(join(site, "service-worker.js"), worker);
console.log(`build-site: version ${version}, ${cached.length + 2} files in ${site}`);

// The page as a site: what a first visit loads, a new build that replaces the old one, the service
// worker's copy offline, and what an installing browser reads (manifest, icons).
//   node tests/web/site_test.mjs <site folder>
import { test } from "node:test";
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { cp, mkdtemp, readFile, readdir, rm, utimes, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { click, programTitle, recordErrors, serve, siteUnderTest, waitForRow } from "./page_harness.mjs";

const site = siteUnderTest();

// The files the service worker keeps, as it names them.
async function workerFiles(folder) {
  const worker = await readFile(path.join(folder, "service-worker.js"), "utf8");
  return JSON.parse(/const siteFiles = (\[.*\]);/.exec(worker)[1]);
}

test("a first visit loads at most 150 KB, each file compressed on its own", async () => {
  // The page, then its worker and every file the worker keeps: all of them come on the first visit.
  const files = ["service-worker.js", ...(await workerFiles(site.folder)).map((name) => name === "./" ? "index.html" : name)];
  const sizes = {};
  for (const name of files) sizes[name] = gzipSync(await readFile(path.join(site.folder, name)), { level: 9 }).length;
  const total = Object.values(sizes).reduce((sum, size) => sum + size, 0);
  assert.ok(total <= 150 * 1024, `${total} bytes: ${JSON.stringify(sizes)}`);
});

// The site copied into a folder of its own, every file dated 30 days back, as a server that has had
// this build for a while serves it.
async function oldSite() {
  const folder = await mkdtemp(path.join(tmpdir(), "page-site-"));
  await cp(site.folder, folder, { recursive: true });
  const monthAgo = new Date(Date.now() - 30 * 24 * 3600 * 1000);
  for (const name of await readdir(folder)) await utimes(path.join(folder, name), monthAgo, monthAgo);
  return folder;
}

// A second build over the first, as copying a new build onto the server does: the build's version (in
// the WebAssembly's address and in the worker) is another, and the page's own script and the compiled
// program's script, both inside the page, each say which build they are, with the page's policy allowing
// them by their new digests. The files are new, so they carry today's dates.
async function copySecondBuild(folder, version) {
  const newVersion = async (name) => (await readFile(path.join(folder, name), "utf8")).replaceAll(version, "5ec0dbu11d5ec0db");
  await writeFile(path.join(folder, "service-worker.js"), await newVersion("service-worker.js"));
  const scriptsMarked = (await newVersion("index.html"))
    .replace(/(const programCode = [^]*?)<\/script>/, '$1window.pageBuild = "second";\n</script>')
    .replace(/(var Asyncify=[^]*?)<\/script>/, '$1window.programBuild = "second";\n</script>');
  const digests = [...scriptsMarked.matchAll(/<script>([^]*?)<\/script>/g)]
    .map(([, script]) => `'sha256-${createHash("sha256").update(script).digest("base64")}'`);
  await writeFile(path.join(folder, "index.html"), scriptsMarked.replace(/('wasm-unsafe-eval')[^;]*;/, `$1 ${digests.join(" ")};`));
}

// Waits until the condition, an async function, holds in the page.
async function waitInPage(page, condition) {
  const deadline = Date.now() + 30000;
  while (!await page.evaluate(condition)) {
    assert.ok(Date.now() < deadline, `timed out waiting for ${condition}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// Which build the page runs: its scripts' marks, and the build named in every address it loaded.
async function runningBuild(page) {
  return page.evaluate(() => ({
    page: window.pageBuild ?? "first",
    program: window.programBuild ?? "first",
    addresses: [...new Set(performance.getEntriesByType("resource").map((entry) => new URL(entry.name).searchParams.get("build"))
                                                                      .filter((build) => build !== null))],
  }));
}

test("a new build over files served a month ago runs whole on the first reload, never mixed with the old one", async () => {
  const folder = await oldSite();
  const server = await serve(folder);
  const context = await site.browser.newContext({ viewport: { width: 1400, height: 900 } });
  try {
    const page = await context.newPage();
    page.setDefaultTimeout(30000);
    recordErrors(page);
    await page.goto(server.address);
    await waitForRow(page, 9, programTitle);
    await page.evaluate(() => navigator.serviceWorker.ready);
    // Visited again, so that the browser's cache has every file of the first build, fresh by their age.
    await page.reload();
    await waitForRow(page, 9, programTitle);
    const version = /numerical-methods-([0-9a-f]{16})/.exec((await page.evaluate(() => caches.keys())).join())[1];
    assert.deepEqual(await runningBuild(page), { page: "first", program: "first", addresses: [version] });

    await copySecondBuild(folder, version);
    await page.reload();
    await waitForRow(page, 9, programTitle);
    assert.deepEqual(await runningBuild(page), { page: "second", program: "second", addresses: ["5ec0dbu11d5ec0db"] });
    // The new worker took over at once, with the new files in its cache, and dropped the old cache.
    await waitInPage(page, async () => (await caches.keys()).join() === "numerical-methods-5ec0dbu11d5ec0db");
    const cached = await page.evaluate(async () => (await (await caches.open("numerical-methods-5ec0dbu11d5ec0db")).match("./")).text());
    assert.match(cached, /window.pageBuild = "second"/);
    assert.match(cached, /window.programBuild = "second"/);
    // Offline, the worker's copy is the second build whole.
    await context.setOffline(true);
    await page.reload();
    await waitForRow(page, 9, programTitle);
    assert.deepEqual(await runningBuild(page), { page: "second", program: "second", addresses: ["5ec0dbu11d5ec0db"] });
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
    server.stop();
    await rm(folder, { recursive: true });
  }
});

test("after one visit the page comes back offline from its service worker, an app with its icons and screenshot", async () => {
  // A context of its own: the service worker and its cache start empty.
  const context = await site.browser.newContext({ viewport: { width: 1400, height: 900 } });
  const page = await context.newPage();
  page.setDefaultTimeout(30000);
  recordErrors(page);
  await page.goto(site.address);
  await waitForRow(page, 9, programTitle);
  const cacheName = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    return (await caches.keys()).join();
  });
  assert.match(cacheName, /^numerical-methods-[0-9a-f]{16}$/);

  // The manifest with every icon and screenshot it names, and the page's touch icon, as an installing
  // browser reads them.
  const install = await page.evaluate(async () => {
    const size = async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      return `${image.naturalWidth}x${image.naturalHeight}`;
    };
    const manifest = await (await fetch(document.querySelector("link[rel=manifest]").href)).json();
    const named = async ({ src, sizes, purpose }) => `${src} ${purpose ?? "any"} ${sizes} ${await size(src)}`;
    return {
      display: manifest.display,
      icons: await Promise.all(manifest.icons.map(named)),
      screenshots: await Promise.all(manifest.screenshots.map(named)),
      touchIcon: await size(document.querySelector("link[rel=apple-touch-icon]").href),
    };
  });
  assert.deepEqual(install, {
    display: "standalone",
    icons: ["icon-192.png any 192x192 192x192", "icon-512.png any 512x512 512x512",
            "icon-maskable.png maskable 512x512 512x512", "icon.svg any any 32x32"],
    screenshots: ["screenshot-plot.png any 640x480 640x480"],
    touchIcon: "180x180",
  });
  // The maskable icon keeps the picture inside the circle a launcher cuts it to: black beyond it.
  const outsideCircle = await page.evaluate(async () => {
    const image = new Image();
    image.src = "icon-maskable.png";
    await image.decode();
    const canvas = new OffscreenCanvas(512, 512);
    const drawing = canvas.getContext("2d");
    drawing.drawImage(image, 0, 0);
    const { data } = drawing.getImageData(0, 0, 512, 512);
    let lit = 0;
    for (let y = 0; y < 512; ++y) {
      for (let x = 0; x < 512; ++x) {
        const outside = (x - 255.5) ** 2 + (y - 255.5) ** 2 > (0.4 * 512) ** 2;
        if (outside && data[4 * (512 * y + x)] + data[4 * (512 * y + x) + 1] + data[4 * (512 * y + x) + 2] > 0) ++lit;
      }
    }
    return lit;
  });
  assert.equal(outsideCircle, 0);

  await context.setOffline(true);
  const offline = await page.reload();
  assert.ok(offline.fromServiceWorker());
  await waitForRow(page, 9, programTitle);
  await click(page, 40, 13);
  await waitForRow(page, 6, "░░░▒▒ ОБЫКНОВЕННЫЕ ДИФФЕРЕНЦИАЛЬНЫЕ УРАВНЕНИЯ ▒▒░░░");
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("opened as a file the page says, in Russian and English, that it needs a web server; served, it does not", async () => {
  const page = await site.browser.newPage();
  page.setDefaultTimeout(30000);
  await page.goto(`file://${path.resolve(site.folder)}/index.html`);
  const notice = page.locator("#file-notice");
  await notice.waitFor();
  assert.equal(await notice.isVisible(), true);
  const text = await notice.textContent();
  assert.match(text, /нужно открыть через веб-сервер/);
  assert.match(text, /must be opened through a web server/);
  const box = await notice.boundingBox();
  assert.ok(box.y >= 0 && box.y + box.height <= 900 && box.height > 0, `the notice is out of view: ${JSON.stringify(box)}`);

  await page.goto(site.address);
  await waitForRow(page, 9, programTitle);
  assert.equal(await page.locator("#file-notice").count(), 0);
  await page.close();
});

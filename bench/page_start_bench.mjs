// How long the web page takes from the navigation to its title screen, beside a static page of the same
// text from the same server: each a first visit in a fresh browser context, 5 runs each, in Debian's
// headless chromium. A page counts as shown at the first frame after its text is there: the static page's
// paragraph, the program's copy of its screen. The page reports the time on its console, and the
// benchmark waits for nothing else, so that no script of the browser's driver runs in the page meanwhile
// (its helper script, which each of the driver's calls into a page first installs, takes 10 ms and more).
// Then 5 more runs each under the browser's tracing give the page's main-thread CPU time over the same
// span: the figure that a loaded machine changes least, for the time spent waiting for a CPU is left out.
//   node bench/page_start_bench.mjs <site folder>
// Needs the browser test's npm packages (npm ci --prefix tests/web).
import { spawn } from "node:child_process";
import { cp, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";

const require = createRequire(new URL("../tests/web/package.json", import.meta.url));
const { chromium } = require("playwright-core");

const runs = 5;
const title = "ЧИСЛЕННЫЕ МЕТОДЫ";
const staticPage = `<!doctype html><html lang="ru"><head><meta charset="utf-8"><title>${title}</title></head>
<body style="background:#000;color:#0aa"><p>${title}</p></body></html>\n`;

function serve(folder) {
  const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", folder],
                       { stdio: ["ignore", "pipe", "ignore"] });
  const address = new Promise((resolve) => {
    server.stdout.on("data", (data) => {
      const port = /port (\d+)/.exec(data)?.[1];
      if (port) resolve(`http://127.0.0.1:${port}/`);
    });
  });
  return { server, address };
}

// Milliseconds from the navigation's start to the first frame after the title is there; with a trace
// file, the main thread's CPU time over that span instead. The title is there when the element's text
// holds it, or, for the canvas, when the page first draws on it: the program's title screen, or the
// page's picture of it.
async function timeToTitle(browser, address, shownBy, traceFile = null) {
  const context = await browser.newContext({ viewport: { width: 1400, height: 900 } });
  const page = await context.newPage();
  const shown = new Promise((resolve) => {
    page.on("console", (message) => {
      const [word, milliseconds] = message.text().split(" ");
      if (word === "shown") resolve(Number(milliseconds));
    });
  });
  await page.addInitScript(([title, shownBy]) => {
    let seen = false;
    const report = () => {
      if (seen) return;
      seen = true;
      requestAnimationFrame(() => {
        performance.mark("title shown");
        console.log(`shown ${performance.now()}`);
      });
    };
    if (shownBy === "canvas") {
      for (const call of ["drawImage", "putImageData"]) {
        const draw = CanvasRenderingContext2D.prototype[call];
        CanvasRenderingContext2D.prototype[call] = function (...drawn) {
          draw.apply(this, drawn);
          report();
        };
      }
      return;
    }
    new MutationObserver((changes, observer) => {
      if (!document.querySelector(shownBy)?.textContent.includes(title)) return;
      observer.disconnect();
      report();
    }).observe(document, { childList: true, subtree: true, characterData: true });
  }, [title, shownBy]);
  if (traceFile) await browser.startTracing(page, { path: traceFile, categories: ["blink.user_timing", "loading"] });
  await page.goto(address, { waitUntil: "commit" });
  const milliseconds = await shown;
  if (traceFile) await browser.stopTracing();
  await context.close();
  return traceFile ? mainThreadMilliseconds(JSON.parse(await readFile(traceFile, "utf8")).traceEvents) : milliseconds;
}

// The thread clock of the page's main thread at the title's mark, less its clock at the navigation's start
// (that of the thread's first event from then on).
function mainThreadMilliseconds(events) {
  const shown = events.find((event) => event.name === "title shown");
  const navigation = events.find((event) => event.name === "navigationStart" &&
                                            event.args?.data?.navigationId === shown.args.data.navigationId);
  const first = events.filter((event) => event.pid === shown.pid && event.tid === shown.tid && event.tts !== undefined &&
                                         event.ts >= navigation.ts).sort((a, b) => a.ts - b.ts)[0];
  return (shown.tts - first.tts) / 1000;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const folder = await mkdtemp(path.join(tmpdir(), "page-start-"));
await cp(process.argv[2], folder, { recursive: true });
await writeFile(path.join(folder, "static.html"), staticPage);
const { server, address } = serve(folder);
const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"],
});
try {
  const site = await address;
  await timeToTitle(browser, site, "canvas");  // the server and the browser warmed up once
  // The title on the canvas (the page's picture of it, until the program draws), the program's own
  // first screen (the screen readers' copy, which it fills as it draws), and the CPU to the title.
  const measures = [["navigation to the title shown", "canvas", false],
                    ["navigation to the program's first screen", "#spoken-screen", false],
                    ["main-thread CPU to the title shown", "canvas", true]];
  const figures = {};
  for (const [figure, shownBy, traced] of measures) {
    const [plain, program] = [[], []];
    const traceFile = traced ? path.join(folder, "trace.json") : null;
    for (let run = 0; run < runs; ++run) {
      plain.push(await timeToTitle(browser, `${site}static.html`, "body > p", traceFile));
      program.push(await timeToTitle(browser, site, shownBy, traceFile));
    }
    figures[figure] = [plain, program];
  }
  const listed = (values) => values.map((ms) => ms.toFixed(0)).join(", ");
  console.log(`| First visit (${runs} runs each) | a static page of the same text | the program's title screen | ratio |`);
  console.log("|---|---:|---:|---:|");
  for (const [figure, [plain, program]] of Object.entries(figures)) {
    console.log(`| ${figure}, median ms (runs) | ${median(plain).toFixed(0)} (${listed(plain)}) | ` +
                `${median(program).toFixed(0)} (${listed(program)}) | ${(median(program) / median(plain)).toFixed(2)} |`);
  }
} finally {
  await browser.close();
  server.kill();
  await rm(folder, { recursive: true });
}

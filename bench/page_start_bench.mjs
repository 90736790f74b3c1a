// How long the web page takes from the navigation to its title screen, beside a static page of the same
// text from the same server: each a first visit in a fresh browser context, 5 runs each, in Debian's
// headless chromium. A page counts as shown at the first frame after its text is there: the static page's
// paragraph, the program's copy of its screen. The page reports the time on its console, and the
// benchmark waits for nothing else, so that no script of the browser's driver runs in the page meanwhile
// (its helper script, which each of the driver's calls into a page first installs, takes 10 ms and more).
//   node bench/page_start_bench.mjs <site folder>
// Needs the browser test's npm packages (npm ci --prefix tests/web).
import { spawn } from "node:child_process";
import { cp, mkdtemp, rm, writeFile } from "node:fs/promises";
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

// Milliseconds from the navigation's start to the first frame after the title's text is in the element.
async function timeToTitle(browser, address, selector) {
  const context = await browser.newContext({ viewport: { width: 1400, height: 900 } });
  const page = await context.newPage();
  const shown = new Promise((resolve) => {
    page.on("console", (message) => {
      const [word, milliseconds] = message.text().split(" ");
      if (word === "shown") resolve(Number(milliseconds));
    });
  });
  await page.addInitScript(([title, selector]) => {
    new MutationObserver((changes, observer) => {
      if (!document.querySelector(selector)?.textContent.includes(title)) return;
      observer.disconnect();
      requestAnimationFrame(() => console.log(`shown ${performance.now()}`));
    }).observe(document, { childList: true, subtree: true, characterData: true });
  }, [title, selector]);
  await page.goto(address, { waitUntil: "commit" });
  const milliseconds = await shown;
  await context.close();
  return milliseconds;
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
  const programCopy = "#spoken-screen";
  await timeToTitle(browser, site, programCopy);  // the server and the browser warmed up once
  const program = [];
  const plain = [];
  for (let run = 0; run < runs; ++run) {
    plain.push(await timeToTitle(browser, `${site}static.html`, "body > p"));
    program.push(await timeToTitle(browser, site, programCopy));
  }
  console.log(`| First visit, navigation to the title shown (${runs} runs) | median | runs |`);
  console.log("|---|---|---|");
  console.log(`| a static page of the same text | ${median(plain).toFixed(0)} ms | ${plain.map((ms) => ms.toFixed(0)).join(", ")} |`);
  console.log(`| the program's title screen | ${median(program).toFixed(0)} ms | ${program.map((ms) => ms.toFixed(0)).join(", ")} |`);
  console.log(`| ratio | ${(median(program) / median(plain)).toFixed(2)} | |`);
} finally {
  await browser.close();
  server.kill();
  await rm(folder, { recursive: true });
}

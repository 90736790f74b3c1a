// The web page's CPU time while the program waits for input, over 5 s each: before any click, after a
// click that plays nothing and after a click's tones, summed over all of the browser's processes
// (Debian's headless chromium).
//   node bench/page_idle_bench.mjs <site folder>
// Needs the browser test's npm packages (npm ci --prefix tests/web).
import { spawn } from "node:child_process";
import { createRequire } from "node:module";

const require = createRequire(new URL("../tests/web/package.json", import.meta.url));
const { chromium } = require("playwright-core");

const site = process.argv[2];
const idleMilliseconds = 5000;
const clickTones = 1500;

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

// The CPU seconds that all of the browser's processes have taken so far.
async function cpuSeconds(browserSession) {
  const { processInfo } = await browserSession.send("SystemInfo.getProcessInfo");
  return processInfo.reduce((sum, process) => sum + process.cpuTime, 0);
}

async function idleCpu(browserSession) {
  const before = await cpuSeconds(browserSession);
  await new Promise((resolve) => setTimeout(resolve, idleMilliseconds));
  return (await cpuSeconds(browserSession)) - before;
}

const { server, address } = serve(site);
const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"],
});
try {
  const browserSession = await browser.newBrowserCDPSession();
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(await address);
  await page.waitForFunction(() => webPage.screenRows()[8]?.includes("ЧИСЛЕННЫЕ"));
  const box = await page.locator("#screen").boundingBox();
  const clickCell = async (column, row) => page.mouse.click(box.x + column * 16 + 8, box.y + row * 32 + 16);
  const settle = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));
  await settle(2000);  // the page's start is over
  const beforeAnyClick = await idleCpu(browserSession);
  await clickCell(5, 5);  // off the menu: the page may start its sound, the program plays nothing
  await settle(500);
  const afterASilentClick = await idleCpu(browserSession);
  await clickCell(40, 13);  // the Runge–Kutta item
  await settle(clickTones + 500);
  const afterTones = await idleCpu(browserSession);
  console.log("| The page waiting for input, 5 s | CPU time, all of the browser's processes |");
  console.log("|---|---|");
  console.log(`| before any click | ${beforeAnyClick.toFixed(3)} s |`);
  console.log(`| after a click that plays nothing | ${afterASilentClick.toFixed(3)} s |`);
  console.log(`| after a click's tones | ${afterTones.toFixed(3)} s |`);
} finally {
  await browser.close();
  server.kill();
}

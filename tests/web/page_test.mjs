// The program in its web page, driven in Debian's headless chromium: what the user reads, what the
// canvas shows, what the speaker plays, and the way out.
//   node tests/web/page_test.mjs <site folder>
import { test } from "node:test";
import assert from "node:assert/strict";
import {
  cell, click, clickTones, closeCleanly, coloursIn, desktop, firstItem, green, hint, lightGrey, lightMagenta, menuLine, moveTo,
  openProgram as openProgramOn, phoneOnItsSide, phoneUpright, pixelAt, programTitle, recordErrors, red, screenRows,
  siteUnderTest,
  tap, typingFocused, waitForColour, waitForHint, waitForRow, yellow, openMethod, spoken, waitForSpoken,
} from "./page_harness.mjs";

const site = siteUnderTest();
const titleHint = "Мышь или ↑↓ и Enter — выбрать пункт";
const openProgram = (device) => openProgramOn(site, device);

test("the title screen reads as text, with its menu in green and the exit in red", async () => {
  const page = await openProgram();
  const rows = await screenRows(page);
  assert.equal(rows.length, 26);
  assert.equal(rows[3].trim(), "░░░▒▒▒▓▓▓▓▓▓▓ Z.A.Z...A.Z.I.V.U.V.E.V ▓▓▓▓▓▓▓▒▒▒░░░");
  assert.equal(rows[12], " ".repeat(14) + firstItem);
  assert.equal(rows[14].trim(), "░░░▒▒ ОБЫКНОВЕННЫЕ ДИФФЕРЕНЦИАЛЬНЫЕ УРАВНЕНИЯ ▒▒░░░");
  assert.equal(rows[18].trim(), "│▒▒▒▒▒▓▓▓▓▓▓▓▓▓ ВЫЙТИ ИЗ ПРОГРАММЫ ▓▓▓▓▓▓▓▓▓▓▒▒▒▒▒│");
  assert.equal(rows[1], "");

  await moveTo(page, 5, 5);  // off the menu: every item idle
  await waitForColour(page, cell(5, 5), lightGrey);
  assert.ok((await coloursIn(page, menuLine(11)))[green] > 0);
  assert.equal((await coloursIn(page, menuLine(12)))[yellow], undefined);
  assert.ok((await coloursIn(page, menuLine(17)))[red] > 0);

  // With nothing to do the program waits for input instead of polling for it.
  await page.evaluate(() => {
    window.inputLooks = 0;
    const takeEvent = webPage.takeEvent;
    webPage.takeEvent = () => {
      ++window.inputLooks;
      return takeEvent();
    };
  });
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => window.inputLooks), 0);
  await closeCleanly(page);
});

// The canvas's pixels, as a digest.
function canvasDigest(page) {
  return page.evaluate(async () => {
    const canvas = document.getElementById("screen");
    const { data } = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
    return [...new Uint8Array(await crypto.subtle.digest("SHA-256", data))].map((byte) => byte.toString(16)).join(" ");
  });
}

// The page without its program: every request for the WebAssembly fails.
async function openWithoutProgram(device, query = "") {
  const page = await site.browser.newPage(device);
  page.setDefaultTimeout(30000);
  await page.route((address) => address.pathname.endsWith(".wasm"), (route) => route.abort());
  await page.goto(site.address + query);
  return page;
}

test("while its program loads the page shows the title screen, pixel for pixel as the program draws it; for a variant, not", async () => {
  for (const device of [desktop, phoneUpright]) {
    const page = await openProgram(device);
    const drawn = await canvasDigest(page);
    await closeCleanly(page);

    const loading = await openWithoutProgram(device);
    assert.deepEqual(await screenRows(loading), [undefined]);  // nothing of it comes from the program
    assert.equal(await canvasDigest(loading), drawn);
    await loading.close();
  }
  const variant = await openWithoutProgram(desktop, "?newton=x%5E2-2&x0=1");
  assert.deepEqual(await coloursIn(variant, [[0, 79], [0, 24]]), { "000000": 640 * 400 });
  await variant.close();
});

test("the pointer shows as its cell in inverted colours, and over an item turns the item yellow", async () => {
  const page = await openProgram();
  await moveTo(page, 5, 5);
  await waitForColour(page, cell(5, 5), lightGrey);
  assert.deepEqual(await coloursIn(page, cell(5, 5)), { [lightGrey]: 128 });
  assert.deepEqual(await coloursIn(page, [[4, 6], [4, 4]]), { "000000": 384 });
  assert.deepEqual(await coloursIn(page, [[4, 4], [5, 6]]), { "000000": 256 });

  for (const row of [11, 12, 13, 17]) {
    await moveTo(page, 40, row);
    await waitForColour(page, menuLine(row), yellow);
    const hovered = await coloursIn(page, menuLine(row));
    assert.equal(hovered[green] ?? hovered[red], undefined, `row ${row} has no idle colour left`);
    for (const other of [11, 12, 13, 17].filter((other) => other !== row)) {
      assert.equal((await coloursIn(page, menuLine(other)))[yellow], undefined, `row ${other} idle`);
    }
  }
  await closeCleanly(page);
});

test("a click on a method item plays its tones, then the Runge–Kutta table comes in red; its button leads back", async () => {
  const page = await openProgram();
  await click(page, 40, 13);
  await waitForColour(page, menuLine(13), yellow);
  await page.clock.runFor(clickTones - 100);
  assert.equal((await screenRows(page))[9].trim(), programTitle);
  await page.clock.runFor(100);
  await waitForRow(page, 6, "░░░▒▒ ОБЫКНОВЕННЫЕ ДИФФЕРЕНЦИАЛЬНЫЕ УРАВНЕНИЯ ▒▒░░░");
  assert.deepEqual(await page.evaluate(() => window.tonesPlayed), [100, 300, 350]);

  const rows = await screenRows(page);
  assert.equal(rows[8].trim(), "Вычисление корней дифф. уравнения методом Рунге - Кутта");
  assert.equal(rows[12], "                 1.00250313         1.00250313      0.1     0.0000000000");
  assert.equal(rows[21], "                 1.28402541         1.28402542      1.0     0.0000000080");
  // The pointer, back after its hover over the item, is moved off the table.
  await moveTo(page, 5, 5);
  await waitForColour(page, cell(5, 5), lightGrey);
  const table = await coloursIn(page, [[17, 72], [11, 20]]);
  assert.deepEqual(Object.keys(table).sort(), ["000000", red]);

  await moveTo(page, 40, 22);
  await waitForColour(page, menuLine(22), yellow);
  await click(page, 40, 22);
  await page.clock.runFor(clickTones);
  await waitForRow(page, 12, firstItem);
  assert.deepEqual(await page.evaluate(() => window.tonesPlayed), [100, 300, 350, 350, 300, 50]);
  await closeCleanly(page);
});

test("a Gauss system typed at the keyboard, Tabs between numbers and a mistake taken back, gives its roots and residuals", async () => {
  const page = await openProgram();
  await click(page, 40, 11);
  await page.clock.runFor(clickTones);
  await waitForRow(page, 9, "░░░░░▓▓▓▓▓ ВВЕДИТЕ ДАННЫЕ ▓▓▓▓▓░░░░░");
  // 2·x1 + x2 = 3, x1 + 3·x2 + x3 = 5, x2 + 4·x3 + x4 = 6, x3 + 5·x4 = 6: every root is 1.
  // In the first row a Tab separates two numbers as a blank does.
  for (const number of ["2", "1", "0", "0"]) {
    await page.keyboard.type(number);
    await page.keyboard.press("Tab");
  }
  await page.keyboard.type("3");
  await page.keyboard.press("Enter");
  await page.keyboard.type("1 3 1 0 5 0 1 4 1 6 0 0 1 5 7");
  await page.keyboard.press("Backspace");
  await page.keyboard.type("6");
  await page.keyboard.press("Enter");
  await waitForRow(page, 20, "X1 = 1.000     X2 = 1.000     X3 = 1.000     X4 = 1.000");
  const rows = await screenRows(page);
  assert.equal(rows[9].trim(), "░░░░░▓▓▓▓▓ РЕЗУЛЬТАТЫ ВЫЧИСЛЕНИЙ ▓▓▓▓▓░░░░░");
  assert.equal(rows[12], "   │2.00  │1.00  │0.00  │0.00  │3.00  ││1.00  │0.50  │0.00  │0.00  │1.50  │");
  assert.equal(rows[18], "   │0.00  │0.00  │1.00  │5.00  │6.00  ││0.00  │0.00  │0.00  │4.72  │4.72  │");
  assert.equal(rows[21].trim(), "1 = 0.00000000  2 = 0.00000000  3 = 0.00000000  4 = 0.00000000");
  await closeCleanly(page);
});

test("Newton's table, and its graphics screen with the two step lines on 640 × 480 pixels", async () => {
  const page = await openProgram();
  await click(page, 40, 12);
  await page.clock.runFor(clickTones);
  await waitForRow(page, 6, "░░░▒▒              МЕТОД НЬЮТОНА              ▒▒░░░");
  const rows = await screenRows(page);
  assert.match(rows[13], /│ ЧИСЛО ПРИБЛИЖЕНИЙ │ {4}3 +│/);
  assert.match(rows[15], /│ КОРЕНЬ УРАВНЕНИЯ {2}│ {4}0\.2210506395 +│/);
  assert.match(rows[17], /│ НЕВЯЗКА {11}│ {4}-0\.0000000000 +│/);

  await click(page, 40, 20);  // the initial approximation's button
  await page.clock.runFor(clickTones);
  await page.waitForFunction(() => document.getElementById("screen").height === 480);
  await page.waitForFunction(() => webPage.screenRows()[0] === "Графический экран");
  assert.equal(await pixelAt(page, 20, 100), lightGrey);  // the axes
  assert.equal(await pixelAt(page, 450, 320), lightGrey);
  // Pixel column 20 + i stands for x = i / 30; the step lines' levels there.
  for (const [i, magentaHeight, yellowHeight] of [[10, 290, 270], [30, 260, 320], [60, 230, 370], [120, 200, 270]]) {
    assert.equal(await pixelAt(page, 20 + i, magentaHeight), lightMagenta, `2√x at i = ${i}`);
    assert.equal(await pixelAt(page, 20 + i, yellowHeight), yellow, `cos(πx/2) at i = ${i}`);
  }
  assert.ok((await page.evaluate(() => {
    const { data } = document.getElementById("screen").getContext("2d").getImageData(80, 400, 440, 28);
    return data.filter((value, at) => at % 4 === 1 && value === 0xaa).length;  // the explanation in green
  })) > 0);

  const box = await page.locator("#screen").boundingBox();
  await page.mouse.click(box.x + 600, box.y + 100);
  await waitForRow(page, 12, firstItem);
  assert.equal(await page.evaluate(() => document.getElementById("screen").height), 400);
  await closeCleanly(page);
});

test("a single and a double click on the initial approximation's button: the graphics screen stays until the next click", async () => {
  for (const clicks of [1, 2]) {
    const page = await openProgram();
    await click(page, 40, 12);
    await page.clock.runFor(clickTones);
    await waitForRow(page, 6, "░░░▒▒              МЕТОД НЬЮТОНА              ▒▒░░░");
    for (let i = 0; i < clicks; ++i) await click(page, 40, 20);  // a second one comes during the tones
    await page.clock.runFor(clickTones);
    await page.waitForFunction(() => document.getElementById("screen").height === 480);
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => document.getElementById("screen").height), 480, `${clicks} clicks`);
    assert.equal(await pixelAt(page, 20, 100), lightGrey);

    const box = await page.locator("#screen").boundingBox();
    await page.mouse.click(box.x + 600, box.y + 100);
    await waitForRow(page, 12, firstItem);
    await closeCleanly(page);
  }
});

test("a click during the tones where the next screen's button will be is no click there", async () => {
  const page = await openProgram();
  await click(page, 40, 13);
  await click(page, 40, 22);
  await page.clock.runFor(clickTones);
  await waitForRow(page, 6, "░░░▒▒ ОБЫКНОВЕННЫЕ ДИФФЕРЕНЦИАЛЬНЫЕ УРАВНЕНИЯ ▒▒░░░");
  await waitForColour(page, menuLine(22), yellow);  // hovered, not clicked
  await page.clock.runFor(clickTones);
  await page.waitForTimeout(300);
  assert.deepEqual(await page.evaluate(() => window.tonesPlayed), [100, 300, 350]);
  assert.equal((await screenRows(page))[6].trim(), "░░░▒▒ ОБЫКНОВЕННЫЕ ДИФФЕРЕНЦИАЛЬНЫЕ УРАВНЕНИЯ ▒▒░░░");
  await closeCleanly(page);
});

// A running audio context keeps the browser's audio thread busy even when it plays nothing.
test("after a click's tones the sound is off: the audio context is suspended", async () => {
  const page = await openProgram();
  await click(page, 40, 13);
  await page.clock.runFor(clickTones);
  await waitForRow(page, 6, "░░░▒▒ ОБЫКНОВЕННЫЕ ДИФФЕРЕНЦИАЛЬНЫЕ УРАВНЕНИЯ ▒▒░░░");
  await page.waitForFunction(() => window.toneContext?.state === "suspended");
  await moveTo(page, 5, 5);  // a click that plays nothing leaves it so
  await page.mouse.down();
  await page.mouse.up();
  await page.waitForTimeout(200);
  assert.equal(await page.evaluate(() => window.toneContext.state), "suspended");
  await closeCleanly(page);
});

test("the exit item ends the program: a green 0 on an empty screen, and the page says how to start again", async () => {
  const page = await openProgram();
  await click(page, 40, 17);
  await page.clock.runFor(clickTones);
  await page.locator("#end-notice").waitFor();
  const rows = await screenRows(page);
  assert.equal(rows[1], "0");
  assert.ok(rows.slice(2).every((row) => row === ""));
  assert.ok((await coloursIn(page, cell(0, 0)))[green] > 0);
  assert.deepEqual(await coloursIn(page, [[1, 79], [0, 24]]), { "000000": 79 * 25 * 8 * 16 });
  assert.match(await page.locator("#end-notice").textContent(), /обновите страницу/);
  assert.equal(await page.locator("#end-notice").getAttribute("data-exit-code"), "0");
  // The notice takes the hint's room: the screen and the notice both stay in view.
  const screen = await page.locator("#screen").boundingBox();
  const notice = await page.locator("#end-notice").boundingBox();
  assert.ok(screen.y >= 0, `the screen's top at ${screen.y}`);
  assert.ok(notice.y + notice.height <= page.viewportSize().height, `the notice's bottom at ${notice.y + notice.height}`);
  await closeCleanly(page);
});

test("keys alone reach every screen and end the program, and the hint under the canvas follows", async () => {
  const page = await openProgram();
  assert.deepEqual(await hint(page), [titleHint, "Mouse, or ↑↓ and Enter: choose an item"]);
  // The pointer starts on item 2, Newton's method; Down leads on to its other button.
  await page.keyboard.press("Enter");
  await page.clock.runFor(clickTones);
  await waitForRow(page, 6, "░░░▒▒              МЕТОД НЬЮТОНА              ▒▒░░░");
  assert.deepEqual(await hint(page), ["Esc — вернуться в меню, V (М) — ваш вариант, S (Ы) — шаги решения",
                                     "Esc: back to the menu, V: your variant, S: the steps"]);
  await page.keyboard.press("ArrowDown");
  await waitForColour(page, menuLine(20), yellow);
  await page.keyboard.press("Enter");
  await page.clock.runFor(clickTones);
  await page.waitForFunction(() => document.getElementById("screen").height === 480);
  await waitForHint(page, "Щелчок или Esc — продолжить");
  // The screen readers' copy: the hint with the graphics screen.
  assert.equal(await page.locator("#spoken-hint").textContent(), "Щелчок или Esc — продолжить");
  await page.keyboard.press("Escape");
  await waitForRow(page, 12, firstItem);

  // Shift+Tab goes up from row 21 to the exit item and on to item 3, the Runge–Kutta method.
  await page.keyboard.press("Shift+Tab");
  await waitForColour(page, menuLine(17), yellow);
  await page.keyboard.press("Shift+Tab");
  await waitForColour(page, menuLine(13), yellow);
  await page.keyboard.press("Enter");
  await page.clock.runFor(clickTones);
  await waitForRow(page, 8, "Вычисление корней дифф. уравнения методом Рунге - Кутта");
  await page.keyboard.press("Escape");  // a click on the return button
  await page.clock.runFor(clickTones);
  await waitForRow(page, 12, firstItem);

  // Tab goes round from the return button's row to item 1; Esc leaves the number entry.
  await page.keyboard.press("Tab");
  await waitForColour(page, menuLine(11), yellow);
  await page.keyboard.press("Enter");
  await page.clock.runFor(clickTones);
  await waitForRow(page, 9, "░░░░░▓▓▓▓▓ ВВЕДИТЕ ДАННЫЕ ▓▓▓▓▓░░░░░");
  assert.equal((await hint(page))[0], "Введите 20 чисел через пробел, Enter — ввод, Backspace — стереть, Esc — в меню");
  await page.keyboard.type("2 1 0");
  await page.keyboard.press("Escape");
  await page.clock.runFor(clickTones);
  await waitForRow(page, 12, firstItem);
  await waitForHint(page, titleHint);

  // The pointer stays on item 1: the entry again, its numbers, Tab to the return button.
  await page.keyboard.press("Enter");
  await page.clock.runFor(clickTones);
  await waitForRow(page, 9, "░░░░░▓▓▓▓▓ ВВЕДИТЕ ДАННЫЕ ▓▓▓▓▓░░░░░");
  await page.keyboard.type("2 1 0 0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5 6");
  await page.keyboard.press("Enter");
  await waitForRow(page, 20, "X1 = 1.000     X2 = 1.000     X3 = 1.000     X4 = 1.000");
  await waitForHint(page, "Esc — вернуться в меню, P (З) — с выбором главного элемента, S (Ы) — шаги решения");
  await page.keyboard.press("Tab");
  await waitForColour(page, menuLine(22), yellow);
  await page.keyboard.press("Enter");
  await page.clock.runFor(clickTones);
  await waitForRow(page, 12, firstItem);

  // Esc does nothing on the title screen; Up leads from the return button's row to the exit item.
  await page.keyboard.press("Escape");
  await page.keyboard.press("ArrowUp");
  await waitForColour(page, menuLine(17), yellow);
  await page.keyboard.press("Enter");
  await page.clock.runFor(clickTones);
  await page.locator("#end-notice").waitFor();
  assert.equal((await screenRows(page))[1], "0");
  assert.deepEqual(await hint(page), ["", ""]);
  assert.deepEqual(await page.evaluate(() => window.tonesPlayed), [
    100, 300, 350, 350, 300, 50,  // Newton, the initial approximation
    100, 300, 350, 350, 300, 50,  // Runge–Kutta, Esc
    100, 300, 350, 350, 300, 50,  // Gauss, Esc in the entry
    100, 300, 350, 350, 300, 50,  // Gauss, the return button
    350, 300, 50,                 // the exit item
  ]);
  await closeCleanly(page);
});

test("on a phone the screen is shrunk to fit, upright and on its side, and taps choose where they land", async () => {
  for (const device of [phoneUpright, phoneOnItsSide]) {
    const page = await openProgram(device);
    const box = await page.locator("#screen").boundingBox();
    assert.ok(box.width < 640, "a phone's screen is smaller than the PC's picture");
    assert.ok(Math.abs(box.width / box.height - 640 / 400) < 0.01, `${box.width} × ${box.height}: the PC's shape`);
    assert.equal(await page.locator("#screen").evaluate((canvas) => getComputedStyle(canvas).imageRendering),
                 "pixelated");
    assert.equal(await typingFocused(page), false, "no keyboard on the title screen");

    await tap(page, 40, 13);  // the Runge–Kutta item
    await page.clock.runFor(clickTones);
    await waitForRow(page, 8, "Вычисление корней дифф. уравнения методом Рунге - Кутта");
    assert.equal(await typingFocused(page), false);
    await tap(page, 40, 22);  // the return button
    await page.clock.runFor(clickTones);
    await waitForRow(page, 9, programTitle);
    assert.deepEqual(await page.evaluate(() => window.tonesPlayed), [100, 300, 350, 350, 300, 50]);
    await closeCleanly(page);
  }
});

// What an on-screen keyboard does to the text field: it inserts text, or deletes the character before
// the caret; neither comes as a key.
async function typeOnScreen(page, text) {
  await page.keyboard.insertText(text);
}
async function deleteOnScreen(page) {
  await page.locator("#typing").evaluate((field) => {
    field.value = field.value.slice(0, -1);
    field.dispatchEvent(new InputEvent("input", { inputType: "deleteContentBackward" }));
  });
}

test("on a phone the Gauss entry brings up the keyboard, takes the numbers typed there, and lets it go", async () => {
  const page = await openProgram(phoneUpright);
  await tap(page, 40, 11);
  await page.clock.runFor(clickTones);
  await waitForRow(page, 9, "░░░░░▓▓▓▓▓ ВВЕДИТЕ ДАННЫЕ ▓▓▓▓▓░░░░░");
  await page.waitForFunction(() => document.activeElement?.id === "typing");
  assert.equal(await page.locator("#typing").getAttribute("inputmode"), "decimal");

  // A decimal keypad may lack the blank, the minus and Enter: the page's keys beside it have them.
  assert.equal(await page.locator("#entry-keys").isVisible(), true);
  await typeOnScreen(page, "2 1 0 0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5");
  await page.locator("#entry-keys [data-key=' ']").tap();
  assert.equal(await typingFocused(page), true, "a key beside the keypad leaves the keyboard up");
  await typeOnScreen(page, "7");
  await deleteOnScreen(page);
  await typeOnScreen(page, "6");
  // A tap on the screen in the middle of the entry leaves the keyboard up.
  await tap(page, 5, 5);
  assert.equal(await typingFocused(page), true);
  await waitForRow(page, 11, "│2 1 0 0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5 6");
  await page.locator("#entry-keys [data-key=Enter]").tap();
  await waitForRow(page, 20, "X1 = 1.000     X2 = 1.000     X3 = 1.000     X4 = 1.000");
  assert.equal((await screenRows(page))[21].trim(), "1 = 0.00000000  2 = 0.00000000  3 = 0.00000000  4 = 0.00000000");
  await page.waitForFunction(() => document.activeElement?.id !== "typing");
  assert.equal(await page.locator("#entry-keys").isVisible(), false, "the keys go with the entry");
  await closeCleanly(page);
});

test("a result screen's steps open from a button under the canvas, on a phone too, and read as words", async () => {
  for (const device of [undefined, phoneUpright]) {
    const page = await openProgram(device);
    assert.equal(await page.locator("#screen-keys button").count(), 0, "no steps on the title screen");
    await openMethod(page, 13, { touch: device !== undefined });  // Runge–Kutta
    await waitForRow(page, 21, "1.28402541         1.28402542      1.0     0.0000000080");
    const button = page.locator('#screen-keys button[data-key="S"]');
    assert.equal(await button.textContent(), "S — шаги решения (the steps)");
    await (device ? button.tap() : button.click());
    await waitForRow(page, 5, "Уравнение и формулы  (1/3)");
    assert.equal(await page.locator("#screen-keys button").count(), 0, "the steps view has no screen keys");
    // Screen readers hear the page's words and numbers, not its box lines.
    await page.keyboard.press("PageDown");
    await waitForSpoken(page, /^Наклоны на каждом шаге\.\n/);
    const words = await spoken(page);
    assert.match(words, /i 1, x 0\.0, y 1\.00000000, k1 0\.00000000, k2 0\.02500000, /);
    assert.doesNotMatch(words, /[│─┌░▒]/);
    await page.keyboard.press("Escape");
    await waitForRow(page, 21, "1.28402541         1.28402542      1.0     0.0000000080");
    assert.equal(await button.count(), 1, "back on the result screen");
    assert.doesNotMatch(await spoken(page), /^Наклоны/);
    await closeCleanly(page);
  }
});

test("a variant in the page's address opens the program at its method; one that cannot be read, at the title", async () => {
  const newtonTitle = "░░░▒▒              МЕТОД НЬЮТОНА              ▒▒░░░";
  for (const [query, row, text] of [
    ["?newton=x%5E2+-2&x0=1", 6, newtonTitle],  // the + a plus, not a blank
    ["?runge-kutta=x*y/2&h=0.1&to=1", 6, "░░░▒▒ ОБЫКНОВЕННЫЕ ДИФФЕРЕНЦИАЛЬНЫЕ УРАВНЕНИЯ ▒▒░░░"],
  ]) {
    const page = await site.browser.newPage();
    page.setDefaultTimeout(30000);
    recordErrors(page);
    await page.goto(site.address + query);
    await waitForRow(page, row, text);
    assert.doesNotMatch(await page.locator("#hint").innerText(), /не прочитан/);
    await closeCleanly(page);
  }
});

test("a variant in the page's address that cannot be read: the page says why under the title screen until a key", async () => {
  for (const [query, why] of [
    ["?newton=x%5E3-(2&x0=2", "адрес: newton: нет закрывающей скобки: позиция 7"],
    ["?newton=x%5E2-2&x0=one", "адрес: x0: не число: one"],
  ]) {
    const page = await site.browser.newPage();
    page.setDefaultTimeout(30000);
    recordErrors(page);
    await page.goto(site.address + query);
    await waitForRow(page, 9, programTitle);
    const hint = page.locator("#hint");
    assert.equal(await page.locator("#hint-text").innerText(), `Вариант не прочитан — ${why}`);
    assert.equal(await page.locator("#hint-english").innerText(), "The variant in the page's address cannot be read.");
    assert.equal(await hint.evaluate((element) => getComputedStyle(element).color), "rgb(255, 85, 85)");
    // Screen readers are told it with the title screen.
    await page.waitForFunction((why) => document.getElementById("spoken-hint").textContent.includes(why), why);
    await page.keyboard.press("ArrowDown");  // the student goes on: the title screen's own hint again
    await page.waitForFunction(() => !document.getElementById("hint-text").textContent.includes("не прочитан"));
    assert.notEqual(await hint.evaluate((element) => getComputedStyle(element).color), "rgb(255, 85, 85)");
    await closeCleanly(page);
  }
});

test("the screen of one's own variant offers the link that opens it, and the link opens the variant", async () => {
  const page = await openProgram();
  await page.keyboard.press("Enter");  // Newton's method
  await page.clock.runFor(clickTones);
  await waitForRow(page, 11, "░░░▒▒▒▒▒▒▒▒▒▒▒       РЕШЕНИЕ       ▒▒▒▒▒▒▒▒▒▒▒▒▒░░░");
  const link = page.locator("#variant-link");
  assert.equal(await link.isHidden(), true);
  await page.locator("#screen-keys button[data-key='V']").click();
  await waitForRow(page, 9, "░░░░░▓▓▓▓▓ ВАШ ВАРИАНТ ▓▓▓▓▓░░░░░");
  await page.keyboard.type("x^2-2");
  await page.keyboard.press("Enter");
  await page.keyboard.type("1");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.getElementById("variant-link").getAttribute("href")?.includes("x0=1"));
  const href = await link.getAttribute("href");
  assert.ok(href.startsWith(new URL(site.address).pathname + "?newton=x%5E2-2"), href);
  await page.keyboard.press("Escape");  // nothing changes, and the link goes with the screen
  await page.clock.runFor(clickTones);
  await waitForRow(page, 9, "УРАВНЕНИЕ  2√x - cos((П∙x)/2)  E = 0.0001");
  assert.equal(await link.isHidden(), true);
  await closeCleanly(page);

  const opened = await site.browser.newPage();
  opened.setDefaultTimeout(30000);
  recordErrors(opened);
  await opened.goto(new URL(href, site.address).href);
  await waitForRow(opened, 8, "УРАВНЕНИЕ    x^2-2 = 0");
  await closeCleanly(opened);
});

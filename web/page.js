// The page's side of the PC in a web page. The program (src/platform/web/web_front_end.cpp) calls
// webPage to draw on the canvas, to take the queued pointer and keyboard input, to play its tones and to
// keep the copy of the screen that screen readers read. The page fits the canvas into its room itself,
// and reports the pointer in the picture's pixels. While the program waits for typed numbers, the hidden
// text field has the focus, which brings up a phone's on-screen keyboard, and forwards what is typed.
"use strict";

// The compiled program's WebAssembly, with the page's build in the address, so that the service worker
// hands out one build's files together. It is compiled while it downloads, from this script on, rather
// than once the program starts; a server that does not send it as application/wasm gets it compiled
// once it is there.
const programCode = (() => {
  const address = "numerical-methods.wasm?build=@SITE_VERSION@";
  return WebAssembly.compileStreaming(fetch(address))
    .catch(() => fetch(address).then((response) => response.arrayBuffer()).then(WebAssembly.compile));
})();

const webPage = (() => {
  const page = document.getElementById("page");
  const canvas = document.getElementById("screen");
  const drawing = canvas.getContext("2d", { alpha: false });  // opaque, as the PC's screen is
  const hint = document.getElementById("hint");
  const hintText = document.getElementById("hint-text");
  const hintEnglish = document.getElementById("hint-english");
  const endNotice = document.getElementById("end-notice");
  const backKey = document.getElementById("back-key");
  const entryKeys = document.getElementById("entry-keys");
  const screenKeys = document.getElementById("screen-keys");
  const variantLink = document.getElementById("variant-link");
  const spokenScreen = document.getElementById("spoken-screen");
  const spokenChoice = document.getElementById("spoken-choice");
  const spokenHint = document.getElementById("spoken-hint");
  const typing = document.getElementById("typing");
  // What the text field keeps between inputs: a character for an on-screen keyboard's Backspace to
  // delete, for with nothing to delete it would report nothing.
  const typingKept = " ";
  const toneVolume = 0.08;
  const keyNames = new Set(["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Enter", "Backspace", "Tab", "Escape",
                            "PageUp", "PageDown", "Home", "End"]);
  const programName = "ЧИСЛЕННЫЕ МЕТОДЫ";
  // The picture sizes of the text and the graphics screen: the layout suits both.
  const pictureSizes = [[640, 400], [640, 480]];

  const queued = [];
  let wakeProgram = null;  // resolves the program's wait for input
  // Browsers allow sound only once the user has clicked or typed. The context runs only while a tone
  // sounds: a running one keeps the audio thread busy, even when silent.
  let audio = null;
  let ended = false;
  let textWanted = false;
  let escapeOffered = false;
  // A touch screen until a mouse is used, and again after a tap: the hints and keys follow.
  let touchInUse = matchMedia("(pointer: coarse)").matches;
  let programHint = ["", ""];
  // Why the variant in the page's address could not be read: in the hint's room in place of the hint
  // until the student first presses a key or a button.
  let addressRefusal = "";
  let shownRows = [];  // the screen's text rows as the canvas shows them

  function queue(event) {
    if (ended) return;
    if (addressRefusal && event.type !== "move") {
      addressRefusal = "";
      showWords();
    }
    queued.push({ x: 0, y: 0, button: 0, key: "", codePoint: 0, touch: false, ...event });
    if (wakeProgram) {
      wakeProgram();
      wakeProgram = null;
    }
  }

  // ---- The canvas in the page ----

  // The picture's size in CSS pixels in a room: each picture pixel a whole number of the screen's own
  // pixels, as many as fit. On a dense screen (two device pixels to a CSS pixel or more: phones,
  // tablets), where a device pixel more or less is not seen, that holds only while it keeps the PC's
  // own size; in a smaller room the picture takes the largest size that fits, to the device pixel.
  function pictureSize(room, [width, height]) {
    const ratio = devicePixelRatio;
    const fit = Math.max(0, Math.min(room.width / width, room.height / height)) * ratio;
    const whole = Math.floor(fit);
    if (whole >= 1 && (ratio < 2 || whole >= ratio)) return [width * whole / ratio, height * whole / ratio];
    const deviceWidth = Math.floor(width * fit);
    return [deviceWidth / ratio, Math.floor(deviceWidth * height / width) / ratio];
  }

  // The panel with the hint and the keys goes under the screen, or beside it where both screens come
  // out larger so; its room is fixed either way, so that nothing moves when a hint or a key comes.
  function fit() {
    const { clientWidth: width, clientHeight: height } = document.documentElement;
    const style = getComputedStyle(document.documentElement);
    const below = { beside: false, width, height: height - parseFloat(style.getPropertyValue("--panel-below")) };
    const beside = { beside: true, width: width - parseFloat(style.getPropertyValue("--panel-beside")), height };
    const score = (room) => pictureSizes.reduce((sum, size) => sum + pictureSize(room, size)[0], 0);
    const room = score(beside) > score(below) ? beside : below;
    page.classList.toggle("beside", room.beside);
    const [cssWidth, cssHeight] = pictureSize(room, [canvas.width, canvas.height]);
    canvas.style.width = `${cssWidth}px`;
    canvas.style.height = `${cssHeight}px`;
    fitLines();
  }

  // Each line of the hint and of the end notice on one line under the screen, its letters smaller
  // where it is long. All are measured at once, for each measure makes the browser lay out the page;
  // an empty line is not measured.
  function fitLines() {
    const lines = [hintText, hintEnglish, ...endNotice.children].filter((line) => line.textContent && line.checkVisibility());
    for (const line of lines) line.style.fontSize = "";
    if (page.classList.contains("beside")) return;
    const widths = lines.map((line) => [line.scrollWidth, line.clientWidth]);
    lines.forEach((line, at) => {
      const [needed, room] = widths[at];
      if (needed > room) line.style.fontSize = `${Math.max(9, Math.floor(16 * room / needed))}px`;
    });
  }

  addEventListener("resize", fit);

  // The canvas shows the title screen as the program first draws it from the first frame on, a picture
  // made when the site was built, and the program, which takes a while to load and start, begins once a
  // frame has shown it: its own first picture then changes no pixel. Not where the address holds a
  // variant, which opens at its method, nor for a page opened as a file, which has no program to start.
  // Settles when the program may start.
  const titleShown = new Promise((resolve) => {
    const picture = document.getElementById("title-picture");
    if (location.search.length > 1 || location.protocol === "file:") {
      resolve();
      return;
    }
    const show = () => {
      if (picture.naturalWidth === 0) {  // not loaded: the canvas stays black until the program draws
        resolve();
        return;
      }
      drawing.drawImage(picture, 0, 0);
      // A frame callback runs before the frame is drawn; a task it posts, after.
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve();
        channel.port2.postMessage(null);
      });
    };
    if (picture.complete) {
      show();
    } else {
      picture.addEventListener("load", show, { once: true });
      picture.addEventListener("error", show, { once: true });
    }
  });

  // ---- What is said: the hint, the keys, the screen readers' copy ----

  // The program's hints speak of the mouse and the keyboard; on a touch screen, of taps and the page's keys.
  const touchWording = [
    [/^Мышь или ↑↓ и Enter — /, "Касание — "], [/^Mouse, or ↑↓ and Enter: /, "Tap: "],
    [/^Щелчок или Esc — /, "Касание или «Назад» — "], [/^Click or Esc: /, "Tap or Back: "],
    [/^Esc — /, "«Назад» — "], [/^Esc: back to /, "Back: to "], [/^Esc: /, "Back: "],
    [/Backspace/g, "⌫"], [/Щелчок/g, "Касание"], [/щелчок/g, "касание"], [/Click/g, "Tap"], [/click/g, "tap"],
  ];
  const wordedForTouch = (text) => touchWording.reduce((worded, [pattern, words]) => worded.replace(pattern, words), text);

  function showWords() {
    const [text, english] = addressRefusal
      ? [`Вариант не прочитан — ${addressRefusal}`, "The variant in the page's address cannot be read."]
      : touchInUse ? programHint.map(wordedForTouch) : programHint;
    hint.classList.toggle("refusal", addressRefusal !== "");
    const changed = hintText.textContent !== text || hintEnglish.textContent !== english;
    hintText.textContent = text;
    hintEnglish.textContent = english;
    spokenHint.textContent = ended ? endNotice.firstElementChild.textContent : text;
    entryKeys.hidden = !(touchInUse && textWanted && !ended);
    backKey.hidden = !(touchInUse && escapeOffered && !textWanted && !ended);
    if (changed) fitLines();
  }

  function useTouch(touch) {
    if (touch === touchInUse) return;
    touchInUse = touch;
    showWords();
  }

  // A row as it reads: its words and numbers, with the box lines and shades that frame them left out.
  function readable(row) {
    return row.replace(/[\u2500-\u25a0]/g, "  ").split(/\s{2,}/).map((part) => part.trim()).filter(Boolean).join(", ");
  }

  // One element a line, so that a screen reader announces only the lines that changed.
  function showLines(container, lines) {
    while (container.children.length < lines.length) container.append(document.createElement("p"));
    while (container.children.length > lines.length) container.lastElementChild.remove();
    lines.forEach((line, at) => {
      const element = container.children[at];
      if (element.textContent !== line) element.textContent = line;
    });
  }

  // ---- Input ----

  // Where the pointer is, in picture pixels from the canvas's top left corner.
  function pointerEvent(type, domEvent) {
    const box = canvas.getBoundingClientRect();
    return {
      type,
      x: Math.floor((domEvent.clientX - box.left) * canvas.width / box.width),
      y: Math.floor((domEvent.clientY - box.top) * canvas.height / box.height),
      button: domEvent.button,
      touch: domEvent.pointerType === "touch",
    };
  }

  function startAudio() {
    if (audio) return;
    const context = new AudioContext();
    const gain = context.createGain();
    gain.gain.value = toneVolume;
    gain.connect(context.destination);
    context.suspend();
    audio = { context, gain, oscillator: null };
  }

  canvas.addEventListener("pointerdown", (domEvent) => {
    useTouch(domEvent.pointerType === "touch");
    if (domEvent.button !== 0 && domEvent.button !== 2) return;
    startAudio();
    canvas.setPointerCapture(domEvent.pointerId);
    queue(pointerEvent("press", domEvent));
  });
  canvas.addEventListener("pointerup", (domEvent) => {
    if (domEvent.button === 0 || domEvent.button === 2) queue(pointerEvent("release", domEvent));
  });
  canvas.addEventListener("pointermove", (domEvent) => {
    if (domEvent.pointerType === "mouse") useTouch(false);
    queue(pointerEvent("move", domEvent));
  });
  canvas.addEventListener("contextmenu", (domEvent) => domEvent.preventDefault());
  // A click or tap on the screen leaves the focus with the text field, and brings the on-screen keyboard
  // back where the user closed it, or where the browser opens it only for a tap.
  canvas.addEventListener("mousedown", (domEvent) => domEvent.preventDefault());
  canvas.addEventListener("click", () => {
    if (!textWanted) return;
    typing.blur();
    focusTyping();
  });

  function focusTyping() {
    typing.value = typingKept;
    typing.focus({ preventScroll: true });
  }

  // An on-screen keyboard's characters come as changes of the field's text, not as keys: what was added
  // is typed, a shorter text is a Backspace. (Keys that come as keys are taken below and never reach it.)
  typing.addEventListener("input", () => {
    startAudio();
    const text = typing.value;
    if (text.length < typingKept.length) queue({ type: "key", key: "Backspace" });
    for (const character of text.slice(typingKept.length)) {
      queue({ type: "key", key: "Character", codePoint: character.codePointAt(0) });
    }
    typing.value = typingKept;
  });

  // The page's keys type the key they name. Pressing one leaves the focus, and so the on-screen
  // keyboard, where it was.
  function takeKeyPresses(button) {
    button.addEventListener("pointerdown", (domEvent) => domEvent.preventDefault());
    button.addEventListener("click", () => {
      startAudio();
      const key = button.dataset.key;
      queue(key.length > 1 ? { type: "key", key } : { type: "key", key: "Character", codePoint: key.codePointAt(0) });
    });
  }
  document.querySelectorAll("#keys button").forEach(takeKeyPresses);

  addEventListener("keydown", (domEvent) => {
    if (domEvent.ctrlKey || domEvent.altKey || domEvent.metaKey) return;  // the browser's own shortcuts
    if (domEvent.target instanceof HTMLButtonElement && (domEvent.key === "Enter" || domEvent.key === " ")) return;
    const character = [...domEvent.key].length === 1;
    if (!character && !keyNames.has(domEvent.key)) return;
    domEvent.preventDefault();
    startAudio();
    const name = domEvent.key === "Tab" && domEvent.shiftKey ? "BackTab" : domEvent.key;
    queue(character ? { type: "key", key: "Character", codePoint: domEvent.key.codePointAt(0) }
                    : { type: "key", key: name });
  });

  // After the first visit the page works offline: its service worker keeps the page's files. It is
  // registered once the first screen is drawn, so that its download of every file does not hold up the start.
  let offlineKept = false;
  function keepOffline() {
    if (offlineKept || !("serviceWorker" in navigator)) return;
    offlineKept = true;
    navigator.serviceWorker.register("service-worker.js");
  }

  fit();
  showWords();
  canvas.focus({ preventScroll: true });

  return {
    titleShown,

    showPixels(rgba, width, height) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        fit();
      }
      drawing.putImageData(new ImageData(rgba, width, height), 0, 0);
      keepOffline();
    },

    // The screen's text rows as the canvas shows them, and the chosen line's row ("" for none); what screen
    // readers read is the rows made readable, or the screen's own reading where it gives one, a sentence a line.
    showText(text, chosen, reading) {
      shownRows = text.split("\n");
      showLines(spokenScreen, reading ? reading.split("\n").filter(Boolean) : shownRows.map(readable).filter(Boolean));
      spokenChoice.textContent = chosen ? `Выбрано: ${readable(chosen)}` : "";
    },

    screenRows() {
      return shownRows;
    },

    // What the screen wants: under the canvas, in Russian with the English under it.
    showHint(text, english) {
      programHint = [text, english];
      showWords();
    },

    showScreenName(name) {
      document.title = name ? `${programName} — ${name}` : programName;
    },

    // The variant of the page's address cannot be read, for this reason ("адрес: newton: нет закрывающей
    // скобки: позиция 7").
    showAddressRefusal(why) {
      addressRefusal = why;
      showWords();
    },

    // Whether Esc does something on this screen: a touch screen then has a back key.
    offerEscape(offered) {
      escapeOffered = offered;
      showWords();
    },

    // The link that opens the variant on the screen again: this page's address with the query.
    showLink(query) {
      variantLink.hidden = !query;
      if (query) variantLink.href = `${location.pathname}?${query}`;
      else variantLink.removeAttribute("href");
    },

    // A button for each letter key that opens a screen from the screen shown.
    showScreenKeys(letters, labels) {
      screenKeys.replaceChildren(...[...letters].map((letter, index) => {
        const button = document.createElement("button");
        button.type = "button";
        button.dataset.key = letter;
        button.textContent = `${letter} — ${labels[index]}`;
        takeKeyPresses(button);
        return button;
      }));
    },

    onTouchScreen() {
      return touchInUse;
    },

    takeEvent() {
      return queued.shift() ?? null;
    },

    eventQueued() {
      if (queued.length > 0) return Promise.resolve();
      return new Promise((resolve) => { wakeProgram = resolve; });
    },

    // A new tone during a tone changes the pitch of the one oscillator, without a gap.
    startTone(frequency) {
      if (!audio) return;
      if (!audio.oscillator) {
        audio.oscillator = audio.context.createOscillator();
        audio.oscillator.type = "square";
        audio.oscillator.connect(audio.gain);
        audio.oscillator.start();
        audio.context.resume();
      }
      audio.oscillator.frequency.setValueAtTime(frequency, audio.context.currentTime);
    },

    silence() {
      if (!audio?.oscillator) return;
      audio.oscillator.stop();
      audio.oscillator.disconnect();
      audio.oscillator = null;
      audio.context.suspend();
    },

    // The program waits for typed text, or no longer. The text field is there only meanwhile.
    wantText(wanted) {
      textWanted = wanted;
      showWords();
      if (wanted) {
        typing.hidden = false;
        focusTyping();
      } else {
        typing.blur();
        typing.hidden = true;
        canvas.focus({ preventScroll: true });
      }
    },

    // The program has ended: the page keeps its last screen and says how to start again, in the hint's room.
    showEnd(exitCode) {
      ended = true;
      textWanted = false;
      typing.blur();
      typing.hidden = true;
      queued.length = 0;
      page.classList.add("ended");
      endNotice.dataset.exitCode = exitCode;
      hint.hidden = true;
      endNotice.hidden = false;
      spokenChoice.textContent = "";
      screenKeys.replaceChildren();
      showWords();
      fit();
    },
  };
})();

// The program (startProgram, from its script before this one), once the page shows its title screen.
webPage.titleShown.then(() => {
  startProgram({
    instantiateWasm(imports, receiveInstance) {
      programCode.then((code) => WebAssembly.instantiate(code, imports)).then((instance) => receiveInstance(instance));
      return {};
    },
  });
});

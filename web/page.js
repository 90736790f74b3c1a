// The page's side of the PC in a web page. The program (src/platform/web_front_end.cpp) calls webPage
// to draw on the canvas, to take the queued pointer and keyboard input, to play its tones and to keep
// the text copy of the screen that screen readers read. While the program waits for typed numbers, the
// hidden text field has the focus, which brings up a phone's on-screen keyboard, and forwards what is typed.
"use strict";

// The compiled program fetches its WebAssembly with the page's build in the address, as the page names
// its scripts, so that the service worker hands out one build's files together.
var Module = {
  locateFile: (name, directory) => directory + name + new URL(document.currentScript.src).search,
};

const webPage = (() => {
  const canvas = document.getElementById("screen");
  const drawing = canvas.getContext("2d");
  const screenText = document.getElementById("screen-text");
  const endNotice = document.getElementById("end-notice");
  const typing = document.getElementById("typing");
  const entryKeys = document.getElementById("entry-keys");
  const screenKeys = document.getElementById("screen-keys");
  const touchScreen = matchMedia("(pointer: coarse)").matches;
  // What the text field keeps between inputs: a character for an on-screen keyboard's Backspace to
  // delete, for with nothing to delete it would report nothing.
  const typingKept = " ";
  const hint = document.getElementById("hint");
  const hintText = document.getElementById("hint-text");
  const hintEnglish = document.getElementById("hint-english");
  const toneVolume = 0.08;
  const keyNames = new Set(["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Enter", "Backspace", "Tab", "Escape",
                            "PageUp", "PageDown", "Home", "End"]);

  const queued = [];
  let wakeProgram = null;  // resolves the program's wait for input
  // Browsers allow sound only once the user has clicked or typed. The context runs only while a tone
  // sounds: a running one keeps the audio thread busy, even when silent.
  let audio = null;
  let ended = false;
  let shownRows = [];  // the screen's text rows as the canvas shows them
  let textWanted = false;

  function queue(event) {
    if (ended) return;
    queued.push({ x: 0, y: 0, button: 0, key: "", codePoint: 0, ...event });
    if (wakeProgram) {
      wakeProgram();
      wakeProgram = null;
    }
  }

  // Where the pointer is, in CSS pixels from the canvas's top left corner.
  function pointerEvent(type, domEvent) {
    const box = canvas.getBoundingClientRect();
    return {
      type,
      x: Math.floor(domEvent.clientX - box.left),
      y: Math.floor(domEvent.clientY - box.top),
      button: domEvent.button,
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
    if (domEvent.button !== 0 && domEvent.button !== 2) return;
    startAudio();
    canvas.setPointerCapture(domEvent.pointerId);
    queue(pointerEvent("press", domEvent));
  });
  canvas.addEventListener("pointerup", (domEvent) => {
    if (domEvent.button === 0 || domEvent.button === 2) queue(pointerEvent("release", domEvent));
  });
  canvas.addEventListener("pointermove", (domEvent) => queue(pointerEvent("move", domEvent)));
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

  // A decimal keypad may have no blank, minus or Enter: these keys beside it type them. Pressing one
  // leaves the focus, and so the keyboard, with the text field.
  for (const button of entryKeys.querySelectorAll("button")) {
    button.addEventListener("pointerdown", (domEvent) => domEvent.preventDefault());
    button.addEventListener("click", () => {
      startAudio();
      const key = button.dataset.key;
      queue(key === "Enter" ? { type: "key", key } : { type: "key", key: "Character", codePoint: key.codePointAt(0) });
    });
  }

  addEventListener("keydown", (domEvent) => {
    if (domEvent.ctrlKey || domEvent.altKey || domEvent.metaKey) return;  // the browser's own shortcuts
    const character = [...domEvent.key].length === 1;
    if (!character && !keyNames.has(domEvent.key)) return;
    domEvent.preventDefault();
    startAudio();
    const name = domEvent.key === "Tab" && domEvent.shiftKey ? "BackTab" : domEvent.key;
    queue(character ? { type: "key", key: "Character", codePoint: domEvent.key.codePointAt(0) }
                    : { type: "key", key: name });
  });
  addEventListener("resize", () => queue({ type: "resize" }));

  return {
    showPixels(rgba, width, height) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      drawing.putImageData(new ImageData(rgba, width, height), 0, 0);
    },

    // The room for the canvas, and the size the program's scaling gives it there. The room is the layout
    // viewport's, which on a phone a canvas wider than the screen does not widen.
    room() {
      const { clientWidth, clientHeight } = document.documentElement;
      const below = hint.offsetHeight + (endNotice.hidden ? 0 : endNotice.offsetHeight);
      return [clientWidth, clientHeight - below];
    },
    scaleTo(width, height) {
      canvas.style.width = `${width}px`;
      canvas.style.height = `${height}px`;
    },

    // One line of the screen a row, so that a screen reader announces only the rows that changed; or, where
    // the program gives one, what the screen says read aloud, a sentence a line.
    showText(text, reading) {
      shownRows = text.split("\n");
      const lines = (reading || text).split("\n");
      while (screenText.children.length < lines.length) screenText.append(document.createElement("div"));
      while (screenText.children.length > lines.length) screenText.lastElementChild.remove();
      lines.forEach((line, row) => {
        const element = screenText.children[row];
        if (element.textContent !== line) element.textContent = line;
      });
    },

    // The text rows of the screen that the canvas shows, one string a row.
    screenRows() {
      return shownRows;
    },

    // What the screen wants: under the canvas, in Russian with the English under it.
    showHint(text, english) {
      hintText.textContent = text;
      hintEnglish.textContent = english;
    },

    // A button for each letter key that opens a screen from the screen shown; a click types the letter.
    showScreenKeys(letters, labels) {
      screenKeys.replaceChildren(...[...letters].map((letter, index) => {
        const button = document.createElement("button");
        button.type = "button";
        button.dataset.key = letter;
        button.textContent = `${letter} — ${labels[index]}`;
        button.addEventListener("pointerdown", (domEvent) => domEvent.preventDefault());
        button.addEventListener("click", () => {
          startAudio();
          queue({ type: "key", key: "Character", codePoint: letter.codePointAt(0) });
        });
        return button;
      }));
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

    // The program waits for typed text, or no longer.
    wantText(wanted) {
      textWanted = wanted;
      entryKeys.hidden = !(wanted && touchScreen);
      if (wanted) {
        focusTyping();
      } else {
        typing.blur();
      }
    },

    // The program has ended: the page keeps its last screen and says how to start again.
    showEnd(exitCode) {
      ended = true;
      textWanted = false;
      entryKeys.hidden = true;
      screenKeys.replaceChildren();
      typing.blur();
      queued.length = 0;
      canvas.style.cursor = "default";
      endNotice.dataset.exitCode = exitCode;
      // The notice takes the hint's room, so that the screen, scaled for that room, keeps its place.
      hint.hidden = true;
      endNotice.hidden = false;
    },
  };
})();

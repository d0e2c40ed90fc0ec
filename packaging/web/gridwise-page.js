// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the program: it starts the program on the canvas, leaves
// the keyboard and the mouse to it, and says what the program tells a
// screen reader through the page's own accessibility (ARIA).
"use strict";

(function () {
  const canvas = document.getElementById("screen");
  const said = document.getElementById("said");

  // What the program tells the page before its window is first drawn is
  // done once it is (the window shows; its first frame comes at the next
  // frame or the one after), in the order told: the page's own work for a
  // reader (its accessibility tree, the live region) then follows that frame
  // rather than delaying it. Later news is done at once.
  let drawn = false;
  const untilDrawn = [];
  function onceDrawn(work) {
    if (drawn) {
      work();
      return;
    }
    untilDrawn.push(work);
    if (untilDrawn.length > 1) return;
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() => {
      drawn = true;
      for (const queued of untilDrawn.splice(0)) queued();
    })));
  }

  // The program's screen-reader support tells the page (vcl/browser.cpp):
  // focus(role, name) when something takes the keyboard, say(text) for what
  // a reader says at once (a message box), title(text) for the window's
  // title as it shows and at each new mode. Each is said once: a focus gets
  // a stand-in of its own, as the active descendant of the canvas, so a
  // reader announces it even when the name is the one said last.
  let standIns = 0;
  window.gridwisePage = {
    focus(role, name) {
      onceDrawn(() => {
        const standIn = document.createElement("div");
        standIn.id = "focus-" + ++standIns;
        standIn.className = "stand-in";
        standIn.setAttribute("role", role);
        standIn.setAttribute("aria-label", name);
        if (role === "textbox") standIn.setAttribute("aria-multiline", "false");
        const old = canvas.querySelector(".stand-in");
        canvas.appendChild(standIn);
        canvas.setAttribute("aria-activedescendant", standIn.id);
        if (old !== null) old.remove();
        if (role === "textbox") openTabletKeyboard(name);
      });
    },
    say(text) {
      onceDrawn(() => {
        said.textContent = text;
      });
    },
    // The language the window speaks, which a reader reads its texts in.
    language(name) {
      onceDrawn(() => {
        document.documentElement.lang = name;
      });
    },
    title(text) {
      onceDrawn(() => {
        document.title = text;
        said.textContent = text;
        keepForOffline();
      });
    },
    ended() {
      showEnded();
    },
  };

  // The program takes a key only after the browser has gone on with it (a
  // message box's loop pauses the program): the browser's own Tab would
  // move the focus off the canvas. The canvas keeps it.
  canvas.addEventListener("keydown", (event) => {
    if (event.key === "Tab") event.preventDefault();
  }, true);
  // The toolkit cancels a press's mouse events, and with them the browser's
  // own focusing: a click on the window gives the keyboard back to it.
  canvas.addEventListener("pointerdown", (event) => {
    tapped = event.pointerType === "touch" ? performance.now() : 0;
    if (document.activeElement !== tabletKeys) canvas.focus({ preventScroll: true });
  }, true);

  // A tablet's on-screen keyboard opens only for a text input. The toolkit
  // has one of its own on Android, iOS and Windows; elsewhere (a Chromebook
  // in tablet mode) a tap that gives a box the keyboard focuses this one,
  // inside the canvas, so the keys typed on it reach the program as the
  // canvas's own do.
  let tapped = 0;
  const tabletKeys = document.createElement("input");
  tabletKeys.className = "unseen tablet-keys";
  tabletKeys.setAttribute("inputmode", "numeric");
  tabletKeys.setAttribute("autocomplete", "off");
  tabletKeys.tabIndex = -1;
  canvas.appendChild(tabletKeys);
  function openTabletKeyboard(name) {
    if (tapped === 0 || performance.now() - tapped > 2000) return;
    if (document.activeElement !== canvas) return;  // the toolkit's own input has it
    tabletKeys.setAttribute("aria-label", name);
    tabletKeys.focus({ preventScroll: true });
  }

  // The service worker keeps the folder for starts without the network. Its
  // first install fetches every file again, the program among them: begun
  // with the page, that second download competes with the program's own
  // download and compilation for the network and the processor, and the
  // window comes later. It is registered once the window is drawn, when the
  // program's files are in the browser's cache.
  let keeping = false;
  function keepForOffline() {
    if (keeping || !("serviceWorker" in navigator)) return;
    keeping = true;
    navigator.serviceWorker.register("service-worker.js").catch(() => {});
  }

  const starting = document.getElementById("starting");
  const status = document.getElementById("status");
  // The window closed (or the program failed): the page offers a new start.
  function showEnded() {
    status.textContent = "";
    const again = document.createElement("a");
    again.href = location.pathname;
    again.textContent = "\u21bb";
    again.setAttribute("aria-label", document.title);
    status.appendChild(again);
    starting.style.display = "flex";
    canvas.style.display = "none";
    window.gridwiseEnded = true;
  }
  window.startGridwise = function (program) {
    const loader = QtLoader({
      canvasElements: [canvas],
      showLoader() {
        starting.style.display = "flex";
        canvas.style.display = "none";
      },
      showError(text) {
        status.textContent = text;
        starting.style.display = "flex";
        canvas.style.display = "none";
      },
      showExit() {
        showEnded();
        window.gridwiseExit = loader.crashed ? "crashed" : loader.exitCode;
      },
      showCanvas() {
        starting.style.display = "none";
        canvas.style.display = "block";
        canvas.focus({ preventScroll: true });
      },
    });
    loader.loadEmscriptenModule(program);
  };
})();

// After the first visit the page works offline: its service worker keeps the page's files.
"use strict";

if ("serviceWorker" in navigator) navigator.serviceWorker.register("service-worker.js");

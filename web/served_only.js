// Opened as a file the page cannot load its program (the browser fetches no WebAssembly from file://)
// and would stay black: it says instead that it needs a web server.
"use strict";

if (location.protocol === "file:") {
  const notice = document.createElement("p");
  notice.id = "file-notice";
  notice.append("Эту страницу нужно открыть через веб-сервер (http:// или https://), а не как файл.",
                document.createElement("br"),
                "This page must be opened through a web server (http:// or https://), not as a file.");
  document.body.prepend(notice);
}

"""A real HTTP server on loopback for one test, driven through files in the current folder.

It writes its port to "port" and each request to "request-1", "request-2" and so on: the method and
target, the content type, then the body. It answers with the file "answer". A target that holds
"/status-404" gets that status, and one that holds "/silent" gets no answer at all. It also serves as
a proxy that forwards nothing. It ends when the folder is removed.
"""

import itertools
import os
import re
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

LONGEST_LIFE_SECONDS = 900
numbers = itertools.count(1)


def publish(name, content):
    Path(name + ".draft").write_bytes(content)
    os.rename(name + ".draft", name)


class Handler(BaseHTTPRequestHandler):
    # The standard handler refuses a request line of more than 64 KB, and a long report has one.
    def handle_one_request(self):
        self.raw_requestline = self.rfile.readline()
        if self.raw_requestline and self.parse_request():
            self.answer()

    def answer(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        head = f"{self.command} {self.requestline.split()[1]}\n{self.headers.get('Content-Type', '')}\n"
        publish(f"request-{next(numbers)}", head.encode("latin-1") + body)
        if "/silent" in self.path:
            time.sleep(LONGEST_LIFE_SECONDS)

        status = re.search(r"/status-(\d+)", self.path)
        content = Path("answer").read_bytes()
        self.send_response(int(status[1]) if status else 200)
        self.send_header("Location", "/elsewhere")
        self.send_header("Content-Length", str(len(content)))
        self.end_headers()
        self.wfile.write(content)

    def log_message(self, *_):
        pass


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
threading.Thread(target=server.serve_forever, daemon=True).start()
publish("port", str(server.server_port).encode())
end = time.monotonic() + LONGEST_LIFE_SECONDS
while os.path.exists("port") and time.monotonic() < end:
    time.sleep(0.1)

"""A real HTTP server on loopback for one test, driven through files in the current folder.

It writes its port to "port" and each request to "request-1", "request-2" and so on: the method and
target, the content type, then the body. It answers with the file "answer", unless the target holds

    /status-404  which gets that status;
    /silent      which gets no answer at all;
    /gated       which is answered once the file "gate-open" exists;
    /endless     whose answer goes on with 16 MiB of blanks, and breaks off unfinished;
    /twice       which is answered twice, and from then on has its connection closed.

Like an ordinary web server it refuses a request line of more than 8 KB, which it does not write
down. It also serves as a proxy that forwards nothing. It ends when the folder is removed.
"""

import itertools
import os
import re
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

LONGEST_LIFE_SECONDS = 900
LONGEST_REQUEST_LINE = 8192
numbers = itertools.count(1)
turns = itertools.count(1)


def publish(name, content):
    Path(name + ".draft").write_bytes(content)
    os.rename(name + ".draft", name)


class Handler(BaseHTTPRequestHandler):
    def answer(self):
        if len(self.raw_requestline) > LONGEST_REQUEST_LINE:
            return self.send_error(414)
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        head = f"{self.command} {self.requestline.split()[1]}\n{self.headers.get('Content-Type', '')}\n"
        publish(f"request-{next(numbers)}", head.encode("latin-1") + body)
        if "/silent" in self.path:
            time.sleep(LONGEST_LIFE_SECONDS)
        while "/gated" in self.path and not os.path.exists("gate-open"):
            time.sleep(0.01)
        if "/twice" in self.path and next(turns) > 2:
            return

        status = re.search(r"/status-(\d+)", self.path)
        content = Path("answer").read_bytes()
        self.send_response(int(status[1]) if status else 200)
        self.send_header("Location", "/elsewhere")
        if "/endless" in self.path:
            content += b" " * (16 << 20)
        self.send_header("Content-Length", str(len(content) + ("/endless" in self.path)))
        self.end_headers()
        self.wfile.write(content)

    do_GET = do_POST = answer

    def log_message(self, *_):
        pass


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
threading.Thread(target=server.serve_forever, daemon=True).start()
publish("port", str(server.server_port).encode())
end = time.monotonic() + LONGEST_LIFE_SECONDS
while os.path.exists("port") and time.monotonic() < end:
    time.sleep(0.1)

"""Plays both statistics services and the date server on loopback, for as long as a command runs.

usage: stand_in_service.py CONFIG_INI COMMAND...

It writes the configuration that leads a host to it, and fails unless the command succeeds and both
services got a report.
"""

import hashlib
import json
import secrets
import subprocess
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, HTTPServer
from pathlib import Path
from urllib.parse import parse_qsl, urlsplit

PASSWORD = secrets.token_hex(16)
reported_to = set()


def show(service, runs):
    reported_to.add(service)
    for run in runs:
        minutes = (int(run["endTime"]) - int(run["startTime"])) // 60000
        key = run["rockeyInfo"][0]["lockdogCode"]
        print(f"service:  {service} got version {run['version']}, {minutes} minutes, {key}", flush=True)


def open_signed_report(query):
    source = query["itype"] + query["time"] + query["data"] + PASSWORD
    if hashlib.md5(source.encode()).hexdigest() != query["sign"]:
        raise ValueError("wrong sign")
    decipher = ["openssl", "enc", "-d", "-aes-128-ecb", "-nopad", "-a", "-A", "-K", PASSWORD]
    return json.loads(subprocess.check_output(decipher, input=query["data"].encode()).rstrip(b"\0"))


class Handler(BaseHTTPRequestHandler):
    def do_POST(self):
        body = self.rfile.read(int(self.headers["Content-Length"])).decode("gbk")
        show("the backup post", json.loads(body.removeprefix("paramData="))["softUseInfo"])
        self.answer("ok")

    def do_GET(self):
        url = urlsplit(self.path)
        if url.path == "/openapi.do":
            show("the signed request", open_signed_report(dict(parse_qsl(url.query))))
            self.answer("ok")
        else:
            self.answer(time.strftime("<ServerTime>%Y-%m-%d %H:%M:%S</ServerTime>"))

    def answer(self, text):
        self.send_response(200)
        self.end_headers()
        self.wfile.write(text.encode())

    def log_message(self, *_):
        pass


server = HTTPServer(("127.0.0.1", 0), Handler)
threading.Thread(target=server.serve_forever, daemon=True).start()
site = f"http://127.0.0.1:{server.server_port}"
Path(sys.argv[1]).write_text(
    f"[ComponentUrl]\nKRVSoftRunUrl={site}/index/softUseDetail\nSoftRunUrl={site}\n"
    f"SoftRunPWD={PASSWORD}\nSoftAppKey={secrets.token_hex(16)}\nUpdateNetUrl={site}\n"
)
sys.exit(subprocess.call(sys.argv[2:]) or (0 if len(reported_to) == 2 else "No report arrived."))

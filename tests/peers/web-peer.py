#!/usr/bin/env python3
"""A web peer on the loopback interface that serves a folder, and misbehaves when the address asks it to.

    web-peer.py FOLDER [--cert FILE --key FILE]

It says "listening PORT" on the first line of its output once it listens, and ends with its standard input. Each request is appended to FOLDER/.requests as
one JSON line (method, path, range) before it is answered. The first part of the path says how it answers the rest:

    /file/NAME      the file, honouring "Range: bytes=N-" with 206 and Content-Range; 404 while the marker
                    FOLDER/.missing/NAME exists, and its last byte changed once for FOLDER/.wrong-once/NAME
    /whole/NAME     the whole file with 200, whatever range was asked for
    /short/NAME     the whole length announced, half of the bytes sent, and the connection closed
    /stall/NAME     the whole length announced, the first 1000 bytes sent, and then nothing, for as long as it runs
    /wrong-once/NAME   the file with its last byte changed the first time, as it is afterwards
    /held/NAME      nothing until FOLDER/.release/NAME exists, then the file
    /range-off/NAME a 206 whose Content-Range starts a byte later than asked
    /refuse-range/NAME  416 to any range, else the file
    /status/CODE[/NAME]  that status, with an empty body
    /common/...     the seconds of UTC, between blanks
    /envelope       {"code": 0, "msg": "ok", "data": {"query": the decoded query, "method": the method}}
    /coded/CODE     {"code": CODE, "msg": "refused", "data": {}}

Anything else is 404.
"""

import json
import os
import re
import ssl
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

ROOT = os.path.abspath(sys.argv[1])
LOG_LOCK = threading.Lock()
SERVED_ONCE = set()
FOREVER = threading.Event()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        self.answer()

    def do_POST(self):
        self.answer()

    def do_PUT(self):
        self.answer()

    def do_DELETE(self):
        self.answer()

    def answer(self):
        address = urllib.parse.urlsplit(self.path)
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        with LOG_LOCK, open(os.path.join(ROOT, ".requests"), "a") as log:
            log.write(json.dumps({"method": self.command, "path": address.path, "query": address.query,
                                  "range": self.headers.get("Range") or "", "body": body.decode("latin-1")}) + "\n")
        parts = address.path.strip("/").split("/", 1)
        kind, rest = parts[0], urllib.parse.unquote(parts[1]) if len(parts) > 1 else ""
        try:
            getattr(self, "serve_" + kind.replace("-", "_"), self.serve_missing)(rest, address)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def send(self, status, body=b"", headers=(), content_type="application/octet-stream"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Connection", "close")
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)
        self.close_connection = True

    def file(self, name):
        path = os.path.realpath(os.path.join(ROOT, name))
        if not path.startswith(ROOT + os.sep) or not os.path.isfile(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def offset(self):
        match = re.fullmatch(r"bytes=(\d+)-", self.headers.get("Range") or "")
        return int(match.group(1)) if match else None

    def serve_missing(self, *_):
        self.send(404, b"")

    def serve_file(self, name, _, shift=0):
        data = self.file(name)
        if data is None or os.path.exists(os.path.join(ROOT, ".missing", name)):
            return self.serve_missing()
        marker = os.path.join(ROOT, ".wrong-once", name)
        if os.path.exists(marker) and data:
            os.remove(marker)
            data = data[:-1] + bytes([data[-1] ^ 0xFF])
        start = self.offset()
        if start is None:
            return self.send(200, data)
        if start >= len(data):
            return self.send(416, b"", [("Content-Range", "bytes */%d" % len(data))])
        start += shift
        self.send(206, data[start:], [("Content-Range", "bytes %d-%d/%d" % (start, len(data) - 1, len(data)))])

    def serve_range_off(self, name, address):
        self.serve_file(name, address, shift=1)

    def serve_refuse_range(self, name, address):
        if self.offset() is not None:
            return self.send(416, b"")
        self.serve_file(name, address)

    def serve_whole(self, name, _):
        data = self.file(name)
        self.send(200, data) if data is not None else self.serve_missing()

    def announce(self, data):
        self.send_response(200)
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Connection", "close")
        self.end_headers()

    def serve_short(self, name, _):
        data = self.file(name)
        self.announce(data)
        self.wfile.write(data[: len(data) // 2])
        self.wfile.flush()
        self.close_connection = True

    def serve_stall(self, name, _):
        data = self.file(name)
        self.announce(data)
        self.wfile.write(data[:1000])
        self.wfile.flush()
        FOREVER.wait()

    def serve_wrong_once(self, name, address):
        data = self.file(name)
        with LOG_LOCK:
            first = name not in SERVED_ONCE
            SERVED_ONCE.add(name)
        if first and data:
            data = data[:-1] + bytes([data[-1] ^ 0xFF])
        self.send(200, data)

    def serve_held(self, name, address):
        while not os.path.exists(os.path.join(ROOT, ".release", name)):
            time.sleep(0.01)
        self.serve_file(name, address)

    def serve_status(self, rest, _):
        self.send(int(rest.split("/")[0]), b"")

    def serve_common(self, *_):
        self.send(200, (" %d \n" % int(time.time())).encode(), content_type="text/plain")

    def serve_envelope(self, _, address):
        query = dict(urllib.parse.parse_qsl(address.query, keep_blank_values=True))
        reply = {"code": 0, "msg": "ok", "data": {"query": query, "method": self.command}}
        self.send(200, json.dumps(reply).encode(), content_type="application/json")

    def serve_coded(self, rest, _):
        self.send(200, json.dumps({"code": int(rest.split("/")[0]), "msg": "refused", "data": {}}).encode(),
                  content_type="application/json")


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    if "--cert" in sys.argv:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(sys.argv[sys.argv.index("--cert") + 1], sys.argv[sys.argv.index("--key") + 1])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("listening %d" % server.server_address[1], flush=True)
    sys.stdin.read()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""A daytime peer on the loopback interface, answering every connection the same way.

    daytime-peer.py MODE

It says "listening PORT" on its first line once it listens. The modes:

    nist       the line of a NIST daytime server for 2024-03-14 12:34:56 UTC, then the connection closed
    garbage    a line that holds no time, then closed
    nothing    closed at once, without a byte
    silent     held open without a byte, for as long as it runs
    endless    bytes without end
"""

import socket
import sys
import threading

NIST = b"\n60383 24-03-14 12:34:56 50 0 0 868.1 UTC(NIST) * \n"


def serve(connection, mode):
    with connection:
        try:
            if mode == "nist":
                connection.sendall(NIST)
            elif mode == "garbage":
                connection.sendall(b"\nthe clock is somewhere else today\n")
            elif mode == "silent":
                threading.Event().wait()
            elif mode == "endless":
                while True:
                    connection.sendall(b"0123456789" * 100)
        except OSError:
            pass


def main():
    mode = sys.argv[1]
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    print("listening", listener.getsockname()[1], flush=True)
    while True:
        connection, _ = listener.accept()
        threading.Thread(target=serve, args=(connection, mode), daemon=True).start()


if __name__ == "__main__":
    main()

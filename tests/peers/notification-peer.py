"""A private session bus with a mock of the desktop's notification service, for the tests of local notifications.

It says "listening ADDRESS" with the bus's address, then "notify JSON" for each notice the service is asked to show:
the application, the icon, the title, the text and the time-out. It ends, and takes the bus along, when its standard
input closes or it is told to stop.
"""

import json
import select
import signal
import subprocess
import sys

import dbus
from dbusmock import DBusTestCase

MOCK = "org.freedesktop.DBus.Mock"


def say(line):
    print(line, flush=True)


def main():
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    DBusTestCase.start_session_bus()
    service, mock = DBusTestCase.spawn_server_template("notification_daemon", {}, stdout=subprocess.DEVNULL)
    try:
        import os
        say(f"listening {os.environ['DBUS_SESSION_BUS_ADDRESS']}")
        told = 0
        while True:
            ready, _, _ = select.select([sys.stdin], [], [], 0.02)
            if ready and not sys.stdin.readline():
                return
            calls = [call for call in mock.GetCalls(dbus_interface=MOCK) if call[1] == "Notify"]
            for _, _, args in calls[told:]:
                app, _, icon, title, text, _, _, timeout = args
                say("notify " + json.dumps({"app": str(app), "icon": str(icon), "title": str(title),
                                            "text": str(text), "timeout": int(timeout)}, ensure_ascii=False))
            told = len(calls)
    finally:
        service.terminate()
        service.wait()
        DBusTestCase.tearDownClass()


main()

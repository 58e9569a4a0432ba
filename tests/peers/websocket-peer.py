"""A websocket server on the loopback interface, for the tests of the client.

It says "listening PORT" once it listens, then a line for each thing it hears: "open PATH", "refused PATH", "text TEXT",
"binary HEX" and "closed CODE". The path /refuse/STATUS refuses the upgrade with that HTTP status. Orders on standard
input go to every open connection: "text TEXT", "binary HEX", "close CODE"; "done KIND" says when one is carried out.

    websocket-peer.py [CERTIFICATE KEY]     with a certificate, it speaks wss
"""

import asyncio
import http
import ssl
import sys

import websockets

connections = set()


def say(line):
    print(line, flush=True)


def refuse(path, headers):
    if path.startswith("/refuse/"):
        status = http.HTTPStatus(int(path.split("/")[2]))
        say(f"refused {path}")
        return status, [], status.phrase.encode()
    return None


async def serve(connection, path):
    connections.add(connection)
    say(f"open {path}")
    try:
        async for message in connection:
            if isinstance(message, str):
                say(f"text {message}")
            else:
                say(f"binary {message.hex().upper()}")
    except websockets.ConnectionClosed:
        pass
    finally:
        connections.discard(connection)
        say(f"closed {connection.close_code}")


async def obey():
    loop = asyncio.get_running_loop()
    orders = asyncio.StreamReader()
    await loop.connect_read_pipe(lambda: asyncio.StreamReaderProtocol(orders), sys.stdin)
    while line := (await orders.readline()).decode():
        kind, _, rest = line.rstrip("\n").partition(" ")
        for connection in list(connections):
            if kind == "text":
                await connection.send(rest)
            elif kind == "binary":
                await connection.send(bytes.fromhex(rest))
            elif kind == "close":
                await connection.close(int(rest or 1000))
        say(f"done {kind}")


async def main():
    tls = None
    if len(sys.argv) == 3:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(sys.argv[1], sys.argv[2])
    async with websockets.serve(serve, "127.0.0.1", 0, ssl=tls, process_request=refuse, ping_interval=None) as server:
        say(f"listening {server.sockets[0].getsockname()[1]}")
        await obey()


asyncio.run(main())

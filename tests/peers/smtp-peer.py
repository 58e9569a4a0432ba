"""A mail server on the loopback interface, for the tests of the mail client. It takes mail only from a client that
logged in, and offers STARTTLS when it has a certificate; without one it has no TLS at all.

It says "listening PORT" once it listens, "auth USER" for each login it accepts, "refused USER" for each it does not,
and "mail JSON" for each mail it takes: the envelope, the headers that matter, the text and the attachments.

    smtp-peer.py USER PASSWORD [CERTIFICATE KEY]
"""

import asyncio
import email
import email.policy
import json
import logging
import ssl
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

user, password = sys.argv[1], sys.argv[2]

# A client that refuses the certificate is what some tests want; the server need not tell of it at length.
logging.getLogger("mail.log").setLevel(logging.CRITICAL)
warnings.simplefilter("ignore", DeprecationWarning)


def say(line):
    print(line, flush=True)


def authenticate(server, session, envelope, mechanism, data):
    if isinstance(data, LoginPassword) and data.login.decode() == user and data.password.decode() == password:
        say(f"auth {user}")
        return AuthResult(success=True)
    say(f"refused {data.login.decode() if isinstance(data, LoginPassword) else mechanism}")
    return AuthResult(success=False, handled=False)


class Keeper:
    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
        text = message.get_body(("plain",))
        attachments = [
            {"name": part.get_filename(), "hex": part.get_content().hex()} for part in message.iter_attachments()
        ]
        say("mail " + json.dumps({
            "from": envelope.mail_from,
            "to": envelope.rcpt_tos,
            "header from": str(message["From"]),
            "subject": str(message["Subject"]),
            "text": text.get_content().replace("\r\n", "\n") if text else None,
            "attachments": attachments,
            "secure": session.ssl is not None,
        }, ensure_ascii=False))
        return "250 OK"


async def main():
    tls = None
    if len(sys.argv) == 5:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(sys.argv[3], sys.argv[4])
    loop = asyncio.get_running_loop()
    server = await loop.create_server(
        lambda: SMTP(Keeper(), hostname="localhost", tls_context=tls, require_starttls=tls is not None,
                     auth_required=True, auth_require_tls=True, authenticator=authenticate),
        "127.0.0.1", 0)
    say(f"listening {server.sockets[0].getsockname()[1]}")
    # Runs until its standard input closes.
    orders = asyncio.StreamReader()
    await loop.connect_read_pipe(lambda: asyncio.StreamReaderProtocol(orders), sys.stdin)
    while await orders.readline():
        pass


asyncio.run(main())

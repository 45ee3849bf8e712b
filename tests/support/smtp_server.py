#!/usr/bin/python3
"""A local SMTP server on 127.0.0.1 for the mail tool's tests (Debian's python3-aiosmtpd).

    smtp_server.py --folder F --mode starttls|tls|plain [--cert C --key K] --user U --password P
                   [--data-delay SECONDS]

It listens on a free port and writes the port to F/port once it accepts connections. Modes:
starttls offers STARTTLS and takes AUTH only after it; tls speaks TLS from the first byte; plain
offers no encryption at all (and so no AUTH either). Every mail is stored as F/mail-N.eml (as
received) and F/mail-N.json (the decoded subject, sender, charset, transfer encoding, body and
envelope); every byte received before TLS goes to F/cleartext.log. Runs until killed.
"""
import argparse
import asyncio
import email
import email.policy
import json
import logging
import os
import ssl
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", required=True)
    parser.add_argument("--mode", choices=["starttls", "tls", "plain"], required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--data-delay", type=float, default=0, help="seconds before a mail is taken")
    args = parser.parse_args()
    logging.disable(logging.CRITICAL)
    warnings.simplefilter("ignore")

    context = None
    if args.mode != "plain":
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)
    cleartext = open(os.path.join(args.folder, "cleartext.log"), "ab", buffering=0)
    count = 0

    class Handler:
        async def handle_DATA(self, server, session, envelope):
            nonlocal count
            await asyncio.sleep(args.data_delay)
            count += 1
            raw = envelope.original_content
            base = os.path.join(args.folder, "mail-%d" % count)
            message = email.message_from_bytes(raw, policy=email.policy.default)
            body = message.get_payload(decode=True) or b""
            record = {
                "mail_from": envelope.mail_from,
                "rcpt_tos": envelope.rcpt_tos,
                "raw_subject": str(email.message_from_bytes(raw).get("Subject", "")),
                "subject": str(message.get("Subject", "")),
                "from_name": message["From"].addresses[0].display_name,
                "from_address": message["From"].addresses[0].addr_spec,
                "content_type": message.get_content_type(),
                "charset": message.get_content_charset(),
                "transfer_encoding": message.get("Content-Transfer-Encoding", ""),
                "body": body.decode(message.get_content_charset() or "ascii"),
                "tls": session.ssl is not None or server.transport.get_extra_info("ssl_object") is not None,
            }
            with open(base + ".eml", "wb") as f:
                f.write(raw)
            with open(base + ".json.part", "w") as f:
                json.dump(record, f)
            os.rename(base + ".json.part", base + ".json")
            return "250 OK"

    def authenticator(server, session, envelope, mechanism, auth_data):
        encrypted = server._tls_protocol is not None or server.transport.get_extra_info("ssl_object") is not None
        ok = (encrypted and isinstance(auth_data, LoginPassword) and auth_data.login == args.user.encode()
              and auth_data.password == args.password.encode())
        # Not "handled": the library answers a refusal with 535 itself.
        return AuthResult(success=ok, handled=False)

    class RecordingSMTP(SMTP):
        def data_received(self, data):
            if self._tls_protocol is None and self.transport.get_extra_info("ssl_object") is None:
                cleartext.write(data)
            super().data_received(data)

    def factory():
        return RecordingSMTP(Handler(), hostname="test.invalid",
                             tls_context=context if args.mode == "starttls" else None,
                             require_starttls=args.mode == "starttls",
                             authenticator=authenticator, auth_required=args.mode != "plain",
                             # With TLS from the first byte the library's own STARTTLS check
                             # would refuse every AUTH; the authenticator checks encryption.
                             auth_require_tls=args.mode != "tls")

    async def serve():
        loop = asyncio.get_running_loop()
        server = await loop.create_server(factory, host="127.0.0.1", port=0,
                                          ssl=context if args.mode == "tls" else None)
        port = server.sockets[0].getsockname()[1]
        with open(os.path.join(args.folder, "port.part"), "w") as f:
            f.write(str(port))
        os.rename(os.path.join(args.folder, "port.part"), os.path.join(args.folder, "port"))
        await server.serve_forever()

    asyncio.run(serve())


if __name__ == "__main__":
    main()

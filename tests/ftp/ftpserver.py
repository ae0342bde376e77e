#!/usr/bin/env python3
"""A real FTP server for the FTP tests, on the loopback interface.

Prints the port it listens on as the first line of its output, then serves
until it is killed. Kinds:
  plain    - the folder given as --root, user/password login
  tls      - the same, with explicit TLS (AUTH TLS) and the given certificate
  hostile  - lists names that try to leave the client's folder
  stall    - sends the first part of every download, then stops sending;
             takes uploads slowly (about 1 MB/s)
  silent   - accepts connections and never answers (a dead server)
With --make-cert FILE it writes a self-signed certificate and key for
127.0.0.1 into FILE and exits.
"""
import argparse
import os
import socket
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer, ThreadedFTPServer

HOSTILE = [
    (b"../evil", False),
    (b"a/b", False),
    (b"..\\back", False),
    (b"tab\there.txt", False),
    (b"line\nbreak.txt", False),
    (b"\x1b[31mred", False),
    (b"..", True),
    (b".", True),
    (b"ok.txt", False),
]


class HostileFS(AbstractedFS):
    # Names no honest server has: the client must keep them inside its folder.
    def format_mlsx(self, basedir, listing, perms, facts, ignore_err=True):
        for name, folder in HOSTILE:
            kind = b"dir" if folder else b"file"
            yield b"type=" + kind + b";size=3; " + name + b"\r\n"

    def format_list(self, basedir, listing, ignore_err=True):
        for name, folder in HOSTILE:
            mode = b"drwxr-xr-x" if folder else b"-rw-r--r--"
            yield mode + b"   1 owner group 3 Jan 01 12:00 " + name + b"\r\n"


class StallingFile:
    # Hands out the first chunk of the file, then never another byte.
    def __init__(self, real):
        self.real = real
        self.sent = False
        self.name = real.name
        self.closed = False

    def read(self, size=-1):
        if not self.sent:
            self.sent = True
            return self.real.read(65536)
        while True:
            time.sleep(0.5)

    def close(self):
        self.closed = True
        self.real.close()


class SlowFile:
    # Stores what arrives, a little at a time: an upload can be cancelled midway.
    def __init__(self, real):
        self.real = real
        self.name = real.name
        self.closed = False

    def write(self, data):
        time.sleep(0.05)
        return self.real.write(data)

    def close(self):
        self.closed = True
        self.real.close()


class StallingFS(AbstractedFS):
    def open(self, filename, mode):
        f = super().open(filename, mode)
        if "r" in mode:
            return StallingFile(f)
        return SlowFile(f)


def patient_tls_dtp():
    from pyftpdlib.handlers import TLS_DTPHandler

    class Dtp(TLS_DTPHandler):
        # The library drops a data connection that speaks before the transfer
        # command arrives; a TLS client says hello at once.
        def readable(self):
            if getattr(self, "_ssl_accepting", False):
                return True
            return super().readable()

    return Dtp


def silent(port_socket):
    held = []
    while True:
        conn, _ = port_socket.accept()
        held.append(conn)


def make_cert(path):
    import datetime
    import ipaddress
    from cryptography import x509
    from cryptography.hazmat.primitives import hashes, serialization
    from cryptography.hazmat.primitives.asymmetric import rsa
    from cryptography.x509.oid import NameOID

    key = rsa.generate_private_key(public_exponent=65537, key_size=2048)
    name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, "127.0.0.1")])
    now = datetime.datetime.utcnow()
    cert = (x509.CertificateBuilder()
            .subject_name(name).issuer_name(name)
            .public_key(key.public_key())
            .serial_number(x509.random_serial_number())
            .not_valid_before(now - datetime.timedelta(days=1))
            .not_valid_after(now + datetime.timedelta(days=30))
            .add_extension(x509.SubjectAlternativeName([
                x509.IPAddress(ipaddress.ip_address("127.0.0.1")), x509.DNSName("localhost")]), critical=False)
            .add_extension(x509.BasicConstraints(ca=True, path_length=None), critical=True)
            .sign(key, hashes.SHA256()))
    with open(path, "wb") as f:
        f.write(cert.public_bytes(serialization.Encoding.PEM))
        f.write(key.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.TraditionalOpenSSL,
                                  serialization.NoEncryption()))


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--make-cert", default="")
    p.add_argument("--root", default="")
    p.add_argument("--user", default="user")
    p.add_argument("--password", default="secret")
    p.add_argument("--kind", default="plain")
    p.add_argument("--cert", default="")
    a = p.parse_args()
    if a.make_cert:
        make_cert(a.make_cert)
        return

    if a.kind == "silent":
        s = socket.socket()
        s.bind(("127.0.0.1", 0))
        s.listen(16)
        print(s.getsockname()[1], flush=True)
        silent(s)
        return

    auth = DummyAuthorizer()
    auth.add_user(a.user, a.password, a.root, perm="elradfmwMT")
    handler = FTPHandler
    if a.kind == "tls":
        from pyftpdlib.handlers import TLS_FTPHandler
        from OpenSSL import SSL
        handler = TLS_FTPHandler
        handler.certfile = a.cert
        context = SSL.Context(SSL.TLS_METHOD)
        context.use_certificate_chain_file(a.cert)
        context.use_privatekey_file(a.cert)
        # Clients resume the control connection's TLS session on the data
        # connection; OpenSSL refuses that without a session id context.
        context.set_session_id(b"vorna-test")
        handler.ssl_context = context
        handler.dtp_handler = patient_tls_dtp()
        handler.tls_control_required = True
        handler.tls_data_required = True
    handler.authorizer = auth
    handler.auth_failed_timeout = 0
    handler.unicode_errors = "surrogateescape"
    handler.banner = "vorna test server"
    if a.kind == "hostile":
        handler.abstracted_fs = HostileFS
    if a.kind == "stall":
        handler.abstracted_fs = StallingFS
    server_class = ThreadedFTPServer if a.kind == "stall" else FTPServer
    server = server_class(("127.0.0.1", 0), handler)
    print(server.address[1], flush=True)
    sys.stdout.flush()
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    import logging
    logging.basicConfig(level=logging.DEBUG if os.environ.get("VORNA_FTP_LOG") else logging.WARNING)
    main()

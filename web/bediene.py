#!/usr/bin/env python3
"""Serves the page's folder for `make web` until Ctrl+C.

As python3 -m http.server does, but every answer carries Cache-Control: no-cache: the
browser then asks the server (cheaply, by Last-Modified) before it uses a copy it holds,
so that a new build reaches the page and its service worker.
"""
import argparse
import functools
import http.server
import socket
import sys


class Bediener(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript",
        ".mjs": "text/javascript",
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True


class Server6(Server):
    address_family = socket.AF_INET6


def main():
    teile = argparse.ArgumentParser(description="Stellt die Seite aus ORDNER bereit.")
    teile.add_argument("--port", type=int, default=8080)
    teile.add_argument("--address", default="127.0.0.1")
    teile.add_argument("ordner")
    args = teile.parse_args()
    art = Server6 if ":" in args.address else Server
    bediener = functools.partial(Bediener, directory=args.ordner)
    try:
        server = art((args.address, args.port), bediener)
    except OSError as fehler:
        print(f"bediene.py: {args.address}:{args.port} ist nicht frei: {fehler.strerror}", file=sys.stderr)
        return 1
    host, port = server.server_address[:2]
    host = f"[{host}]" if ":" in host else host
    print(f"Astorama auf http://{host}:{port}/ (beenden mit Strg+C)", flush=True)
    with server:
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())

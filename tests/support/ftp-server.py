#!/usr/bin/python3
"""Loopback FTP server for the FTP client's tests.

Serves one folder to one user on 127.0.0.1 and a port the system picks, and
tells the test what happens on standard output, one line each:
  PORT <n>          once, when it listens
  CONNECT           a control connection opened
  LOGIN <user>      a log-in succeeded
  LOGIN-FAILED      a log-in was refused
  COMMAND <name>    a command arrived (its name only)
  DISCONNECT        a control connection closed
It stops when its standard input closes, so a test that dies leaves no server.
"""
import argparse
import logging
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def tell(*words):
    print(*words, flush=True)


class Handler(FTPHandler):
    def on_connect(self):
        tell("CONNECT")

    def on_disconnect(self):
        tell("DISCONNECT")

    def on_login(self, username):
        tell("LOGIN", username)

    def on_login_failed(self, username, password):
        tell("LOGIN-FAILED")

    def pre_process_command(self, line, cmd, arg):
        tell("COMMAND", cmd)
        return super().pre_process_command(line, cmd, arg)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    args = parser.parse_args()

    logging.basicConfig(level=logging.WARNING)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    Handler.authorizer = authorizer
    server = FTPServer(("127.0.0.1", 0), Handler)

    def stop_when_input_closes():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=stop_when_input_closes, daemon=True).start()
    tell("PORT", server.address[1])
    server.serve_forever()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Velmora's score server: keeps the six global lists and the submitted games
in an SQLite file and answers the game's requests (GET hss/vlmr.hss?...) with
its compact reply. Python standard library only.

    score_server.py [--bind 127.0.0.1] [--port 0] [--db scores.sqlite]
                    [--key velmora-scores] [--log requests.jsonl] [--fault NAME]

Port 0 picks a free port; the port in use is printed on the first line of
standard output ("port N"). Request lines may be in absolute form, so the game
can reach the server as its named proxy. --fault makes every reply fail one
way, for the game's tests: busy, noaccess, blocked, silent, trickle, cut,
cutnolength, oversized, http500, chunked, redirect, redirectfile.

The key must be the game's VELMORA_SCORE_KEY. It is built into every copy of
the game, so it is no secret: the check values catch accidents and casual
edits only.
"""
import argparse
import http.server
import json
import sqlite3
import struct
import sys
import threading
import time
import urllib.parse
import zlib

PATH = "/hss/vlmr.hss"
KEYS = {
    1: ["f", "o", "p"],
    2: ["d", "f", "o", "p", "q", "r"],
    3: ["a", "b", "c", "e", "f", "g", "h", "i", "j", "k", "l", "m", "o", "p", "q", "r"],
    4: ["o", "p", "q", "r"],
}
STAT_ALPHABET = "Q7wE2rT9yU4iO1pA-sD6fG3hJ8kL0zXcV5bN_mqWeRtYuIoPaSdFgHjKlZxCvBnM"
STAT_MARKER = "Z"
NAME_BYTES = 39


def keyed_sum(key, text):
    return zlib.crc32(key.encode() + text.encode("latin-1")) & 0xFFFFFFFF


class Store:
    """The submitted games; the lists are read from them."""

    def __init__(self, path):
        self.db = sqlite3.connect(path, check_same_thread=False)
        self.lock = threading.Lock()
        with self.db:
            self.db.execute(
                "CREATE TABLE IF NOT EXISTS games (id INTEGER PRIMARY KEY, difficulty INTEGER,"
                " name BLOB, score INTEGER, segments INTEGER, loops INTEGER, biggest INTEGER,"
                " average INTEGER, level INTEGER, combo INTEGER, bestloop INTEGER, player TEXT)")

    def submit(self, g):
        with self.lock, self.db:  # one transaction per submission
            self.db.execute(
                "INSERT INTO games (difficulty, name, score, segments, loops, biggest, average,"
                " level, combo, bestloop, player) VALUES (?,?,?,?,?,?,?,?,?,?,?)",
                (g["f"], g["name"], g["score"], g["g"], g["h"], g["i"], g["j"], g["k"], g["l"],
                 g["m"], g["o"]))

    def rows(self, difficulty, order, limit):
        with self.lock:
            return self.db.execute(
                "SELECT name, score, segments, loops, biggest, average, level, combo, bestloop"
                " FROM games WHERE difficulty=? ORDER BY %s DESC, id LIMIT ?" % order,
                (difficulty, limit)).fetchall()

    def place(self, difficulty, score):
        with self.lock:
            better = self.db.execute("SELECT COUNT(*) FROM games WHERE difficulty=? AND score>?",
                                     (difficulty, score)).fetchone()[0]
        return better + 1 if better < 1000 else 0


def name_field(name):
    name = bytes(name or b"")[:255]
    return bytes([len(name)]) + name


def list_block(store, difficulty, position, flags):
    top = store.rows(difficulty, "score", 10)
    minimum = top[9][1] + 1 if len(top) == 10 else 1
    out = struct.pack(">IHB", minimum, position & 0xFFFF, flags & 0xFF)
    for r in range(10):
        if r < len(top):
            n, s, seg, lp, big, avg, lvl = top[r][:7]
        else:
            n, s, seg, lp, big, avg, lvl = b"", 0, 0, 0, 0, 0, 0
        out += name_field(n) + struct.pack(">IHHBHH", s, seg & 0xFFFF, lp & 0xFFFF, big & 0xFF,
                                           avg & 0xFFFF, lvl & 0xFFFF)
    for column, size, index in (("biggest", 1, 4), ("segments", 2, 2), ("loops", 2, 3),
                                ("combo", 4, 7), ("bestloop", 4, 8)):
        best = store.rows(difficulty, column, 1)
        n, v = (best[0][0], best[0][index]) if best else (b"", 0)
        out += name_field(n) + int(v & (256 ** size - 1)).to_bytes(size, "big")
    return out


def reply(code, body):
    return bytes([(code << 6) | (len(body) >> 8 & 63), len(body) & 255]) + body


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "VelmoraScores/1"

    def log_message(self, *args):  # requests go to the JSON log instead
        pass

    def log(self, **entry):
        entry["time"] = time.time()
        line = json.dumps(entry, sort_keys=True)
        with self.server.log_lock:
            self.server.log_file.write(line + "\n")
            self.server.log_file.flush()

    def send(self, status, body, length=True, extra=()):
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        if length:
            self.send_header("Content-Length", str(len(body)))
        for k, v in extra:
            self.send_header(k, v)
        self.end_headers()
        self.wfile.write(body)

    def check(self, kind, query, pairs):
        keys = [k for k, _ in pairs]
        problems = []
        if keys != KEYS[kind]:
            problems.append("key order")
        if self.headers.get("User-Agent") != "Tkr2":
            problems.append("agent")
        if self.headers.get("Pragma") != "no-cache" or self.headers.get("Cache-Control") != "no-cache":
            problems.append("headers")
        if self.headers.get("Cookie"):
            problems.append("cookie")
        key = self.server.key
        if "q" in query and query.get("o") != "%08X" % keyed_sum(key, "o" + query["q"]):
            problems.append("o")
        r = query.get("r")
        if r is not None and (len(r) != 110 or r[-1] != STAT_MARKER or
                              any(ch not in STAT_ALPHABET for ch in r[:-1])):
            problems.append("r")
        if kind == 3:
            fields = "&".join("%s=%s" % (k, query[k]) for k in "efghijklm")
            a = "%08X" % keyed_sum(key, "a%s&o=%s&p=%s" % (fields, query["o"], query["p"]))
            c = keyed_sum(key, "c%s%s" % (a, query["b"]))
            if query["a"] != a or query["c"] != str(c):
                problems.append("check values")
        return problems

    def do_GET(self):
        fault = self.server.fault
        target = urllib.parse.urlsplit(self.path)  # absolute form too
        pairs = urllib.parse.parse_qsl(target.query, keep_blank_values=True)
        query = dict(pairs)
        kinds = [k for k, v in KEYS.items() if v == [p for p, _ in pairs]]
        kind = kinds[0] if kinds else 0
        entry = {"path": target.path, "query": target.query, "kind": kind, "agent": self.headers.get("User-Agent"),
                 "pragma": self.headers.get("Pragma"), "cache": self.headers.get("Cache-Control"),
                 "fault": fault, "absolute": bool(target.netloc), "host": target.netloc}
        if target.path != PATH or kind == 0:
            entry["problems"] = ["path or keys"]
            self.log(**entry)
            self.send(404, b"")
            return
        problems = self.check(kind, query, pairs)
        entry["problems"] = problems
        if kind == 3 and not problems:
            key = self.server.key
            score = int(query["b"]) ^ keyed_sum(key, "b%s" % query["a"])
            name = bytes.fromhex(query["e"])
            entry["name"] = name.decode("latin-1")
            entry["score"] = score
            game = {k: int(query[k]) for k in "fghijklm"}
            game.update(name=name, score=score, o=query["o"])
            self.server.store.submit(game)
        self.log(**entry)
        if problems:
            self.send(200, reply(1, b"0"))  # no access for a request that does not check out
            return
        self.answer(kind, query, fault)

    def answer(self, kind, query, fault):
        store = self.server.store
        difficulty = int(query.get("f", "0") or 0)
        position = 0
        if kind == 2:
            position = store.place(difficulty, int(query["d"]))
        elif kind == 3:
            position = store.place(difficulty, int(query["b"]) ^ keyed_sum(self.server.key, "b%s" % query["a"]))
        body = b"".join(list_block(store, n, position if n == difficulty else 0, 0) for n in range(6))
        data = reply(0, body)
        if fault == "busy":
            data = reply(1, b"1")
        elif fault == "noaccess":
            data = reply(1, b"0")
        elif fault == "blocked":
            data = reply(2, b"")
        elif fault == "oversized":
            data = data + b"\0" * 6000
        if fault == "silent":
            time.sleep(3600)
        elif fault == "trickle":
            self.send_response(200)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            for byte in data:
                self.wfile.write(bytes([byte]))
                self.wfile.flush()
                time.sleep(1.0)
        elif fault == "cut":
            self.send_response(200)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data[: len(data) // 2])
            self.close_connection = True
        elif fault == "cutnolength":
            self.send_response(200)
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(data[: len(data) // 2])
            self.close_connection = True
        elif fault == "http500":
            self.send(500, data)
        elif fault == "chunked":
            self.send_response(200)
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            for i in range(0, len(data), 100):
                piece = data[i:i + 100]
                self.wfile.write(b"%x\r\n" % len(piece) + piece + b"\r\n")
            self.wfile.write(b"0\r\n\r\n")
        elif fault == "redirect":
            self.send(302, b"", extra=[("Location", "http://127.0.0.1:%d%s?%s" % (
                self.server.server_address[1], PATH, urllib.parse.urlencode(query)))])
            self.server.fault = ""
        elif fault == "redirectfile":
            self.send(302, b"", extra=[("Location", "file:///etc/passwd")])
        else:
            self.send(200, data)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bind", default="127.0.0.1")
    ap.add_argument("--port", type=int, default=0)
    ap.add_argument("--db", default="scores.sqlite")
    ap.add_argument("--key", default="velmora-scores")
    ap.add_argument("--log", default="-")
    ap.add_argument("--fault", default="")
    args = ap.parse_args()
    server = http.server.ThreadingHTTPServer((args.bind, args.port), Handler)
    server.daemon_threads = True
    server.store = Store(args.db)
    server.key = args.key
    server.fault = args.fault
    server.log_lock = threading.Lock()
    server.log_file = sys.stderr if args.log == "-" else open(args.log, "a")
    print("port %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()

"""The reader under a seeded random mix of what a reader does, in a real window.

Started by soak.sh inside an X session with a window manager. Runs the soak
driver (the program with a beat and the places of what may be clicked, see
soak_driver.cpp) for the minutes given, one random action after another, and
after each checks that the process is alive and that its event loop still
beats. Every action is logged with its details to the artifacts folder, so a
failure can be replayed with the same seed.
"""

import argparse
import os
import random
import re
import signal
import subprocess
import sys
import time

BEAT_TIMEOUT = 90  # seconds: a whole-text search under the sanitizers is slow


class Failure(Exception):
    pass


def xdo(*args):
    # A window manager that refuses an activation leaves --sync waiting: give up on it.
    try:
        subprocess.run(["xdotool", *map(str, args)], check=False, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=10)
    except subprocess.TimeoutExpired:
        pass


def pause(rng, low=0.05, high=0.3):
    time.sleep(rng.uniform(low, high))


class Reader:
    def __init__(self, exe, workdir, seed, messages):
        self.geometry = os.path.join(workdir, "geometry.txt")
        env = dict(os.environ, ORMENTA_TEST_GEOMETRY=self.geometry, ORMENTA_TEST_SEED=str(seed),
                   ORMENTA_TEST_MESSAGES=messages)
        self.proc = subprocess.Popen([exe], cwd=workdir, env=env)
        self.state = {}

    def read(self):
        """The driver's last picture: beat, windows, ids, buttons, rows, tabs."""
        state = {"beat": 0, "window": {}, "id": {}, "button": {}, "row": {}, "tab": [],
                 "pane": None, "modal": None, "popup": None}
        try:
            with open(self.geometry, encoding="utf-8") as f:
                lines = f.read().splitlines()
        except OSError:
            return state
        for line in lines:
            parts = line.split(" ")
            kind = parts[0]
            if kind == "beat":
                state["beat"] = int(parts[1])
            elif kind in ("modal", "popup"):
                state[kind] = parts[1]
            elif kind == "id":
                state["id"][parts[1]] = parts[2]
            elif len(parts) == 6:
                rect = tuple(int(v) for v in parts[2:])
                if kind == "window":
                    state["window"][parts[1]] = rect
                elif kind == "button":
                    state["button"][parts[1]] = rect
                elif kind == "pane":
                    state["pane"] = rect
                elif kind == "row":
                    state["row"].setdefault(parts[1], []).append(rect)
                elif kind == "tab":
                    state["tab"].append(rect)
        self.state = state
        return state

    def alive(self):
        return self.proc.poll() is None

    def rss_kb(self):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def wait_beat(self, timeout=BEAT_TIMEOUT):
        """Waits for two new beats: the event loop runs again after the action."""
        start = self.read()["beat"]
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if not self.alive():
                raise Failure(f"the program ended (status {describe(self.proc.returncode)})")
            if self.read()["beat"] >= start + 2:
                return
            time.sleep(0.05)
        raise Failure(f"no answer for {timeout} s (beat stuck at {start})")


def describe(status):
    if status is not None and status < 0:
        return f"signal {signal.Signals(-status).name}"
    return str(status)


def centre(rect, rng=None):
    x, y, w, h = rect
    if rng is None:
        return x + w // 2, y + h // 2
    mx, my = min(2, (w - 1) // 2), min(2, (h - 1) // 2)
    return x + rng.randint(mx, max(mx, w - 1 - mx)), y + rng.randint(my, max(my, h - 1 - my))


class Soak:
    def __init__(self, reader, rng, words, log):
        self.reader = reader
        self.rng = rng
        self.words = words
        self.log = log

    def say(self, text):
        self.log.write(text + "\n")
        self.log.flush()

    def click(self, rect, button=1, random_point=True, repeat=1):
        x, y = centre(rect, self.rng if random_point else None)
        self.say(f"  click {button}x{repeat} at {x},{y}")
        xdo("mousemove", x, y, "click", "--repeat", repeat, "--delay", 80, button)

    def key(self, *keys):
        self.say("  key " + " ".join(keys))
        xdo("key", "--delay", 40, *keys)

    def type(self, text):
        self.say(f"  type {text!r}")
        xdo("type", "--delay", 30, text)

    def activate(self, name):
        wid = self.reader.read()["id"].get(name)
        if wid:
            xdo("windowactivate", "--sync", wid)

    def main_visible(self):
        return "MainForm" in self.reader.read()["window"]

    # The actions: each one thing a reader does.

    def pane_keys(self):
        pane = self.reader.read()["pane"]
        if pane is None:
            return
        self.click(pane)
        choices = ["Down", "Up", "Left", "Right", "Next", "Prior", "Home", "End", "ctrl+Home", "ctrl+End",
                   "shift+Down", "shift+Right", "ctrl+Right", "a", "1", "Return", "BackSpace", "ctrl+c",
                   "ctrl+alt+c", "Delete", "space"]
        self.key(*(self.rng.choice(choices) for _ in range(self.rng.randint(1, 8))))

    def pane_menu(self):
        pane = self.reader.read()["pane"]
        if pane is None:
            return
        self.click(pane, button=self.rng.choice([1, 3]))
        pause(self.rng)
        if self.reader.read()["popup"] is None:
            self.key("Menu")
        pause(self.rng, 0.2, 0.4)
        self.key(*["Down"] * self.rng.randint(1, 10), "Return")

    def bookmark_add(self):
        pane = self.reader.read()["pane"]
        if pane is None:
            return
        self.click(pane)
        pause(self.rng)
        self.key("Menu")
        pause(self.rng, 0.3, 0.5)
        # "Установить закладку", reached from the bottom of the menu (below
        # it: the strip's item, two copies, "О программе", "Чтения дня").
        self.key("Up", "Up", "Up", "Up", "Up", "Up", "Return")

    def bookmark_tabs(self):
        state = self.reader.read()
        if not state["tab"] or self.rng.random() < 0.2:
            button = state["button"].get("ToolButton6")
            if button:
                self.click(button)  # show or hide the strip
            return
        tab = self.rng.choice(state["tab"])
        if self.rng.random() < 0.5:
            self.click(tab)
        else:
            self.click(tab, button=3)
            pause(self.rng, 0.2, 0.4)
            # "Удалить закладку", or the menu closed; the question is answered by the driver.
            self.key(*self.rng.choice([["Down", "Return"], ["Down", "Return"], ["Escape"]]))

    def chapter_step(self):
        state = self.reader.read()
        name = self.rng.choice(["ToolButton2", "ToolButton4", "ToolButton4", "Undo", "Redo"])
        if name in state["button"]:
            self.click(state["button"][name], repeat=self.rng.randint(1, 3))

    def go_to(self):
        state = self.reader.read()
        if self.rng.random() < 0.5 or "ToolButton11" not in state["button"]:
            self.key("ctrl+g")
        else:
            self.click(state["button"]["ToolButton11"])
        pause(self.rng, 0.3, 0.6)
        keys = []
        for _ in range(self.rng.randint(1, 3)):
            keys += self.rng.choice(["Down", "Up", "Next", "End", "Home"]).split() * self.rng.randint(1, 6)
            keys.append("Tab")
        keys.append(self.rng.choice(["Return", "Return", "Escape", "space"]))
        self.key(*keys)

    def search(self):
        state = self.reader.read()
        if self.rng.random() < 0.7 or "ToolButton1" not in state["button"]:
            self.key("ctrl+f")
        else:
            self.click(state["button"]["ToolButton1"])
        pause(self.rng, 0.3, 0.6)
        self.activate("FindForm")
        self.key("ctrl+a")
        roll = self.rng.random()
        if roll < 0.6:
            text = self.rng.choice(self.words)
            if self.rng.random() < 0.3:
                text += " " + self.rng.choice(self.words)
            if self.rng.random() < 0.2:
                text = text[: self.rng.randint(1, len(text))]
        else:
            text = random_text(self.rng)
        self.type(text)
        if self.rng.random() < 0.3:
            self.key(*["Tab"] * self.rng.randint(1, 6), "space")
            self.activate("FindForm")
        self.key(self.rng.choice(["Return", "Return", "Return", "Escape"]))

    def found_list(self):
        state = self.reader.read()
        rows = [r for name, rs in state["row"].items() if name.startswith("ListForm/") for r in rs]
        if not rows:
            return
        self.click(self.rng.choice(rows), button=self.rng.choice([1, 1, 1, 3]))
        pause(self.rng)
        if state["popup"] is not None or self.reader.read()["popup"] is not None:
            self.key(self.rng.choice(["Escape", "Return"]))
        else:
            self.key(*(self.rng.choice(["Down", "Up", "Next", "End"]) for _ in range(self.rng.randint(0, 3))))

    def parallels(self):
        state = self.reader.read()
        rows = state["row"].get("MainForm/Prl", [])
        if not rows or self.rng.random() < 0.25:
            if "ParalBut" in state["button"]:
                self.click(state["button"]["ParalBut"])
            return
        self.click(self.rng.choice(rows))
        if self.rng.random() < 0.5:
            self.key(*(self.rng.choice(["Down", "Up", "Tab"]) for _ in range(self.rng.randint(1, 3))))

    def font_size(self):
        state = self.reader.read()
        box = state["button"].get("FontSize")
        if box is None:
            return
        self.click(box)
        pause(self.rng)
        self.key("Escape")
        step = self.rng.choice(["Down", "Up"])
        self.key(*[step] * self.rng.randint(1, 4))

    def colours(self):
        button = self.reader.read()["button"].get("ToolButton13")
        if button is None:
            return
        x, y, w, h = button
        self.click((x + w - 6, y + 2, 4, h - 4))  # the drop-down part
        pause(self.rng, 0.3, 0.5)
        self.key(*["Down"] * self.rng.randint(1, 2), "Return")

    def tree(self):
        state = self.reader.read()
        rows = state["row"].get("MainForm/T", [])
        if not rows:
            return
        row = self.rng.choice(rows)
        roll = self.rng.random()
        if roll < 0.5:
            self.click(row, repeat=2)
        elif roll < 0.8:
            self.click(row)
            self.key(*(self.rng.choice(["Down", "Up", "Right", "Right", "Left", "Next", "Return"])
                       for _ in range(self.rng.randint(1, 6))))
        elif roll < 0.9:
            # A book's commentary, or a nested entry: unfold and step in.
            self.click(row)
            self.key(*["Right", "Down"] * self.rng.randint(1, 3), "Return")
        else:
            # The supplements, the last group: the maps and the texts.
            self.click(row)
            # End reaches the group or its last entry; Left Left leaves the group folded.
            down = self.rng.choice([1, 2, 3, 1, 2, 3, 4, 5, 6, 7, 8])
            self.key("End", "Left", "Left", "Right", *["Down"] * down, "Return")

    def tray(self):
        self.key("ctrl+o")
        time.sleep(self.rng.uniform(0.3, 1.5))
        self.reader.wait_beat()
        self.key("ctrl+o")

    def reference(self):
        pane = self.reader.read()["pane"]
        if pane is not None:
            self.click(pane)
        self.key("ctrl+l")
        pause(self.rng, 0.2, 0.4)
        roll = self.rng.random()
        if roll < 0.5:
            text = f"{self.rng.choice(BOOKS)} {self.rng.randint(0, 160)}:{self.rng.randint(0, 180)}"
        elif roll < 0.7:
            text = f"{self.rng.choice(BOOKS)}{self.rng.choice(['', ' ', '. '])}{self.rng.randint(1, 30)}"
        else:
            text = random_text(self.rng)
        self.type(text)
        self.key(*(["Down"] if self.rng.random() < 0.2 else []), self.rng.choice(["Return", "Return", "Escape"]))

    def about(self):
        button = self.reader.read()["button"].get("ToolButton3")
        if button is not None:
            self.click(button)

    def other_window(self):
        state = self.reader.read()
        others = [name for name in state["window"] if name not in ("MainForm",)]
        if not others:
            return
        name = self.rng.choice(others)
        self.say(f"  window {name}")
        self.activate(name)
        x, y, w, h = state["window"][name]
        roll = self.rng.random()
        if roll < 0.3:
            self.click((x, y, w, h))
        elif roll < 0.5:
            # The wheel, as on a map to zoom it.
            self.click((x, y, w, h), button=self.rng.choice([4, 5]), repeat=self.rng.randint(1, 6))
        elif roll < 0.65:
            # A drag, as on a map to pan it.
            x1, y1 = centre((x, y, w, h), self.rng)
            x2, y2 = centre((x, y, w, h), self.rng)
            self.say(f"  drag {x1},{y1} to {x2},{y2}")
            xdo("mousemove", x1, y1, "mousedown", 1, "mousemove", x2, y2, "mouseup", 1)
        elif roll < 0.8 and name in state["id"]:
            # A resize, down to almost nothing.
            size = (self.rng.choice([1, 2, 40, 200, 600]), self.rng.choice([1, 2, 30, 150, 500]))
            self.say(f"  resize to {size[0]}x{size[1]}")
            xdo("windowsize", state["id"][name], *size)
        self.key(self.rng.choice(["Escape", "Tab", "Down", "Return", "space", "plus", "minus"]))

    def warm_up(self):
        """Loads once what a run loads once (the three maps, a search, the word
        index), so that growth measured after it is what the actions add."""
        for down in (1, 2, 3):
            rows = self.reader.read()["row"].get("MainForm/T", [])
            if rows:
                self.click(rows[0])
                self.key("End", "Left", "Left", "Right", *["Down"] * down, "Return")
                self.reader.wait_beat()
        self.key("ctrl+f")
        pause(self.rng, 0.3, 0.6)
        self.activate("FindForm")
        self.key("ctrl+a")
        self.type(self.rng.choice(self.words))
        self.key("Return")
        self.reader.wait_beat()
        self.tidy()
        time.sleep(2)
        self.reader.wait_beat()

    def tidy(self):
        """Leaves no menu open and no window modal, and the main window shown."""
        for _ in range(4):
            state = self.reader.read()
            if state["popup"] is None and state["modal"] is None:
                break
            self.say(f"  tidy: popup {state['popup']} modal {state['modal']}")
            if state["modal"] is not None and state["modal"] in state["id"]:
                self.activate(state["modal"])
            self.key("Escape")
            self.reader.wait_beat()
        # The main window may take a moment to come back from the tray.
        for _ in range(20):
            if self.main_visible():
                return
            time.sleep(0.1)
        self.say("  tidy: main window hidden")
        self.key("ctrl+o")
        self.reader.wait_beat()


ACTIONS = [
    ("pane_keys", 14), ("pane_menu", 5), ("bookmark_add", 5), ("bookmark_tabs", 6), ("chapter_step", 10),
    ("go_to", 6), ("search", 8), ("found_list", 8), ("parallels", 7), ("font_size", 3), ("colours", 3),
    ("tree", 10), ("tray", 3), ("reference", 6), ("about", 1), ("other_window", 5),
]

# Book names and abbreviations, as a reader types them, with a few that no book has.
BOOKS = ["Быт", "Исх", "Пс", "Ис", "Иер", "Мф", "Мк", "Лк", "Ин", "Деян", "Рим", "Откр", "1 Кор",
         "2 Цар", "Сир", "Тов", "Бытие", "Евр", "Иуд", "Xyz", "Аб", "0", "Мф. Мф"]


def random_text(rng):
    pool = ("abcdefghijklmnopqrstuvwxyzABCXYZ0123456789 .,:;-!?()[]{}*+'\"/\\<>|~@#$%^&_=`"
            "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙЯ«»—№")
    return "".join(rng.choice(pool) for _ in range(rng.randint(1, 14)))


def text_words(data):
    text = subprocess.run(["iconv", "-f", "cp1251", "-t", "utf-8", os.path.join(data, "Bible.txt")],
                          check=True, capture_output=True).stdout.decode("utf-8")
    words = sorted(set(re.findall(r"[А-Яа-яЁё]{3,}", text)))
    if not words:
        raise Failure("no words in the text")
    return words


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--exe", required=True)
    ap.add_argument("--data", required=True)
    ap.add_argument("--workdir", required=True)
    ap.add_argument("--log", required=True)
    ap.add_argument("--minutes", type=float, required=True)
    ap.add_argument("--seed", type=int, required=True)
    args = ap.parse_args()

    rng = random.Random(args.seed)
    words = text_words(args.data)
    log = open(args.log, "w", encoding="utf-8")
    reader = Reader(args.exe, args.workdir, args.seed, os.path.join(args.workdir, "messages.txt"))
    soak = Soak(reader, rng, words, log)
    actions = 0
    crashes = 0
    started = time.monotonic()
    try:
        # The main window, shown, with the splash window gone.
        deadline = time.monotonic() + 120
        while True:
            state = reader.read()
            if "MainForm" in state["window"] and "SplashScreen" not in state["window"]:
                break
            if not reader.alive():
                raise Failure(f"the program ended at start (status {describe(reader.proc.returncode)})")
            if time.monotonic() > deadline:
                raise Failure("no main window within 120 s")
            time.sleep(0.1)
        soak.activate("MainForm")
        reader.wait_beat()
        rss_start = reader.rss_kb()
        soak.say("warm-up")
        soak.warm_up()
        rss_warm = reader.rss_kb()
        names = [name for name, _ in ACTIONS]
        weights = [weight for _, weight in ACTIONS]
        end = time.monotonic() + args.minutes * 60
        while time.monotonic() < end:
            name = rng.choices(names, weights)[0]
            actions += 1
            soak.say(f"{actions} {name}")
            getattr(soak, name)()
            reader.wait_beat()
            soak.tidy()
            state = reader.read()
            soak.say(f"  rss {reader.rss_kb()} kB; windows {' '.join(sorted(state['window']))}; tabs {len(state['tab'])}; "
                     f"rows {' '.join(f'{k}:{len(v)}' for k, v in sorted(state['row'].items()))}")
        minutes = (time.monotonic() - started) / 60
        rss_end = reader.rss_kb()
        # A clean close from the main window: the close query runs, the process ends with 0.
        soak.tidy()
        status = None
        for _ in range(3):
            soak.activate("MainForm")
            soak.key("alt+F4")
            try:
                status = reader.proc.wait(timeout=20)
                break
            except subprocess.TimeoutExpired:
                soak.tidy()
        if status is None:
            raise Failure("the program did not end after three close requests")
        if status != 0:
            raise Failure(f"the program ended with status {describe(status)} at the close")
    except Failure as failure:
        crashes = 0 if reader.alive() else 1
        print(f"FAIL: {failure} after action {actions}, seed {args.seed}; steps in {args.log}")
        minutes = (time.monotonic() - started) / 60
        print(f"soak: {actions} actions in {minutes:.1f} min, seed {args.seed}, crashes {crashes}")
        if reader.alive():
            reader.proc.kill()
        return 1
    print(f"soak: {actions} actions in {minutes:.1f} min, seed {args.seed}, crashes {crashes}")
    print(f"soak: resident memory {rss_start / 1024:.1f} MB at start, {rss_warm / 1024:.1f} MB after the "
          f"warm-up (the three maps, a search), {rss_end / 1024:.1f} MB at end: growth "
          f"{(rss_end - rss_warm) / 1024:.1f} MB over the run")
    return 0


if __name__ == "__main__":
    sys.exit(main())

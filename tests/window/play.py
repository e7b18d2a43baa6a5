#!/usr/bin/python3
"""Plays the real program in a real window, under Xvfb and by way of xdotool.

  play.py PROGRAM first-picture   from a first launch to a finished picture and its replay, and a start after that
  play.py PROGRAM kill            SIGKILL at random moments while it unpacks, paints and saves
  play.py PROGRAM full-disk       painting on while the disk is full (mounts a tmpfs, so it needs root)
"""

import argparse
import contextlib
import json
import mmap
import os
import random
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import msgpack

# Where things are in a window of this size.
WIDTH, HEIGHT = 540, 1080
FIRST_TILE = (140, 480)
PICTURE_LEFT, PICTURE_TOP, PICTURE_SIDE = 11.5, 235, 517
LAYER_SIDE = 2048
SPLASH_SECONDS = 3.5

# The autosave rule: after a rest, and at intervals while painting goes on. The margin is for a busy machine.
REST_SECONDS, INTERVAL_SECONDS, MARGIN_SECONDS = 0.9, 10, 2
TAPS_PER_AREA = 3


def wait_for(condition, what, seconds=60, pause=0.02):
    deadline = time.monotonic() + seconds
    while not (outcome := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(pause)
    return outcome


class Display:
    """An X server of its own, exactly as large as the window."""

    def __init__(self, folder):
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder, "-noreset"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment = dict(os.environ, DISPLAY=":" + self._server.stdout.readline().strip(), SDL_VIDEODRIVER="x11")
        with open(Path(folder) / "Xvfb_screen0", "rb") as file:
            self._screen = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
        header = struct.unpack(">25I", self._screen[:100])  # of an X window dump
        self._start, self._row = header[0] + 12 * header[19], header[12]

    def close(self):
        self._server.terminate()
        self._server.wait()

    def run(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True)

    def tap(self, point):
        self.run("mousemove", *point, "mousedown", 1, "sleep", 0.03, "mouseup", 1)

    def shows(self, point, colour):
        at = self._start + point[1] * self._row + point[0] * 4
        return all(abs(seen - wanted) <= 8 for seen, wanted in zip(reversed(self._screen[at:at + 3]), colour))


class Game:
    """The program on one data folder, started any number of times."""

    def __init__(self, program, display, folder, data=None):
        self.program, self.display = program, display
        self.data = data or Path(tempfile.mkdtemp(dir=folder))
        self.log = folder / "log"
        self.config = folder / "config.json"
        # The tutorial would zoom in, away from the places that the taps aim at.
        self.config.write_text(json.dumps({"remote_flags": {"user_guide_enable": False}}))
        self.process = None

    @contextlib.contextmanager
    def running(self, uuid=None):
        link = [f"com.tintworks://open?type=level&id={uuid}"] if uuid else []
        with self.log.open("w") as log:
            self.process = subprocess.Popen(
                [self.program, "--data-dir", self.data, "--size", f"{WIDTH}x{HEIGHT}", "--config", self.config, *link],
                env=self.display.environment, stdout=log, stderr=log)
        try:
            self._events_before = self._events()
            yield
            assert self.process.poll() in (None, 0), f"the game ended with {self.process.returncode}"
        except AssertionError:
            print(self.log.read_text(), file=sys.stderr)
            raise
        finally:
            self.process.kill()
            self.process.wait()

    def quit(self):
        self.process.terminate()
        assert self.process.wait(30) == 0, "the game did not quit in order"

    def _events(self):
        outbox = self.data / "Outbox/product-analytics.jsonl"
        return outbox.read_text(errors="replace") if outbox.exists() else ""

    def wait_for_event(self, name):
        mark = f'"event":"{name}"'
        wait_for(lambda: self._events().count(mark) > self._events_before.count(mark), f"the event {name}", pause=0.1)

    def wait_for_painting_page(self):
        self.wait_for_event("enter_img_colorpage")
        time.sleep(1.5)

    def works(self):
        """The uuids of the finished pictures, and the fill history of each picture."""
        file = self.data / "UserData/Gallery.save"
        _, finished, pictures = msgpack.unpackb(file.read_bytes()) if file.exists() else ([], [], {})
        return finished, {uuid: picture[9][5] or [] for uuid, picture in pictures.items()}

    def history(self, uuid):
        return self.works()[1].get(uuid, [])

    def groups_left(self, uuid):
        """For each unfinished colour group in order: its colour, and the place of each area without a saved fill."""
        meta = json.loads((self.data / "Cache" / uuid / "detail.json").read_text())
        places = {}
        for region in meta["regions"].split(";"):
            _, index, _, _, number = region.split(":")[:5]
            x, y = (float(part) * PICTURE_SIDE / LAYER_SIDE for part in number.split(","))
            places[int(index)] = (int(PICTURE_LEFT + x), int(PICTURE_TOP + y))
        filled = set(self.history(uuid))
        groups = sorted((group.split(":") for group in meta["indices"].split(";")), key=lambda group: int(group[0]))
        groups = [(bytes.fromhex(colour), {area: places[area] for area in map(int, areas.split(",")) if area not in filled})
                  for _, colour, areas in groups]
        return [group for group in groups if group[1]]

    def paint(self, uuid):
        """Taps area after area of a picture in flat colours, and yields each whose fill then shows on the screen."""
        for colour, places in self.groups_left(uuid):
            for area, place in places.items():
                # A busy machine may still be bringing the page in; a second tap on a filled area does nothing.
                for _ in range(TAPS_PER_AREA):
                    self.display.tap(place)
                    with contextlib.suppress(AssertionError):
                        wait_for(lambda: self.display.shows(place, colour), "the fill", seconds=1)
                    if self.display.shows(place, colour):
                        break
                # What is nearly white would seem filled anyway.
                yield area if min(colour) < 200 and self.display.shows(place, colour) else None
            time.sleep(0.6)  # until the next colour has been chosen

    def flat_pictures(self):
        pages = (Path(self.program).parent / "resources/init_data").glob("?" * 32)
        return sorted({picture["paint_stamp"] for page in pages for picture in json.loads(page.read_text())
                       if picture["paint_color"] != "colored"})


def first_picture(new_game, _):
    game = new_game()
    with game.running():
        game.wait_for_event("display_homepage")
        time.sleep(SPLASH_SECONDS)
        game.display.tap(FIRST_TILE)
        game.wait_for_painting_page()
        uuid = next(game.data.glob("Cache/*/detail.json")).parent.name

        def finish_next_group():
            for _, places in game.groups_left(uuid)[:1]:
                for place in places.values():
                    game.display.tap(place)
                time.sleep(REST_SECONDS + 0.3)
            return uuid in game.works()[0]

        wait_for(finish_next_group, "the finished picture", seconds=240)
        game.wait_for_event("display_video")  # the replay has run
        game.quit()
    with game.running():
        game.wait_for_event("display_homepage")
        game.quit()
    assert uuid in game.works()[0], "the finished picture was lost"
    print(f"Painted {uuid}: {len(game.history(uuid))} fills, kept across a restart.")


def kill_once(game, uuid, moment, dice):
    """Gives the number of fills that had to survive the kill."""
    before = game.works()[1]
    shown = {}
    with game.running(uuid):
        if moment == "unpacking":
            wait_for((game.data / "Cache" / uuid).exists, "the picture's folder", pause=0)
            time.sleep(dice.uniform(0, 0.02))
        else:
            game.wait_for_painting_page()
            end = time.monotonic() + dice.uniform(0, 4 if moment == "saving" else INTERVAL_SECONDS + 2 * MARGIN_SECONDS)
            for area in game.paint(uuid):
                last_tap = time.monotonic()
                if area:
                    shown[area] = last_tap
                if last_tap > end:
                    break
            if moment == "saving":
                with contextlib.suppress(AssertionError):
                    wait_for((game.data / "UserData/.Gallery.save.new").exists, "a save", seconds=3, pause=0)
            else:
                time.sleep(dice.choice([0, dice.uniform(0, 2 * MARGIN_SECONDS)]))
        killed = time.monotonic()

    after = game.works()[1]
    for other, history in before.items():
        assert after.get(other, [])[:len(history)] == history, f"saved fills of {other} were lost"
    due = {area for area, when in shown.items()
           if killed - when > INTERVAL_SECONDS + MARGIN_SECONDS or killed - last_tap > REST_SECONDS + MARGIN_SECONDS}
    assert due <= set(after.get(uuid, [])), f"fills of {uuid} that were due are missing: {due - set(after.get(uuid, []))}"
    assert not list(game.data.rglob("*.damaged*")), "a file was damaged"
    return len(due)


def kill(new_game, options):
    # A new player now and then, so that no ad or gift gets in the way.
    kills_per_player = 5
    dice = random.Random(options.seed)
    due = 0
    for first in range(0, options.kills, kills_per_player):
        game = new_game()
        fresh = game.flat_pictures()
        dice.shuffle(fresh)
        uuid = fresh.pop()
        for _ in range(min(kills_per_player, options.kills - first)):
            moment = dice.choice(["unpacking", "painting", "painting", "saving"])
            if moment == "unpacking":
                uuid = fresh.pop()
            due += kill_once(game, uuid, moment, dice)
            if uuid in game.works()[0]:
                uuid = fresh.pop()
        with game.running(uuid):
            game.wait_for_painting_page()
            game.quit()
    print(f"{options.kills} kills: every next start worked, and all {due} fills that were due were kept.")


def full_disk(new_game, _):
    with tempfile.TemporaryDirectory() as disk, contextlib.ExitStack() as cleanup:
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=32m", "tmpfs", disk], check=True)
        cleanup.callback(subprocess.run, ["umount", disk])
        game = new_game(Path(disk) / "data")
        filler = Path(disk) / "filler"
        uuid = game.flat_pictures()[0]
        with game.running(uuid):
            game.wait_for_painting_page()
            fills = filter(None, game.paint(uuid))
            early = {next(fills) for _ in range(3)}
            wait_for(lambda: early <= set(game.history(uuid)), "the first save")
            time.sleep(MARGIN_SECONDS)
            saved = game.history(uuid)

            with contextlib.suppress(OSError):
                filler.write_bytes(bytes(64 << 20))
            late = {next(fills) for _ in range(3)}
            wait_for(lambda: "Gallery.save.new: No space left" in game.log.read_text(), "the report of the failure")
            assert game.history(uuid) == saved, "what was saved has changed"
            json.loads((game.data / "Preferences.json").read_text())

            filler.unlink()
            game.quit()
            assert early | late <= set(game.history(uuid)), "the fills were not saved once there was room"
    print("With a full disk the failure was reported, nothing saved was harmed, and the rest was saved later.")


def main():
    plays = {"first-picture": first_picture, "kill": kill, "full-disk": full_disk}
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("play", choices=plays)
    parser.add_argument("--kills", type=int, default=100)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder, contextlib.closing(Display(folder)) as display:
        plays[options.play](lambda data=None: Game(options.program, display, Path(folder), data), options)


if __name__ == "__main__":
    main()

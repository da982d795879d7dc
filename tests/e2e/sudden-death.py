#!/usr/bin/env python3
"""Kills the playing game at random moments, and runs it once with no room on the disk.

usage: sudden-death.py BRIMO_DRIVE KILLS

Every restart must find a progress that an undisturbed game passes through, and no older than the last
result that the player was shown.
"""
import random
import resource
import signal
import subprocess
import sys
import tempfile
import time

LEVELS = 6


def launch(folder, levels, **options):
    command = [sys.argv[1], "--campaign", str(levels), "--data-dir", folder]
    return subprocess.Popen(command, stdout=subprocess.PIPE, text=True, **options)


def moments(game):
    """Each line that the campaign prints, as its moment and the progress at it."""
    for line in game.stdout:
        moment, _, progress = line.strip().partition(" ")
        if progress.startswith("finished="):
            yield moment, progress


def undisturbed_run():
    """Every progress in order, and the seconds that a level takes."""
    with tempfile.TemporaryDirectory() as folder, launch(folder, LEVELS) as game:
        stamped = [(progress, time.monotonic()) for _, progress in moments(game)]
    assert game.returncode == 0, "the undisturbed campaign failed"
    return list(dict.fromkeys(progress for progress, _ in stamped)), (stamped[-1][1] - stamped[1][1]) / LEVELS


def check_restart(game, history, shown):
    """Gives the place in the history of what the game has loaded."""
    moment, progress = next(moments(game), ("nothing", ""))
    assert moment == "loaded", "the game did not start again"
    assert progress in history[shown:], f"loaded '{progress}' after showing '{history[shown]}'"
    return history.index(progress)


def kill_at_random(game, history, shown, level_seconds):
    """Half the kills come in play, the others round the saving and uploading that follow a finish."""
    trigger, seconds = random.choice([("playing", level_seconds), ("playing", level_seconds),
                                      ("crossed", level_seconds / 10), ("rewarded", level_seconds / 10)])
    for moment, progress in moments(game):
        if moment == trigger:
            time.sleep(random.uniform(0, seconds))
            game.kill()
        if moment == "rewarded":
            shown = history.index(progress)
    assert game.wait() in (0, -signal.SIGKILL), "the game failed"
    return shown


def run_kills(count, history, level_seconds):
    while count > 0:
        with tempfile.TemporaryDirectory() as folder:
            shown = 0
            while True:
                with launch(folder, 2) as game:
                    shown = check_restart(game, history, shown)
                    # Two more levels must still lie within the history.
                    if count == 0 or shown >= len(history) - 5:
                        game.kill()
                        break
                    shown = kill_at_random(game, history, shown, level_seconds)
                    count -= game.returncode != 0


def forbid_writing():
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (0, 0))


def run_on_full_disk(history):
    with tempfile.TemporaryDirectory() as folder:
        with launch(folder, 1) as game:
            shown = history.index(list(moments(game))[-1][1])
        command = [sys.argv[1], f"{sys.path[0]}/steps/full-disk.drive", "--data-dir", folder, "--server", ""]
        subprocess.run(command, preexec_fn=forbid_writing, check=True, stderr=subprocess.PIPE)
        with launch(folder, 0) as game:
            assert check_restart(game, history, shown) == shown
            game.kill()


def main():
    history, level_seconds = undisturbed_run()
    run_kills(int(sys.argv[2]), history, level_seconds)
    run_on_full_disk(history)
    print(f"{sys.argv[2]} kills and a full disk lost no progress")


if __name__ == "__main__":
    main()

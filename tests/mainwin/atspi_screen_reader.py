#!/usr/bin/python3
# What a screen reader hears, read through the AT-SPI bus as Orca reads it: the real program
# (the built oddsmith97, as main() builds it) on a pool made by the pool generator, under an
# Xvfb and a D-Bus session of this test's own, driven by key presses (xdotool).
#   atspi_screen_reader.py ODDSMITH97 MAKEPOOL SEASON_FILES
# Every wait is bounded; the whole run ends by itself within a few minutes at most.
import os
import shutil
import subprocess
import sys
import tempfile
import time

TIMEOUT = 20  # seconds for any one thing the program is waited for


def fail(msg):
    print("FAIL: " + msg, file=sys.stderr)
    sys.exit(1)


def in_own_session():
    """Starts this script again inside a D-Bus session and an X server of its own."""
    for tool in ("dbus-run-session", "Xvfb", "xdotool"):
        if not shutil.which(tool):
            fail(tool + " is missing (scripts/install-deps.sh installs it)")
    runtime = tempfile.mkdtemp(prefix="o97-atspi-")
    os.chmod(runtime, 0o700)
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    display = b""
    deadline = time.time() + TIMEOUT
    import select
    while not display.endswith(b"\n") and time.time() < deadline:
        ready, _, _ = select.select([read_fd], [], [], 1)
        if ready:
            chunk = os.read(read_fd, 16)
            if not chunk:
                break
            display += chunk
    os.close(read_fd)
    if not display.strip():
        xvfb.kill()
        fail("Xvfb did not start")
    env = dict(os.environ, DISPLAY=":" + display.decode().strip(), XDG_RUNTIME_DIR=runtime, O97_ATSPI_SESSION="1",
               HOME=runtime, NO_AT_BRIDGE="0", GTK_A11Y="atspi")
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    try:
        r = subprocess.run(["dbus-run-session", "--", sys.executable, *sys.argv], env=env, timeout=240)
        code = r.returncode
    except subprocess.TimeoutExpired:
        print("FAIL: the test did not end within 240 seconds", file=sys.stderr)
        code = 1
    finally:
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(runtime, ignore_errors=True)
    sys.exit(code)


if os.environ.get("O97_ATSPI_SESSION") != "1":
    in_own_session()

import pyatspi  # noqa: E402  (after the session exists: it connects on import)
from gi.repository import GLib  # noqa: E402

program, makepool, season_files = sys.argv[1:4]
events = []


def on_event(e):
    try:
        src = e.source
        events.append((e.type, src.getRoleName(), src.name, e.any_data if isinstance(e.any_data, str) else None))
    except Exception:  # an object gone already
        pass


pyatspi.Registry.registerEventListener(on_event, "object:text-changed", "object:selection-changed",
                                       "object:property-change:accessible-name")


def pump(seconds=0.3):
    ctx = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while ctx.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(what, probe):
    end = time.time() + TIMEOUT
    while time.time() < end:
        pump(0.1)
        try:
            found = probe()
        except Exception:
            found = None
        if found:
            return found
    fail("timed out waiting for " + what)


def find(root, pred, depth=0):
    if root is None or depth > 14:
        return None
    try:
        if pred(root):
            return root
        for child in root:
            hit = find(child, pred, depth + 1)
            if hit:
                return hit
    except Exception:
        return None
    return None


def shown(a):
    return a.getState().contains(pyatspi.STATE_SHOWING)


def by(role, name):
    return lambda a: a.getRoleName() == role and a.name == name and shown(a)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True, timeout=TIMEOUT)
    pump(0.5)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True, timeout=TIMEOUT)
    pump(0.5)


def focus_main_window():
    # No window manager runs here: the test gives the main window the keyboard itself.
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Oddsmith 97", "windowfocus", "--sync"],
                   check=True, timeout=TIMEOUT, stdout=subprocess.DEVNULL)
    pump(0.5)


def text_of(a):
    return a.queryText().getText(0, -1)


def check(cond, msg):
    if not cond:
        fail(msg)
    print("ok: " + msg)


work = tempfile.mkdtemp(prefix="o97-season-")
season = os.path.join(work, "season")
subprocess.run([makepool, "--players", "3", season_files, season], check=True, timeout=60,
               stdout=subprocess.DEVNULL)
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
if "ASAN_OPTIONS" in env:
    # Under the sanitizers: libxkbcommon-x11, which the xcb platform loads the keyboard map
    # with, copies X's unterminated names with strndup, which strict_string_checks reports.
    # That one library's calls are let through; every check stays on for the program.
    suppressions = os.path.join(work, "asan.supp")
    with open(suppressions, "w") as f:
        f.write("interceptor_via_lib:libxkbcommon-x11.so\n")
    env["ASAN_OPTIONS"] += ":suppressions=" + suppressions
proc = subprocess.Popen([program, "--today", "1997-10-08", season], env=env)
try:
    app = wait_for("the program on the bus", lambda: next(
        (a for a in pyatspi.Registry.getDesktop(0) if a and a.name == "Oddsmith97" and a.childCount), None))
    week = wait_for("the week selector", lambda: find(app, by("combo box", "Week")))
    focus_main_window()

    # The week selector: its purpose as its name, its entry as its text and as the selected
    # item of its list; Down changes both and says so.
    before = text_of(week)
    check(before.startswith("Week "), "the week selector reads its week: " + before)
    items = week[0]
    selected = [items[i].name for i in range(items.childCount)
                if items[i].getState().contains(pyatspi.STATE_SELECTED)]
    check(selected == [before], "its list has the week shown selected: %s" % selected)
    check(week.queryComponent().grabFocus(), "the week selector takes the focus")
    pump()
    del events[:]
    key("Down")
    after = wait_for("the week after Down", lambda: text_of(week) if text_of(week) != before else None)
    check(after == "Week %02d" % (int(before[5:]) + 1), "Down moves to the next week: " + after)
    heard = [e for e in events if e[1] == "combo box" and e[2] == "Week"]
    check(any(e[0] == "object:text-changed:insert" and e[3] == after for e in heard),
          "the change is announced: %s" % heard)

    # A Matchups cell: its column and row headings.
    key("ctrl+5")
    grid = wait_for("a matchup grid", lambda: find(app, lambda a: a.getRoleName() == "table" and
                                                   a.name.startswith("Matchup, ") and shown(a)))
    table = grid.queryTable()
    check(table.getColumnDescription(8) == "last4", "a Matchups column has its heading: %r" % table.getColumnDescription(8))
    header = table.getColumnHeader(8)
    check(header is not None and header.name == "last4", "... as its header cell")
    cell = table.getAccessibleAt(1, 8)
    team = table.getAccessibleAt(1, 0).name.strip()
    check(table.getRowDescription(1) == team, "the row is its team's: %r" % table.getRowDescription(1))
    print("cell", cell.name)

    # The entry screen's Player name.
    key("ctrl+7")
    player = wait_for("the Player name list", lambda: find(app, by("combo box", "Player name")))
    check(text_of(player) != "", "Player name reads its entry: " + text_of(player))

    # The pool manager: Deadline and Replay; then the password box.
    key("ctrl+m")
    deadline = wait_for("the Deadline list", lambda: find(app, by("combo box", "Deadline")))
    check(text_of(deadline) == "Friday", "Deadline reads its day: " + text_of(deadline))
    replay = find(app, by("combo box", "Replay"))
    check(replay is not None and text_of(replay) != "", "Replay reads its entry: %s" % (replay and text_of(replay)))

    button = find(app, by("push button", "Password"))
    check(button is not None, "the Password button")
    button.queryAction().doAction(0)
    box = wait_for("the password box", lambda: find(app, lambda a: a.name == "Password" and shown(a) and
                                                    a.getRoleName() in ("text", "password text")))
    del events[:]
    secret = "kq7zx"
    type_text(secret)
    key("BackSpace", "BackSpace")
    typed = [e for e in events if e[0].startswith("object:text-changed")]
    check(typed, "typing in the password box is announced")
    check(box.getRoleName() == "password text", "the box is a password box once typed in")
    leaked = [e for e in events if e[3] and any(ch in e[3] for ch in secret)]
    check(not leaked, "no typed character on the bus: %s" % leaked)
    check(all(ch not in text_of(box) for ch in secret), "the box's text is masked: %r" % text_of(box))
    key("Escape")
    # Opened again, the box starts afresh: what was typed leaves it masked.
    button.queryAction().doAction(0)
    wait_for("the password box again", lambda: shown(box))
    pump(0.5)
    leaked = [e for e in events if e[3] and any(ch in e[3] for ch in secret)]
    check(not leaked, "no typed character on the bus when the box is emptied: %s" % leaked)

    # A new password, typed twice and confirmed in the real message box: the keys come back
    # to the Password button, not to the first toolbar button.
    for _ in range(2):
        type_text("pw1")
        key("Return")
    alert = wait_for("the question", lambda: find(pyatspi.Registry.getDesktop(0), lambda a: a.getRoleName() == "alert"
                                                  and shown(a)))
    check("Really Change Your Password?" in " ".join(c.name for c in alert), "the question is asked")
    key("Return")
    focus_main_window()  # as the desktop's window manager does when the box goes
    wait_for("the keys back on Password", lambda: button.getState().contains(pyatspi.STATE_FOCUSED))
    check(True, "the keys are back on Password")

    # With a password set the Scores screen is locked: its boxes are read-only and not
    # editable to a screen reader either.
    key("ctrl+3")
    score = wait_for("a Score box", lambda: find(app, lambda a: a.getRoleName() == "text" and
                                                 a.name.startswith("Score, ") and shown(a)))
    state = score.getState()
    check(state.contains(pyatspi.STATE_READ_ONLY) and not state.contains(pyatspi.STATE_EDITABLE),
          "a locked Score box is read-only, not editable: %s" % score.name)
    check(score.queryText() is not None, "... and keeps its text")
finally:
    proc.terminate()
    try:
        proc.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
    shutil.rmtree(work, ignore_errors=True)
print("PASS")

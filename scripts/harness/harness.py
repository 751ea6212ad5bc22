# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""What the desktop tests, the Windows tests and the scripts share: a private desktop, and the
player's own channels to read and drive the real program on it.

A Desktop starts, each of its own and each optional: an X server (through
scripts/xvfb-run-quorvant.sh, the project's one start of Xvfb), a D-Bus session bus with the
AT-SPI bus launcher, and a window manager or compositor, pluggable: an X11WindowManager
(Openbox, or any that names its check window on the root), or a Wayland compositor (Weston).
Programs started through it find only these; everything it started ends with it. Missing
packages end a test with exit code 77 (skip).

    with harness.Desktop(window_manager=harness.Openbox(panel=120)) as desktop:
        game, app, main = harness.start_game(desktop, quorvant)   # its process, bus root, window
        harness.press(harness.control(main, "Geef een beoordeling", "push button"))
        harness.wait_until(lambda: harness.find(app, name="Aantal rij 2"), "row 2's count")
        shot = harness.Screenshot()                               # the screen, as pixels

The tests find this module through PYTHONPATH, which CTest sets for them (tests/CMakeLists.txt),
and the scripts set for themselves; run a test by hand with `ctest --preset normal -R NAME`. As a command it runs COMMAND on a desktop
of its own and ends with it (scripts/windows-wine.sh takes its Wine session's display so):

    harness.py [--screen WIDTHxHEIGHT] [--openbox] COMMAND [ARGS...]
"""

import math
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
XVFB_RUN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "xvfb-run-quorvant.sh")
SETUP_HINT = "scripts/setup.sh installs the Debian packages"


# --- Findings and waits ---------------------------------------------------------------------------

def skip(reason):
    print(f"SKIP: {reason} ({SETUP_HINT})", file=sys.stderr)
    sys.exit(SKIP)


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def missing_tools(*tools):
    """Those of `tools` that are not on PATH."""
    return [tool for tool in tools if shutil.which(tool) is None]


class Findings:
    """Collects what was not as expected, so one run reports every finding, not only the first."""

    def __init__(self):
        self.failed = []

    def check(self, ok, message):
        if not ok:
            self.failed.append(message)
            print(f"  not as expected: {message}", file=sys.stderr)

    def expect(self, ok, what):
        """As check, and says what was seen when it was as expected, for the log."""
        if ok:
            print("seen: " + what)
        self.check(ok, what)

    def conclude(self, success):
        """Fails with the number of findings, or prints `success`."""
        if self.failed:
            fail(f"{len(self.failed)} finding(s)")
        print(success)


def run(*argv):
    """What a command prints on its standard output; its status and errors are not looked at."""
    return subprocess.run(argv, capture_output=True, text=True, check=False).stdout


def pump(seconds=0.0):
    """Lets this process take in the bus's events (pyatspi delivers them on GLib's main loop)."""
    from gi.repository import GLib

    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= deadline:
            return
        time.sleep(0.02)


# The one deadline of a wait for something that must come: far beyond what a loaded machine
# needs, so that only what never comes ends a wait.
DEADLINE = 60.0


def wait_until(condition, what, timeout=DEADLINE, interval=0.1, fatal=True):
    """Polls `condition` until it gives something true, and returns that. After `timeout` s it
    fails, saying `what` it waited for (a text, or a function giving one from what stands then);
    with fatal=False it says so as well and returns the last value, for the caller's finding.
    While the bus is in use its events are taken in between."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            result = condition()
        except Exception as error:  # a window or an accessible that went away while being read
            result, last = None, error
        else:
            last = None
        if result:
            return result
        if time.monotonic() > deadline:
            said = (f"timed out after {timeout:g} s waiting for {what() if callable(what) else what}" +
                    (f" (last error: {last})" if last else ""))
            if not fatal:
                print(f"  {said}", file=sys.stderr)
                return result
            fail(said)
        if "pyatspi" in sys.modules:
            pump(interval)
        else:
            time.sleep(interval)


def wait_steady(read, what, key=lambda value: value, fatal=True):
    """Reads `read()` until it gives something true whose `key` the read after it gives again, and
    returns that last value: a drawing read from the screen once it is drawn whole, not while it
    is being drawn. After the deadline as wait_until."""
    last = [None]

    def steady():
        before, last[0] = last[0], read()
        return last[0] if last[0] and before and key(before) == key(last[0]) else None

    return wait_until(steady, what, fatal=fatal) or last[0]


def _read_fd_line(fd, what, timeout=DEADLINE, ends_quietly=False):
    """The first line a child writes to the pipe `fd` (a display number, a bus address). If the
    child closes the pipe first: None when it `ends_quietly` (it says why itself), else a failure."""
    os.set_blocking(fd, False)
    data = b""
    deadline = time.monotonic() + timeout
    try:
        while b"\n" not in data:
            if time.monotonic() > deadline:
                fail(f"{what} did not start within {timeout:.0f} s")
            try:
                chunk = os.read(fd, 4096)
            except BlockingIOError:
                time.sleep(0.05)
                continue
            if not chunk:
                if ends_quietly:
                    return None
                fail(f"{what} exited before it was ready")
            data += chunk
    finally:
        os.close(fd)
    return data.decode().strip()


# --- Window managers and compositors --------------------------------------------------------------

class X11WindowManager:
    """A window manager on the desktop's X server, ready once it names its check window on the
    root (_NET_SUPPORTING_WM_CHECK), as every EWMH window manager does."""

    def __init__(self, argv, env=None):
        self.argv = list(argv)
        self.env = env or {}
        self.program_env = {}  # what a program started on the desktop needs of this one

    def command(self, desktop):
        """The command line that starts it on `desktop`."""
        return self.argv

    def start(self, desktop):
        argv = self.command(desktop)
        process = desktop.spawn(os.path.basename(argv[0]), argv, env=dict(desktop.env, **self.env),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def ready():
            if process.poll() is not None:
                fail(f"{argv[0]} exited with code {process.returncode} before it managed the screen")
            return prop("root", "_NET_SUPPORTING_WM_CHECK")

        wait_until(ready, f"{argv[0]} to manage the screen")


class Openbox(X11WindowManager):
    """openbox with the system's configuration; or, given a `panel`, with one whose only setting
    is a margin of that many pixels at the bottom of the screen, as a panel there reserves it: the
    work area (_NET_WORKAREA) is then the screen less it."""

    def __init__(self, panel=None):
        super().__init__(["openbox", "--sm-disable"])
        self.panel = panel

    def command(self, desktop):
        if self.panel is None:
            return self.argv
        path = os.path.join(desktop.folder, "openbox-rc.xml")
        with open(path, "w") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n<openbox_config xmlns="http://openbox.org/3.4/rc">\n'
                    f"  <margins><top>0</top><bottom>{self.panel}</bottom><left>0</left><right>0</right></margins>\n"
                    "</openbox_config>\n")
        return self.argv + ["--config-file", path]

    def start(self, desktop):
        super().start(desktop)
        if self.panel is not None:
            width, height = (int(v) for v in desktop.screen.split("x"))
            expected = (0, 0, width, height - self.panel)
            wait_until(lambda: prop("root", "_NET_WORKAREA") and work_area() == expected,
                       f"the work area {expected}")


class Weston:
    """weston's headless backend as the desktop's Wayland compositor, of the desktop's screen
    size, with its debug protocol on, so that a test can read what a program asked of it
    (weston-debug proto)."""

    SOCKET = "wayland-quorvant"

    def __init__(self):
        # As a Wayland session sets it: Qt then takes its Wayland platform, and no X platform.
        self.program_env = {"WAYLAND_DISPLAY": self.SOCKET, "XDG_SESSION_TYPE": "wayland", "QT_QPA_PLATFORM": None}

    def start(self, desktop):
        if missing_tools("weston"):
            skip("weston is not installed (Debian package weston)")
        width, height = desktop.screen.split("x")
        env = dict(desktop.env, WAYLAND_DISPLAY=self.SOCKET)
        desktop.spawn("weston", ["weston", "--backend=headless-backend.so", f"--socket={self.SOCKET}",
                                 f"--width={width}", f"--height={height}", "--idle-time=0", "--debug"],
                      env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = os.path.join(env["XDG_RUNTIME_DIR"], self.SOCKET)
        wait_until(lambda: os.path.exists(socket), "weston's socket")


# --- The desktop -----------------------------------------------------------------------------------

class Desktop:
    """A desktop of the test's own: an X server (x11), a session bus and an accessibility bus
    (buses), and a window manager or compositor (window_manager), each when asked for."""

    def __init__(self, screen="1280x1024", x11=True, buses=True, window_manager=None):
        self.screen = screen
        self.x11 = x11
        self.buses = buses
        self.window_manager = window_manager
        self.env = dict(os.environ)
        self.display = None
        self._children = []  # (what, Popen), ended last-started first
        self.folder = tempfile.mkdtemp(prefix="quorvant-desktop-")

    def __enter__(self):
        if self.buses:
            for program in missing_tools("dbus-daemon", "dbus-send"):
                skip(f"{program} is not installed")
            if not os.access(LAUNCHER, os.X_OK):
                skip(f"{LAUNCHER} is missing (Debian package at-spi2-core)")
            try:
                import gi  # noqa: F401

                import pyatspi  # noqa: F401  (reads the bus address only when first used)
            except ImportError:
                skip("pyatspi is missing (Debian package python3-pyatspi; run by /usr/bin/python3)")
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def spawn(self, what, argv, env=None, pass_fds=(), **kwargs):
        """Starts a helper program (a compositor, a window manager) that ends with the desktop."""
        process = subprocess.Popen(argv, env=env or self.env, pass_fds=pass_fds, start_new_session=True,
                                   stdin=subprocess.DEVNULL, **kwargs)
        self._children.append((what, process))
        return process

    def _start(self):
        # Nothing of the caller's desktop may leak in: a program must find only these.
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                     "QT_QPA_PLATFORM"):
            self.env.pop(name, None)
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        self.env["XDG_RUNTIME_DIR"] = runtime
        if self.x11:
            self.display = self.env["DISPLAY"] = self._start_x_server()
        if self.buses:
            self._start_buses()
        # The tools this process runs (xprop, xdotool, import) and pyatspi read the same variables.
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "AT_SPI_BUS_ADDRESS"):
            if name in self.env:
                os.environ[name] = self.env[name]
            else:
                os.environ.pop(name, None)
        if self.window_manager is not None:
            self.window_manager.start(self)

    def _start_buses(self):
        read, write = os.pipe()
        # Their chatter (fd limits, service activation) is no finding of the test.
        self.spawn("dbus-daemon", ["dbus-daemon", "--session", "--nofork", f"--print-address={write}"],
                   pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_fd_line(read, "dbus-daemon")
        self.spawn("at-spi-bus-launcher", [LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        wait_until(self._a11y_bus_ready, "the AT-SPI bus")

    def _start_x_server(self):
        """The display of an X server started by the project's Xvfb script, which hands it on
        once it answers a client; the server lives as long as the script's command (a sleep)."""
        read, write = os.pipe()
        # Ended with the desktop: quietly, so that the script does not report its command killed.
        script = self.spawn("Xvfb", [XVFB_RUN, "--screen", self.screen, "sh", "-c",
                                     f'trap "exit 0" TERM; echo "$DISPLAY" >&{write} && sleep infinity & wait'],
                            pass_fds=(write,), stdout=subprocess.DEVNULL)
        os.close(write)
        # The script tries Xvfb up to three times, each with a wait for its first answer.
        display = _read_fd_line(read, "the Xvfb script", timeout=120, ends_quietly=True)
        if display is None:
            code = script.wait()
            if code == SKIP:
                skip("Xvfb or xdpyinfo is not installed")
            # The script has said why (X SERVER DID NOT COME UP, status 70): its status is passed on.
            print(f"FAIL: {os.path.basename(XVFB_RUN)} ended with status {code} before it gave a display",
                  file=sys.stderr)
            sys.exit(code or 1)
        return display

    def _a11y_bus_ready(self):
        result = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=self.env,
                                capture_output=True, text=True)
        return result.returncode == 0 and "unix:" in result.stdout

    def program_env(self, env=None):
        """The environment of a program started on this desktop: Qt's accessibility on, the X
        platform or what the compositor asks for, and `env` over it (a value None removes one)."""
        child_env = dict(self.env)
        if self.buses:
            child_env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            child_env["QT_ACCESSIBILITY"] = "1"
        if self.x11:
            child_env["QT_QPA_PLATFORM"] = "xcb"
        wanted = dict(getattr(self.window_manager, "program_env", {}))
        wanted.update(env or {})
        for name, value in wanted.items():
            if value is None:
                child_env.pop(name, None)
            else:
                child_env[name] = value
        return child_env

    def start(self, argv, env=None, what=None, **kwargs):
        """Starts a program on this desktop (see program_env); it ends with the desktop."""
        return self.spawn(what or os.path.basename(argv[0]), argv, env=self.program_env(env), **kwargs)

    def check_running(self, process):
        code = process.poll()
        if code is not None:
            fail(f"{process.args[0]} exited with code {code}")

    def application(self, name, process=None, timeout=DEADLINE):
        """The accessible root of the application called `name`, once it has a window."""
        import pyatspi

        def found():
            if process is not None:
                self.check_running(process)
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == name and app.childCount > 0:
                    return app
            return None

        return wait_until(found, f"application {name!r} on the AT-SPI bus", timeout=timeout)

    def close(self):
        while self._children:
            what, process = self._children.pop()
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


# --- The X server's view: windows as a task bar and a pager read them ------------------------------

def prop(window, name):
    """The value part of one property as xprop prints it, or None when the window lacks it."""
    out = run("xprop", *(["-root"] if window == "root" else ["-id", window]), name)
    if "not found" in out or "no such atom" in out or "=" not in out and ":" not in out:
        return None
    return out.split("=", 1)[1].strip() if "=" in out else out.split(":", 1)[1].strip()


def windows(name="_NET_CLIENT_LIST"):
    """Window ids of a root list property (_NET_CLIENT_LIST, ..._STACKING), bottom to top."""
    value = prop("root", name) or ""
    return [hex(int(w, 16)) for w in re.findall(r"0x[0-9a-f]+", value)]


def visible_windows(caption_wanted):
    """The mapped X windows with this caption, managed or not (xdotool's search), as ids."""
    out = run("xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(caption_wanted)}$")
    return [line for line in out.split() if line.isdigit()]


def caption(window):
    value = prop(window, "_NET_WM_NAME") or prop(window, "WM_NAME") or '""'
    return value.strip('"')


def client(caption_wanted, size=None):
    """The managed window with this caption (and client size), or None."""
    for w in windows("_NET_CLIENT_LIST"):
        if caption(w) == caption_wanted and (size is None or geometry(w)[2:] == size):
            return w
    return None


def geometry(window):
    """(x, y, width, height) of the client area on the screen."""
    info = run("xwininfo", "-id", window)
    field = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))  # noqa: E731
    return field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")


def frame(window):
    """(left, top, width, height) of the whole window, frame included, from _NET_FRAME_EXTENTS."""
    extents = prop(window, "_NET_FRAME_EXTENTS")
    if extents is None:
        fail(f"{caption(window)!r} has no _NET_FRAME_EXTENTS")
    left, right, top, bottom = (int(v) for v in extents.split(","))
    x, y, w, h = geometry(window)
    return x - left, y - top, w + left + right, h + top + bottom


def work_area():
    """(left, top, width, height) of the screen less its panels, as the window manager says."""
    return tuple(int(v) for v in prop("root", "_NET_WORKAREA").split(",")[:4])


def size_hints(window):
    """(minimum, maximum) size the window asks for in WM_NORMAL_HINTS, each (w, h) or None."""
    hints = run("xprop", "-id", window, "WM_NORMAL_HINTS")

    def size(label):
        found = re.search(label + r" size: (\d+) by (\d+)", hints)
        return tuple(int(v) for v in found.groups()) if found else None

    return size("minimum"), size("maximum")


def taskbar_entries():
    """What a task bar lists: managed windows that neither skip it nor have an owner."""
    entries = []
    for w in windows("_NET_CLIENT_LIST"):
        skips = "_NET_WM_STATE_SKIP_TASKBAR" in (prop(w, "_NET_WM_STATE") or "")
        if not skips and prop(w, "WM_TRANSIENT_FOR") is None:
            entries.append(caption(w))
    return entries


def above(upper, lower):
    order = windows("_NET_CLIENT_LIST_STACKING")
    return upper in order and lower in order and order.index(upper) > order.index(lower)


# --- The program's view: its controls on the AT-SPI bus --------------------------------------------

def fresh(node):
    """The node as the program reports it now, not as this process last cached it."""
    node.clearCache()
    return node


def walk(root):
    """`root` and every accessible below it, depth first."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        stack.extend(node.getChildAtIndex(i) for i in reversed(range(node.childCount)))


def find_all(root, name=None, role=None, showing=None, description=None):
    """Accessibles below `root` with this name, role name ("push button", "label", ...),
    description and state."""
    import pyatspi

    found = []
    for node in walk(root):
        if name is not None and node.name != name:
            continue
        if description is not None and node.description != description:
            continue
        if role is not None and node.getRoleName() != role:
            continue
        if showing is not None and node.getState().contains(pyatspi.STATE_SHOWING) != showing:
            continue
        found.append(node)
    return found


def find(root, **criteria):
    """The one accessible matching `criteria` (see find_all), or None; fails if several match."""
    found = find_all(root, **criteria)
    if len(found) > 1:
        fail(f"{len(found)} accessibles match {criteria}")
    return found[0] if found else None


def control(root, name=None, role=None, description=None):
    """The one showing control below `root` with this name, role and description, once it is there."""

    def found():
        matches = find_all(root, name=name, role=role, description=description, showing=True)
        return matches[0] if len(matches) == 1 else None

    said = " ".join(f"{key} {value!r}" for key, value in (("name", name), ("description", description)) if value)
    return wait_until(found, f"the control {said} ({role or 'any role'})")


def has_state(node, state):
    """Whether the program reports `node` now in `state` ("focused", "pressed", "active", ...)."""
    import pyatspi

    return fresh(node).getState().contains(getattr(pyatspi, "STATE_" + state.upper().replace(" ", "_")))


def text_of(node):
    """The text a control holds through the text interface, or None where it has none."""
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def press(node, action="Press"):
    """Runs the named action (Qt's buttons offer "Press") through the action interface."""
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == action:
            if not actions.doAction(i):
                fail(f"{action} on {node.name!r} was refused")
            return
    fail(f"{node.name!r} has no action {action!r}")


def describe(node):
    """One line a report can quote: role, name, description and text."""
    return (f"role={node.getRoleName()!r} name={node.name!r} description={node.description!r}"
            f" text={text_of(node)!r}")


def scaled(value, scale):
    """Qt's size in screen pixels for `value` of its own pixels: rounded half up, as qRound."""
    return math.floor(value * scale + 0.5)


def box(node, scale=1):
    """(left, top, width, height) of `node` on the screen. The bus gives extents in Qt's own
    pixels, which `scale` (the screen's pixels per Qt pixel) turns into the screen's."""
    import pyatspi

    extents = fresh(node).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return tuple(scaled(v, scale) for v in (extents.x, extents.y, extents.width, extents.height))


def xdotool(*argv, display=None):
    """An xdotool action on this process's X server, or on `display` where the player's pointer
    and keyboard are another server's (the one that shows a nested compositor)."""
    env = None if display is None else dict(os.environ, DISPLAY=display)
    subprocess.run(["xdotool", *map(str, argv)], env=env, capture_output=True, check=False)


def place(target, scale=1, offset=(0, 0)):
    """(left, top, width, height) on the screen of `target`: an accessible (see box), or a box
    already in the screen's pixels; `offset` is added where the bus knows places only within the
    window (on Wayland): where the window's client area stands on the screen."""
    left, top, width, height = target if isinstance(target, tuple) else box(target, scale)
    return left + offset[0], top + offset[1], width, height


def pointer_to(target, scale, offset, display, *then, below=0):
    """Moves the X pointer to the middle of `target` (see place), `below` pixels lower, and does
    `then` there (xdotool's click, mousedown or mouseup)."""
    left, top, width, height = place(target, scale, offset)
    x, y = left + width // 2, top + height // 2 + below
    if display is None:
        xdotool("mousemove", "--sync", x, y, *then)
    else:
        # Not --sync, which on the host of a nested compositor waits for a motion that never comes
        # when the pointer is already there; the pause lets the compositor see it arrive.
        xdotool("mousemove", x, y, "sleep", "0.1", *then, display=display)


def click(target, scale=1, offset=(0, 0), display=None):
    """A left click in the middle of `target` by the X pointer, as the player makes it: an
    accessible, whose extents the bus gives in Qt's own pixels and `scale` (the screen's pixels
    per Qt pixel) turns into the screen's, or a box on the screen; `offset` and `display` as in
    place and xdotool."""
    pointer_to(target, scale, offset, display, "click", "1")


def sentinel_press(button, scale=1, offset=(0, 0), display=None):
    """Presses `button` with the pointer and lets go off it, so that it is not clicked, and waits
    until the program has reported it pressed and then released. The program takes its X input
    in order, so it has then taken every click and key sent before: a check that such input
    changed nothing follows this, and so cannot pass before the input has landed. Returns
    whether the program showed both; when not (a window over the button, or the input before it
    never taken), that check proves nothing, and the caller reports it. `scale`, `offset` and
    `display` as in click."""
    pressed = lambda: has_state(button, "pressed")  # noqa: E731
    pointer_to(button, scale, offset, display, "mousedown", "1")
    seen = wait_until(pressed, "the press", fatal=False)
    # Released above it, outside: a button clicks only when released over itself.
    height = place(button, scale)[3]
    pointer_to(button, scale, offset, display, "mouseup", "1", below=-(height // 2 + 8))
    return bool(seen) and bool(wait_until(lambda: not pressed(), "the release", fatal=False))


def result_message(app, row):
    """The result message that row `row`, just scored, opens by the game's rules: "Goed!" for four
    black; the challenge when one code is left, the guess was wrong and a row is still free. It is
    waited for and returned (the accessible dialog), or None when the rules open none."""
    main = control(app, "Quorvant", "frame")
    black = wait_until(lambda: fresh(control(main, description=f"zwart, rij {row}")).name.strip(),
                       f"row {row}'s score")
    count = text_of(fresh(control(main, f"Aantal rij {row + 1}", "text"))).strip() if row < 12 else ""
    if black != "4" and count != "1":
        return None
    return control(app, "Quorvant", "dialog")


def close_result_message(app, row):
    """Closes by its "Sluiten" the result message that row `row` opens, if any (result_message)."""
    message = result_message(app, row)
    if message is not None:
        press(control(message, "Sluiten", "push button"))
        wait_until(lambda: not find_all(fresh(app), name="Quorvant", role="dialog", showing=True),
                   "the message to close")
    return message


def start_game(desktop, exe, env=None):
    """Starts the game `exe` on `desktop`: its process, its accessible root and its main window."""
    process = desktop.start([exe], env=env)
    app = desktop.application("Quorvant", process=process)
    window = wait_until(lambda: find(app, name="Quorvant", role="frame", showing=True), "the main window")
    return process, app, window


# --- Screenshots ------------------------------------------------------------------------------------

class Screenshot:
    """The whole screen (or one window) as ImageMagick's import takes it: pixels as (r, g, b)."""

    def __init__(self, window="root"):
        data = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], capture_output=True,
                              check=True).stdout
        # P6, width, height, maximum value, one whitespace byte, then the pixels.
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        if header is None:
            fail(f"import gave no 8-bit PPM ({data[:16]!r})")
        self.width, self.height = int(header.group(1)), int(header.group(2))
        self.pixels = data[header.end():]
        self._ppm = data

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def region(self, box):
        left, top, width, height = box
        return [self.pixel(x, y) for y in range(top, top + height) for x in range(left, left + width)]

    def ring(self, box, hidden=()):
        """The pixels of the outermost line round `box` that no rectangle of `hidden` covers."""
        left, top, width, height = box
        right, bottom = left + width - 1, top + height - 1
        points = [(x, y) for x in range(left, right + 1) for y in (top, bottom)]
        points += [(x, y) for y in range(top + 1, bottom) for x in (left, right)]
        return [self.pixel(x, y) for x, y in points
                if not any(h[0] <= x < h[0] + h[2] and h[1] <= y < h[1] + h[3] for h in hidden)]

    def save(self, path, box=None):
        """Writes the screenshot, or the part `box` of it, as a PNG file (by ImageMagick)."""
        crop = [] if box is None else ["-crop", "{2}x{3}+{0}+{1}".format(*box), "+repage"]
        subprocess.run(["convert", "ppm:-", *crop, f"png:{path}"], input=self._ppm, check=True)


# --- As a command -----------------------------------------------------------------------------------

def main(argv):
    """Runs a command on a desktop of its own (no buses), as the module's text says."""
    screen, window_manager = "1280x1024", None
    while argv and argv[0].startswith("--"):
        if argv[0] == "--screen" and len(argv) > 1:
            screen, argv = argv[1], argv[2:]
        elif argv[0] == "--openbox":
            window_manager, argv = Openbox(), argv[1:]
        else:
            break
    if not argv:
        fail(__doc__.rsplit("\n\n", 1)[-1].strip())
    # Ended from outside: the desktop goes with it, as with the command's own end.
    for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        signal.signal(number, lambda number, _: sys.exit(128 + number))
    with Desktop(screen=screen, buses=False, window_manager=window_manager) as desktop:
        command = desktop.start(argv)
        return command.wait()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

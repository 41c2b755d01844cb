#!/usr/bin/python3
"""The start-up harness's arithmetic on fixed input: how drawings become frames, clicks and intervals, its
statistics and ratios, what it reads from /proc, and the cookie file that its X server and clients share. Nothing
here starts a program or times anything."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # the source tree stays as it is checked out
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from Xlib import error as xerror, xauth  # noqa: E402

MS = harness.NS_PER_MS


def ticks(start_ms, count, every_ms):
    return [int((start_ms + i * every_ms) * MS) for i in range(count)]


class Frames(unittest.TestCase):
    def test_drawings_close_together_are_one_frame(self):
        cases = [
            # times of drawings (ms), the frames they make (start, end in ms)
            ([], []),
            ([5], [(5, 5)]),
            ([0, 1, 3.9, 50, 50.5, 120], [(0, 3.9), (50, 50.5), (120, 120)]),
            # the gap is measured from the drawing before, not from the frame's start
            ([0, 3, 6, 9, 12], [(0, 12)]),
            ([0, 4, 8], [(0, 0), (4, 4), (8, 8)]),
            # drawings read from the server in a different order than they happened
            ([50, 0, 1], [(0, 1), (50, 50)]),
        ]
        for drawn, expected in cases:
            with self.subTest(drawn=drawn):
                frames = harness.group_frames([int(t * MS) for t in drawn])
                self.assertEqual(frames, [(int(a * MS), int(b * MS)) for a, b in expected])

    def test_intervals_leave_out_pauses(self):
        # A driver opens a window, waits a second and holds a button: 66 ticks of 50 ms, of which one came 20 ms late
        # (so the one before is long and the one after short), then a pause and one more frame when it lets go.
        stamps = [0] + ticks(1000, 66, 50) + [int(4600 * MS)]
        stamps[31] += 20 * MS
        figures = harness.frame_figures(stamps, 200 * MS)
        self.assertEqual(figures["frames"], 68)
        self.assertAlmostEqual(figures["frame_med_ms"], 50)
        self.assertAlmostEqual(figures["frame_max_ms"], 70)
        # 65 intervals: 63 of 50 ms, one of 30 and one of 70; the 95th percentile lies among the 50s
        self.assertAlmostEqual(figures["frame_p95_ms"], 50)

    def test_intervals_at_the_pause_count_and_longer_ones_do_not(self):
        frames = harness.group_frames([int(t * MS) for t in (0, 200, 401, 451)])
        self.assertEqual(harness.frame_intervals(frames, 200 * MS), [200 * MS, 50 * MS])

    def test_percentile_of_a_late_tail(self):
        # 20 intervals, the last two slow: the 95th percentile lies between them, interpolated
        intervals = [50.0] * 18 + [60.0, 100.0]
        figures = harness.frame_figures([int(t * MS) for t in accumulate(intervals)], 200 * MS)
        self.assertAlmostEqual(figures["frame_p95_ms"], 60 + 0.05 * 40)
        self.assertAlmostEqual(figures["frame_max_ms"], 100)

    def test_no_interval_without_two_frames(self):
        self.assertEqual(harness.frame_figures([], 200 * MS), {"frames": 0})
        self.assertEqual(harness.frame_figures([0, int(1000 * MS)], 200 * MS), {"frames": 2})


def accumulate(intervals):
    stamps = [0.0]
    for interval in intervals:
        stamps.append(stamps[-1] + interval)
    return stamps


class Drawings(unittest.TestCase):
    # The screen's repaint when the previous program went, then a window of 678 x 385 at 621, 347: mapped at 20 ms,
    # drawn at 24 ms; a tool tip elsewhere at 30 ms.
    drawings = [(0, 0, 0, 1920, 1080), (24 * MS, 621, 347, 678, 385), (30 * MS, 10, 10, 100, 20)]
    window = (621, 347, 678, 385)

    def test_first_drawing_in_a_window_after_its_map(self):
        cases = [
            # since (ms), rectangle, expected (ms)
            (20, self.window, 24),
            (0, self.window, 0),  # the whole screen's repaint reaches the window too: only the map tells them apart
            (25, self.window, None),
            (25, None, 30),
            # touching one of the window's edges is outside it: right, left, top, bottom
            (20, (1299, 400, 10, 10), None),
            (20, (611, 400, 10, 10), None),
            (20, (700, 337, 10, 10), None),
            (20, (700, 732, 10, 10), None),
            (20, (1298, 731, 10, 10), 24),  # its last pixel
        ]
        for since, rect, expected in cases:
            with self.subTest(since=since, rect=rect):
                found = harness.first_drawing(self.drawings, since * MS, rect)
                self.assertEqual(found, None if expected is None else expected * MS)

    def test_click_runs_to_the_result_not_to_the_button(self):
        # A button drawn pressed at once and released later; the label that shows the result at 1.4 ms.
        button, label = (10, 352, 200, 30), (450, 318, 210, 24)
        clicked = 1000 * MS
        drawings = [(clicked + int(t * MS), *area) for t, area in ((0.3, button), (0.9, button), (1.4, label))]
        self.assertEqual(harness.click_times(drawings, clicked, label), (1.4, 0.3))
        self.assertEqual(harness.click_times(drawings, clicked), (0.3, 0.3))
        self.assertIsNone(harness.click_times(drawings[:2], clicked, label))


    def test_a_click_that_opens_a_window_runs_to_that_window(self):
        # The main window (1) mapped at start-up; a tool tip is no top-level map; the click at 1 s maps the window it
        # opens (2) at 1.004 s, and a window of another program (3) came before the click.
        clicked = 1000 * MS
        maps = [(10 * MS, 1), (500 * MS, 3), (clicked + 4 * MS, 2)]
        self.assertEqual(harness.opened_window(maps, clicked, {1}), (clicked + 4 * MS, 2))
        self.assertIsNone(harness.opened_window(maps[:2], clicked, {1}))
        self.assertIsNone(harness.opened_window(maps, clicked, {1, 2}))


class Summary(unittest.TestCase):
    rows = [
        {"program": "floor", "paint_ms": 30.0, "rss_mib": 29.0, "cpu_paint_ms": 25.0},
        {"program": "app", "paint_ms": 33.0, "rss_mib": 30.0, "cpu_paint_ms": None},
        {"program": "floor", "paint_ms": 28.0, "rss_mib": 29.5, "cpu_paint_ms": 27.0},
        {"program": "app", "paint_ms": 36.0, "rss_mib": 31.0, "cpu_paint_ms": None},
        {"program": "floor", "paint_ms": 40.0, "rss_mib": 29.2, "cpu_paint_ms": 26.0},
        {"program": "app", "paint_ms": 30.0, "rss_mib": 30.5, "cpu_paint_ms": None},
        {"program": "floor", "rss_mib": 29.4},
    ]

    def test_medians_extremes_and_ratios_to_the_reference(self):
        summary = harness.summarise(self.rows, ["floor", "app"], "floor")
        cases = [
            # program, figure, median, min, max, runs, ratio
            ("floor", "paint_ms", 30.0, 28.0, 40.0, 3, 1.0),
            ("app", "paint_ms", 33.0, 30.0, 36.0, 3, 33.0 / 30.0),
            ("floor", "rss_mib", 29.3, 29.0, 29.5, 4, 1.0),  # an even count: the middle two's mean
            ("app", "rss_mib", 30.5, 30.0, 31.0, 3, 30.5 / 29.3),
            ("floor", "cpu_paint_ms", 26.0, 25.0, 27.0, 3, 1.0),  # a run without the figure is left out
        ]
        for program, figure, median, low, high, runs, ratio in cases:
            with self.subTest(program=program, figure=figure):
                got = summary[program][figure]
                self.assertAlmostEqual(got["median"], median)
                self.assertEqual((got["min"], got["max"], got["n"]), (low, high, runs))
                self.assertAlmostEqual(got["ratio"], ratio)
        self.assertNotIn("cpu_paint_ms", summary["app"])

    def test_no_ratio_to_a_figure_the_reference_lacks(self):
        rows = [{"program": "floor", "paint_ms": 0.0}, {"program": "app", "paint_ms": 3.0, "click_ms": 1.0}]
        summary = harness.summarise(rows, ["floor", "app"], "floor")
        self.assertIsNone(summary["app"]["click_ms"]["ratio"])
        self.assertIsNone(summary["app"]["paint_ms"]["ratio"])

    def test_table_shows_each_median_with_its_range_and_the_ratio(self):
        summary = harness.summarise(self.rows, ["floor", "app"], "floor")
        lines = harness.format_table(summary, ["floor", "app"], "floor").splitlines()
        self.assertEqual(lines[0].split(), ["floor", "app", "app", "/", "floor"])

        def cells(label):
            line = next(line for line in lines if line.startswith(label))
            return line[len(label):].split()

        self.assertEqual(cells("exec to the first drawing in it, ms"),
                         ["30.00", "[28.00,", "40.00]", "33.00", "[30.00,", "36.00]", "1.10"])
        self.assertEqual(cells("CPU time to that drawing, ms"), ["26.00", "[25.00,", "27.00]", "-", "-"])
        self.assertEqual(cells("resident memory when settled, MiB"),
                         ["29.30", "[29.00,", "29.50]", "30.50", "[30.00,", "31.00]", "1.04"])
        self.assertEqual(len(lines), 4)  # the heading and no line for a figure that no program has


class Reading(unittest.TestCase):
    status = "Name:\ttallimo\nVmPeak:\t  412000 kB\nVmRSS:\t   31488 kB\nRssAnon:\t    3328 kB\nRssFile:\t   28160 kB\n"

    def test_memory_from_proc_status(self):
        self.assertEqual(harness.memory_of(self.status), (30.75, 3.25))

    def test_cookie_matches_local_clients_of_any_display_of_this_host_only(self):
        cookie = bytes(range(16))
        with tempfile.NamedTemporaryFile() as file:
            file.write(harness.xauthority_entry(b"benchhost", cookie))
            file.flush()
            authority = xauth.Xauthority(file.name)
            for display in (0, 7, 99):
                self.assertEqual(authority.get_best_auth(xauth.FamilyLocal, b"benchhost", display),
                                 (b"MIT-MAGIC-COOKIE-1", cookie))
            with self.assertRaises(xerror.XNoAuthError):
                authority.get_best_auth(xauth.FamilyLocal, b"otherhost", 7)

    def test_arguments(self):
        good = harness.parse_arguments(["--click-at", "b=5,6", "--result-at", "b=1,2,3,4", "a=prog x", "b=drive y"])
        self.assertEqual((good.names, good.ref, good.commands["a"]), (["a", "b"], "a", "prog x"))
        self.assertFalse(good.to_new_window)
        self.assertTrue(harness.parse_arguments(["--to-new-window", "a=prog"]).to_new_window)
        self.assertEqual((good.clicks, good.results), ({"b": (5, 6)}, {"b": (1, 2, 3, 4)}))
        bad = [
            ["a"],
            ["=prog"],
            ["a=prog", "a=other"],
            ["--ref", "c", "a=prog", "b=other"],
            ["--click-at", "c=1,2", "a=prog"],
            ["--click-at", "a=1", "a=prog"],
            ["--result-at", "a=1,2,x,4", "a=prog"],
            ["-n", "0", "a=prog"],
        ]
        for argv in bad:
            with self.subTest(argv=argv), self.assertRaises(SystemExit), contextlib.redirect_stderr(io.StringIO()):
                harness.parse_arguments(argv)


if __name__ == "__main__":
    unittest.main()

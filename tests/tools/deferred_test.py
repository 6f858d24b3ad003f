"""Contents made side by side: each lands under its own name, in the order listed, and a failure
stops the run naming the file that failed."""
import os
import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))

from assetgen import deferred  # noqa: E402
from assetgen.deferred import Deferred  # noqa: E402


class DeferredTest(unittest.TestCase):
    def test_contents_keep_their_names_and_order_whatever_finishes_first(self):
        # The costliest start first, so the results come back out of order; the one made in a
        # worker tells by its process id.
        files = {"a.txt": b"plain", "b.png": Deferred(lambda: b"small", cost=1), "c.json": b"{}",
                 "d.png": Deferred(lambda: b"large", cost=100), "e.png": Deferred(lambda: os.getpid(), cost=50)}
        made = deferred.make_all(files)
        self.assertIs(made, files)
        self.assertEqual(list(made), ["a.txt", "b.png", "c.json", "d.png", "e.png"])
        self.assertEqual([made[name] for name in ("a.txt", "b.png", "c.json", "d.png")], [b"plain", b"small", b"{}", b"large"])
        if deferred._workers() > 1:
            self.assertNotEqual(made["e.png"], os.getpid())

    def test_a_failure_names_its_file_and_what_went_wrong(self):
        def broken():
            raise ValueError("no such colour")
        files = {"good.png": Deferred(lambda: b"ok"), "res/broken.png": Deferred(broken)}
        with self.assertRaises(SystemExit) as stopped:
            deferred.make_all(files)
        self.assertIn("res/broken.png could not be made", str(stopped.exception.code))
        self.assertIn("ValueError: no such colour", str(stopped.exception.code))


if __name__ == "__main__":
    unittest.main()

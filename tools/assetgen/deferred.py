"""Contents made later, side by side in worker processes: the pictures are drawn pixel by pixel in
Python, each on one core, and the pack has a few hundred of them.

A Deferred holds a function of no arguments that gives the content. Worker processes are forked
after the contents are listed, so they find every function (closures included) in their copy of
the memory; only the finished bytes travel back. Where forking is not offered the contents are
made one after another in this process, the same bytes either way."""
import multiprocessing
import os
import traceback


class Deferred:
    """A file's content, made when make_all() is called; `cost` (the pixels it draws, say) orders
    the work so that the longest pieces start first."""

    def __init__(self, make, cost=0):
        self.make, self.cost = make, cost


# The work of a pool, as its workers inherit it when they are forked.
_pending = []


def _make(index):
    try:
        return index, _pending[index](), None
    except BaseException:  # noqa: BLE001: reported by the parent, naming the file; a worker never dies of it
        return index, None, traceback.format_exc()


def _workers():
    try:
        cores = len(os.sched_getaffinity(0))
    except AttributeError:
        cores = os.cpu_count() or 1
    return cores if "fork" in multiprocessing.get_all_start_methods() else 1


def run_all(work):
    """The results of the (name, function) pairs, in their order; a failure stops the run with the
    name of what failed and the worker's traceback."""
    work = list(work)
    order = sorted(range(len(work)), key=lambda i: -getattr(work[i][1], "cost", 0))
    makers = [item[1].make if isinstance(item[1], Deferred) else item[1] for item in work]
    results = [None] * len(work)
    workers = min(_workers(), len(work))

    def collect(answers):
        for index, result, failure in answers:
            if failure is not None:
                raise SystemExit(f"{work[index][0]} could not be made:\n{failure}")
            results[index] = result

    global _pending
    _pending = makers
    try:
        if workers <= 1:
            collect(map(_make, order))
        else:
            with multiprocessing.get_context("fork").Pool(workers) as pool:
                collect(pool.imap_unordered(_make, order))
    finally:
        _pending = []
    return results


def make_all(files):
    """Replaces each Deferred content of the {name: content} map by what it makes, in place: the
    names keep their order."""
    names = [name for name, content in files.items() if isinstance(content, Deferred)]
    for name, content in zip(names, run_all((name, files[name]) for name in names)):
        files[name] = content
    return files

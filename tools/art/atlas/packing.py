"""Arranges rectangles on as little texture as it can, by the maximal-rectangles method."""

from typing import NamedTuple

PAGE_SIDE = 4096


class Box(NamedTuple):
    left: int
    top: int
    right: int
    bottom: int


class Layout(NamedTuple):
    width: int
    height: int
    corners: dict  # The top left corner of each rectangle on this page.


def pack(sizes):
    """Layouts that together hold a {key: (width, height)} of rectangles, none larger than a page."""
    waiting = dict(sorted(sizes.items(), key=lambda item: item[1][::-1], reverse=True))
    while waiting:
        layout = _fill(waiting, PAGE_SIDE)
        if len(layout.corners) == len(waiting):
            # The last page is seldom full, and some widths leave fewer gaps than others.
            trials = (_fill(waiting, width) for width in range(512, PAGE_SIDE + 1, 512))
            layout = min((trial for trial in trials if len(trial.corners) == len(waiting)),
                         key=lambda trial: trial.width * trial.height)
        yield layout
        waiting = {key: size for key, size in waiting.items() if key not in layout.corners}


def _fill(sizes, page_width):
    """Puts each rectangle in turn as near the top as it goes, and skips those that find no room."""
    free = [Box(0, 0, page_width, PAGE_SIDE)]
    used = {}
    for key, (width, height) in sizes.items():
        places = [(box.top, box.left) for box in free if box.right - box.left >= width and box.bottom - box.top >= height]
        if places:
            top, left = min(places)
            used[key] = Box(left, top, left + width, top + height)
            free = _subtract(free, used[key])
    return Layout(max((box.right for box in used.values()), default=0),
                  max((box.bottom for box in used.values()), default=0),
                  {key: (box.left, box.top) for key, box in used.items()})


def _subtract(free, taken):
    """The largest empty boxes, overlapping each other, that are left once `taken` is in use."""
    kept, pieces = [], set()
    for box in free:
        left, top, right, bottom = box
        if left >= taken.right or right <= taken.left or top >= taken.bottom or bottom <= taken.top:
            kept.append(box)
        else:
            around = (Box(left, top, taken.left, bottom), Box(taken.right, top, right, bottom),
                      Box(left, top, right, taken.top), Box(left, taken.bottom, right, bottom))
            pieces.update(piece for piece in around if piece.left < piece.right and piece.top < piece.bottom)
    rivals = kept + list(pieces)
    return kept + [piece for piece in pieces if not any(box is not piece and _contains(box, piece) for box in rivals)]


def _contains(outer, inner):
    return outer.left <= inner.left and outer.top <= inner.top and outer.right >= inner.right and outer.bottom >= inner.bottom

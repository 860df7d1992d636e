"""Lays the game's diamond cells over a scene; src/screens/map/walk/ reads the result."""

COLUMNS, ROWS = 78, 40


def _centre(column, row):
    return 16 * column + 16, 16 * row + (16 if column % 2 else 8)


def _neighbours(column, row):
    upper = row - 1 + column % 2
    return [(column - 2, row), (column + 2, row), (column, row - 1), (column, row + 1),
            *((column + side, upper + drop) for side in (-1, 1) for drop in (0, 1))]


def _reachable(cells, nooks):
    free, frontier = set(nooks), [(COLUMNS // 2, ROWS // 2)]
    unseen = set(cells)
    while frontier:
        if (cell := frontier.pop()) in unseen:
            unseen.remove(cell)
            free.add(cell)
            frontier += _neighbours(*cell)
    return free


def _leaks(free):
    """Sideways steps between two free cells that would slip through where two blocked ones meet at a corner."""
    for column, row in sorted(free):
        upper = row - 1 + column % 2
        if (column + 2, row) in free and not {(column + 1, upper), (column + 1, upper + 1)} & free:
            yield column, row


def walk_grid(scene):
    """The grid's text. Gaps that cannot be reached from the middle of the map are blocked too, and a wall is made
    at least two columns wide wherever a sideways step would slip through it."""
    open_cells = {(column, row) for column in range(COLUMNS) for row in range(ROWS)
                  if scene.is_free(_centre(column, row))}
    free = _reachable(open_cells, scene.nooks)
    while leaks := list(_leaks(free)):
        before = len(free)
        for column, row in leaks:
            ends = [end for end in ((column, row), (column + 2, row)) if end in free and end not in scene.nooks]
            if ends:
                # The wall grows into the end with less room around it.
                free.discard(min(ends, key=lambda end: sum(cell in free for cell in _neighbours(*end))))
        free = _reachable(free, scene.nooks)
        if len(free) == before:
            raise ValueError("A wall between two nooks cannot be made two columns wide")
    return "".join("".join("0" if (column, row) in free else "1" for row in range(ROWS)) + ";\n"
                   for column in range(COLUMNS))

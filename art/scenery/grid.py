"""Lays the game's diamond cells over a scene; src/screens/map/walk/ reads the result."""

COLUMNS, ROWS = 78, 40


def _centre(column, row):
    return 16 * column + 16, 16 * row + (16 if column % 2 else 8)


def _neighbours(column, row):
    upper = row - 1 + column % 2
    return [(column - 2, row), (column + 2, row), (column, row - 1), (column, row + 1),
            *((column + side, upper + drop) for side in (-1, 1) for drop in (0, 1))]


def walk_grid(scene):
    """The grid's text. Gaps that cannot be reached from the middle of the map are blocked too."""
    unseen = {(column, row) for column in range(COLUMNS) for row in range(ROWS) if scene.is_free(_centre(column, row))}
    free, frontier = set(scene.nooks), [(COLUMNS // 2, ROWS // 2)]
    while frontier:
        if (cell := frontier.pop()) in unseen:
            unseen.remove(cell)
            free.add(cell)
            frontier += _neighbours(*cell)
    return "".join("".join("0" if (column, row) in free else "1" for row in range(ROWS)) + ";\n"
                   for column in range(COLUMNS))

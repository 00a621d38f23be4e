"""A cut-out rig: a tree of parts, each drawn where it lies in the standing figure (feet at the origin, y down)."""

from dataclasses import dataclass, field

from artkit import element, group, svg


@dataclass
class Part:
    """One node of a rig. `bounds` (left, top, right, bottom) holds its art; it turns and scales about `pivot`,
    and `offset` shifts it with its children."""

    name: str
    art: str = ""
    bounds: tuple = None
    pivot: tuple = (0, 0)
    children: list = field(default_factory=list)
    hidden: bool = False
    offset: tuple = (0, 0)

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def picture(self):
        left, top, right, bottom = self.bounds
        return svg(right - left, bottom - top, self.art, origin=(-left, -top))


def assemble(part, turn=None, move=None, show=(), hide=()):
    """The rig as one drawing. `turn` (degrees, clockwise) and `move` are by part name; `show` and `hide` list names."""
    if part.name in hide or (part.hidden and part.name not in show):
        return ""
    children = (assemble(child, turn, move, show, hide) for child in part.children)
    angle = (turn or {}).get(part.name, 0)
    turned = element("g", part.art, *children, transform=f"rotate({angle} {part.pivot[0]} {part.pivot[1]})")
    return group(turned, at=(move or {}).get(part.name, part.offset))

"""Turns rigs into templates and pictures, and writes the clips that move them."""

from artkit import element, number


def pair(x, y):
    return f"{number(float(x))} {number(float(y))}"


# What the clips may add to the farthest reach of a model's parts: turning and stretching them (a share), and the
# little signs that rise above its head (a distance).
MOTION_ROOM = 1.5
MOTION_REACH = 100


def reach(part, at=(0, 0)):
    """How far from the model's origin its art can lie, in any direction: mirrored, a model reaches as far."""
    at = (at[0] + part.offset[0], at[1] + part.offset[1])
    own = max((abs(edge + at[i % 2]) for i, edge in enumerate(part.bounds)), default=0) if part.bounds else 0
    return max([own] + [reach(child, at) for child in part.children])


class ModelWriter:
    """Collects the files of many models. Parts that look the same share one picture."""

    def __init__(self):
        self.files = {}
        self.pictures = {}

    def add(self, path, *parts, clips=None, scale=None, bounded=False):
        """A template at the resource path. `clips` is the path of its .anim file; `scale` goes on the outermost parts.
        A bounded model declares a box that holds all it draws, so that drawing and its clips pass it by off screen."""
        nodes = (self.node(path, part, (0, 0), scale) for part in parts)
        extent = None
        if bounded:
            side = 2 * (max(reach(part) for part in parts) * MOTION_ROOM + MOTION_REACH) * (scale or 1)
            extent = pair(side, side)
        self.files[f"{path}.xml"] = element("Rect", *nodes, size=0, clips=clips, drawnExtent=extent)

    def node(self, path, part, parent_pivot, scale=None):
        x, y = (own + shift - parents for own, shift, parents in zip(part.pivot, part.offset, parent_pivot))
        placement = dict(name=part.name, position=pair(x, -y), scale=scale, active="false" if part.hidden else None)
        if not part.bounds:
            return element("Node", *(self.node(path, child, part.pivot) for child in part.children), **placement)
        left, top, right, bottom = part.bounds
        width, height = right - left, bottom - top
        pivot = f"{(part.pivot[0] - left) / width:.4f} {(bottom - part.pivot[1]) / height:.4f}"
        return element("Image", **placement, sprite=self.sprite(path, part), size=pair(width, height), pivot=pivot)

    def sprite(self, path, part):
        if not part.art:
            return "none"
        picture = part.picture()
        if picture not in self.pictures:
            self.pictures[picture] = f"{path}/{part.name}"
            self.files[f"{path}/{part.name}.svg"] = picture
        return self.pictures[picture]


def clip_file(*clips):
    return element("Clips", *clips)


def clip(name, length, *tracks, loop=False, layer=0, then=None):
    return element("Clip", *tracks, name=name, length=length, loop="true" if loop else None, layer=layer, next=then)


def track(target, quantity, keys):
    return element("Track", target=target, property=quantity, keys=keys)


def cycle(target, quantity, length, *values, times=1):
    """Runs through the values at an even pace and back to the first, so many times in `length` seconds."""
    steps = list(values) * times + [values[0]]
    return track(target, quantity, "; ".join(f"{length * i / (len(steps) - 1):.3f}: {value}" for i, value in enumerate(steps)))


def shown(target, is_shown=True):
    return track(target, "active", f"0: {str(is_shown).lower()}")


def faces(*changes):
    """Shows one head at a time: (time, name) pairs, the first at time 0. "Calm" is the head that a rig starts with."""
    names = sorted({name for _, name in changes} | {"Calm"})
    return "".join(track(name, "active", "; ".join(f"{time}: {str(name == face).lower()}" for time, face in changes)) for name in names)


def pop_in(target):
    return track(target, "scale", "0: 0; 0.4: 1 outBack")

"""The icons that many screens share."""

from artkit import GREEN, group, svg
from pictures.icons import items, symbols, wealth


def square(size, drawing):
    return svg(size, size, drawing, origin=(size // 2, size // 2))


def generate():
    small = symbols.SYMBOLS | wealth.CURRENCIES | {"ticket": items.ticket_icon(), "boost": group(items.boost(2), scale=0.74)}
    for name, drawing in small.items():
        yield f"Icons/Common/{name}.svg", square(96, drawing)
    for name, drawing in wealth.HEAPS.items():
        yield f"Icons/Common/{name}.svg", square(192, drawing)
    # A found treasure shows what it holds. The bottles are blank: the prize's own multiple is on its reward cell.
    prizes = {"production_point": wealth.production_point(), "ticket": items.ticket_icon(),
              "boost": group(items.bottle(items.MILK_BOTTLE, GREEN, ""), scale=0.74)}
    for name, drawing in prizes.items():
        yield f"Icons/Common/{name}_chest.svg", square(192, wealth.chest(drawing))
    for name, drawing in items.BOOSTS.items():
        yield f"Icons/Item/Boost/{name}.svg", square(128, drawing)
    yield "Icons/Item/time_ticket.svg", svg(160, 120, items.ticket(), origin=(80, 60))
    for name, drawing in items.GRADES.items():
        yield f"Icons/UnitGrade/medal_{name}.svg", square(96, drawing)
    for kind, drawing in enumerate(items.RESEARCH, 1):
        yield f"Icons/Research/research_{kind:02}.svg", square(128, drawing)

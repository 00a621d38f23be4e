"""How fast the game goes. Every price and output in economy.py follows from these knobs.

A farm is played in thirty stages, one for each pen. In a stage the player buys the pen, fills it with sheep, and
brings it and the factory to their par levels. That multiplies the income by INCOME_GROWTH, and costs STAGE_SECONDS of
the income before. An absence of six hours pays about 10,800 such seconds.

`build/playtest campaign` plays the five farms and checks the marks that these knobs must keep (docs/testing.md):
1. each gold goal is 3 to 15 minutes of the income at its start, and no goal's reward completes the next one;
2. the first ten dogs (100 × 2^n gold) and managers (100 × 3^n) of a farm cost 1 to 30 minutes of income;
3. after ten minutes on a farm no two pens come within two minutes, and no pen waits less than the pen two before;
4. the new player's pace: the second pen within 2 minutes, the fourth within 20, never a minute with nothing
   affordable in the first half hour, the first farm's thirtieth pen in 3 to 7 days.
CI fails on mark 4 only (`campaign_opening`, the first hour); the others are printed. Today's tables miss them, and
cannot meet them by these knobs alone:
- Mark 1: target_coef is a whole number of at least 2, and each visit begins with an absence worth 115 to 180 minutes
  of income. That gold completes goals while the income stands still, so the goal after them is at least about half
  the absence's gold; it is under 15 minutes only if buying with that gold multiplies the income by 4 to 6, which
  needs two or more pens at once (mark 3). In play the income doubles in under 3 minutes for the first half hour, so
  goals there are shorter than 3 minutes, and a goal's one minute of reward can complete the next one. The whole
  campaign's median goal is 29 minutes of income.
- Mark 2: a sheep's wool must last its whole cycle (about 8 s) for its rate not to truncate to 0, so once the
  tutorial's sheep are in, the farm makes a few gold a second, and it makes 30 a second within a minute; the first
  manager's 100 gold and the first dogs' 200 and 400 then cost seconds. After that the income grows by INCOME_GROWTH
  with each pen, doubling every one to four minutes in the first hour, while a dog's price doubles and a manager's
  triples only with each one bought: of the first ten of each, one or two a farm cost a minute of income or more.
- Mark 3: the absence's gold buys the next pen in the visit's first moments, and one bought just before in play then
  comes within two minutes of it.
Meeting them means slowing the first half hour (income doubling no faster than every 3 minutes, so INCOME_GROWTH of
about 2 with stages of 4 minutes or more, while keeping the second pen within 2 minutes) and making a visit's pen come
from its play rather than from its absence.
"""

#: What a stage costs, in seconds of the income before it, by pen. The main knob: it changes prices and no output.
STAGE_SECONDS = {1: 55, 2: 230, 3: 450, 5: 700, 8: 1100, 14: 1600, 29: 3500}
#: The first stage has no income before it, so its cost is given in gold.
FIRST_STAGE_GOLD = 3300
#: How a stage's cost is shared out. The wasteland comes on top, before every third pen.
PEN_SHARE, SHEEP_SHARE, LEVELS_SHARE, FACTORY_SHARE, WASTELAND_SHARE = 0.3, 0.2, 0.25, 0.25, 0.2
#: Multiplies everything on a farm but the prices of its pens, which resets need to be the same everywhere.
FARM_EFFORT = (1.0, 1.25, 1.5, 1.75, 2.0)
#: Minutes that each wasteland takes to build, before FARM_EFFORT. The first is open from the start.
CONSTRUCTION_MINUTES = (1, 2, 3, 5, 8, 15, 30, 60, 90, 120)

#: By how much each pen at par out-earns the one before.
INCOME_GROWTH = 5
#: The level that a pen has reached when the next one is bought, by pen.
PAR_LEVEL = {0: 16, 3: 35, 9: 65, 18: 110, 29: 155}
#: The factory's level at the end of the first stage, and the levels that each further stage adds.
FIRST_FACTORY_PAR, FACTORY_LEVELS_PER_STAGE = 12, 19.5
#: How much more than the pens' wool the factory can move when both are at par.
FACTORY_HEADROOM = 1.25

#: What each level costs more than the last, by pen. Steep at first, so that a new pen soon beats levelling the old.
LEVEL_COST_GROWTH = {0: 1.15, 9: 1.11, 29: 1.07}
SHEEP_COST_GROWTH = 1.45

#: Each reset: the pen whose price it is reckoned from, and the profit multiple after it.
#: They come early, because rebuilding takes about one visit for each wasteland, however large the multiple.
RESETS = ((5, 2), (7, 3), (8, 4), (11, 7), (14, 12))

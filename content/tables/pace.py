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
How to check them: `build/playtest campaign --farms 5` (two to four minutes) ends with a line for each farm that
counts, by mark, the goals of 3 to 15 minutes, the goals an absence pays, the dogs and managers in range and the pens
that came too soon; `--resets` has the bot reset a farm as soon as a visit begins with the gold for the reset, and
then prints those figures for each farm after each reset. `--most-resets N` stops at N resets a farm: the thirtieth
pen's day in runs with 0 to 5 says what each reset is worth. CI plays the first hour (`campaign_opening`) and the
first reset (`campaign_reset`), and fails on mark 4 only: marks 1 to 3 are printed there, because today's tables miss
them. When a change meets one, add it to `--fail-on` in tests/CMakeLists.txt.

Why they are missed, with the bounds that any table meets under the game's fixed rules (an absence pays half its
time of income, up to six hours; a goal's target is `target_coef` ≥ 2 times the last; dogs and managers cost
100 × 2^n and 100 × 3^n):
- Mark 1: every gold that lands counts toward the goal, the absence's too, so a visit's goals are paid by its absence
  (115 or 180 minutes of income) and its ten minutes of play. Goals that each double the last and each are at most 15
  minutes of the income at their start sum to that only if the income grows at least eightfold in the visit; and the
  goals that one absence completes at once all begin at the same income, where no more than three fit between 3 and 15
  minutes (3.75, 7.5 and 15). So the absence's gold, spent before the goals are taken, must multiply the income by 4
  to 10 every visit, and the goal before it must be 8 to 15 minutes long. In a model of an even economy, where the
  player spends as he earns and every doubling of the income costs the same minutes of it, at most about 60 % of goals
  are in range, whatever that cost; today 5 to 15 of about 74 a farm are, median 21 to 42 minutes (after the fifth
  reset 21 to 27 of 72, median 3.3 to 5.2). target_coef 3 or 4 does worse (median 49 and 58 minutes on the first
  farm); the first target moves only the first farm's opening (300 in place of 1,000: 27 of 77 in range there, the
  other farms unchanged).
- Mark 2: a sheep makes at least 1 gold a second (its wool must last its cycle of about 8 s), the tutorial leaves two
  and the second pen comes within two minutes, so the first manager (100 gold, offered from the factory's level 5,
  which is the game's rule) and the first dogs (200 and 400, offered from a pen's level 5, and on the first farm's
  first pen at once) cost under a minute as soon as they are offered. Measured: 1 gold a second when the tutorial
  ends, about 17 when the factory reaches level 5 in the first minute (the first manager costs 0.1 minutes), 21,500
  at the end of the first visit; the income doubles about every 40 s there, while ten dogs span 512 times their
  first price and ten managers 19,683 times, so the first ten dogs are all bought in the first ten minutes at 0.0
  to 0.4 minutes each. Later ones keep their minutes
  only if the income grows by no more than the price between two purchases (2 or 3 times); an absence's gold,
  spent at a visit's start, multiplies it by far more, and so does the first visit, where the income doubles every
  30 to 60 s. Today 0 or 1 of the first nine dogs and 1 or 2 of the first ten managers a farm are in range; a bot
  that pays up to 10 minutes of income for a further unit changes nothing (they are all bought in the first 20
  minutes).
- Mark 3: the absence's gold buys the next pen at once, so pens come from visit starts; a pen bought in the play
  before then has a short wait, and one visit without a pen (a wasteland, a dearer pen) breaks the rule that no
  wait is shorter than the one two pens before. Only one pen a visit at its start keeps it, which puts the first
  farm's thirtieth pen at about day 6.5 with no visit to spare. Measured: stages of 100 to 117 minutes of income
  from pen 5 on (STAGE_SECONDS 6000 to 7000) do bring one pen a visit, but the wasteland before every third pen takes
  a visit of its own (waits of 20, 10 and 10 minutes of play), so 10 of 29 pens still break the mark; the first farm
  then takes 8.5 days, goals grow to a median of 54 minutes, and 13 minutes in nothing is affordable for a minute.
- Resets (mark 4, "every reset worth taking"): a reset throws the farm's pens away and multiplies its income by the
  reset's `increase` (in place of the last one, not on top of it). Rebuilding is then the cost: the farm is played
  from its first pen again, and a visit's absence buys about log5 of (its minutes × the multiple ÷ a stage's minutes)
  pens, so a multiple saves visits only slowly, and a farm rebuilt with any multiple still takes five or six visits
  (the builders and the first visit's pace). So each reset is priced to be paid for by the first absence after the one
  before (pen 6's price times its multiple: 200M to 2.5B), and the multiples grow fast enough (2, 3, 4, 8, 25) that
  each saves about the visit that it costs. Measured with `--resets --most-resets N`, the thirtieth pen's day for N =
  0 to 5: farm 1 4.50, 3.75, 3.50, 3.50, 3.25, 3.00; farm 2 5.50, 3.75, 4.00, 3.50, 3.50, 3.75; farm 3 5.75, 5.00,
  4.00, 4.25, 3.75, 4.00; farm 4 5.50, 4.50, 4.50, 4.00, 3.75, 3.75; farm 5 7.75, 5.00, 5.00, 4.50, 4.00, 3.75. A step
  of a quarter day is one visit, and single steps go either way by a visit with the day on which a reset falls. Before
  (multiples 2, 3, 4, 7, 12 from pens 5 to 14, the last wastelands 30 to 120 minutes), resets made every farm later:
  days 6.50, 5.50, 7.50, 7.50 and 10.25 with them against 4.75, 5.25, 6.25, 6.00 and 6.75 without, and 5.00 against
  4.75 on the first farm with each reset taken as soon as it was paid for. Wastelands now take 1 to 10 minutes (times
  the farm's effort), so that builders never hold up a rebuilt farm for a whole absence; the first farm without resets
  went from 4.75 to 4.50 days.
- Marks 1 and 2 pull apart: mark 1 needs the income to grow eightfold or more a visit, mark 2 needs it to grow
  about as fast as the units' prices, two to three times a purchase, with no jump at a visit's start.
Measured knob changes (first farm): INCOME_GROWTH 3 for the first pens, dearer early stages, or both move goals in
range from 12 to 10-18 of about 72 and leave marks 2 and 3 as they are; a slow opening priced from the income at the
tutorial's end (the second pen 150 gold, stages of 2 to 4 minutes, growth 1.6 to 1.8, then one stage a visit) makes
pens 7 to 9 come one a visit, but the bot outruns the model in the first visit (1,000 a second by minute ten) and
falls behind it later, and the first farm took 8.75 to 10 days.
"""

#: What a stage costs, in seconds of the income before it, by pen. The main knob: it changes prices and no output.
STAGE_SECONDS = {1: 55, 2: 230, 3: 450, 5: 700, 8: 1100, 14: 1600, 29: 3500}
#: The first stage has no income before it, so its cost is given in gold.
FIRST_STAGE_GOLD = 3300
#: How a stage's cost is shared out. The wasteland comes on top, before every third pen.
PEN_SHARE, SHEEP_SHARE, LEVELS_SHARE, FACTORY_SHARE, WASTELAND_SHARE = 0.3, 0.2, 0.25, 0.25, 0.2
#: Multiplies everything on a farm but the prices of its pens, which resets need to be the same everywhere.
FARM_EFFORT = (1.0, 1.25, 1.5, 1.75, 2.0)
#: Minutes that each wasteland takes to build, before FARM_EFFORT. The first is open from the start. Each fits in a
#: visit, so that a farm rebuilt after a reset is held up by its gold and not by waiting for builders.
CONSTRUCTION_MINUTES = (1, 2, 3, 4, 5, 6, 7, 8, 9, 10)

#: By how much each pen at par out-earns the one before, by pen: a slower opening is a smaller growth early on.
INCOME_GROWTH = {1: 5, 29: 5}
#: The level that a pen has reached when the next one is bought, by pen.
PAR_LEVEL = {0: 16, 3: 35, 9: 65, 18: 110, 29: 155}
#: The factory's level at the end of the first stage, and the levels that each further stage adds.
FIRST_FACTORY_PAR, FACTORY_LEVELS_PER_STAGE = 12, 19.5
#: How much more than the pens' wool the factory can move when both are at par.
FACTORY_HEADROOM = 1.25

#: What each level costs more than the last, by pen. Steep at first, so that a new pen soon beats levelling the old.
LEVEL_COST_GROWTH = {0: 1.15, 9: 1.11, 29: 1.07}
SHEEP_COST_GROWTH = 1.45

#: Each reset: the pen whose price it is reckoned from, and the profit multiple after it (not on top of the last one).
#: A reset throws the farm's pens away, so it is worth taking only while it costs little to build them again: each is
#: paid for by the first absence after the one before, and each multiple saves about the visit that rebuilding costs.
RESETS = ((6, 2), (6, 3), (6, 4), (6, 8), (6, 25))

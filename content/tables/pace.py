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
them. When a change meets one, add it to `--fail-on` in tests/CMakeLists.txt. To search the knobs first,
`python3 content/tables/pace_model.py --set KNOB=VALUE` prints the same figures in a second (docs/content.md). A
single campaign's goal counts move by a few either way with any change to the pace (a change to how workers share
the pens alone moved farm 2 from 5 to 9 goals in range and farm 4 from 13 to 10), so compare all five farms.

Where they stand (main's tables, `--most-resets N` for N = 0, 1, 3, 5): the thirtieth pen on days 5.00, 3.75, 3.50,
3.00 (farm 1), 5.00, 4.25, 3.75, 3.50 (2), 6.75, 4.75, 4.25, 3.75 (3), 6.75, 5.00, 4.00, 3.50 (4) and 7.25, 5.50,
4.75, 4.25 (5); without resets 14, 16, 7, 5 and 5 goals a farm of about 74 in range (47 of 372, median 31.8 minutes,
2.9 to 1.9 goals an absence), 0 or 1 of the first ten dogs and 1 or 2 of the first ten managers in range, and 12 to
16 of 29 pens too soon. What a larger growth a stage does, measured by the campaign (not by the model alone):
- INCOME_GROWTH 7 with STAGE_SECONDS {1: 55, 2: 230, 3: 450, 5: 700, 29: 1500} and FARM_EFFORT 1 to 1.5, the model's
  best: 171 of 435 goals in range (29 to 38 a farm, median 13.7; the model said 169 of 441), but 19 minutes into the
  first farm nothing is affordable for over a minute (15.35M gold, the next level 16.70M), a mark-4 fault that growth
  7 from the first pen brings with today's efforts too, and farm 2 came a day before farm 1.
- INCOME_GROWTH {1: 5, 6: 7, 29: 7} with those stages and today's efforts: no fault in the opening, 149 of 430 goals
  in range (23 to 33 a farm, median 16.4; the model 138 of 435), days 4.50, 4.50, 5.50, 5.00, 5.25, dogs, managers
  and pens about as today (0 or 1, 1 to 3, 14 to 17 too soon). But the resets stop paying: the first farm takes
  3.00, 3.50 and 3.25 days with 1, 3 and 5 of them (farm 2 3.50, 4.00, 3.75), because a rebuilt farm is now quick at
  a low multiple (ten visits after the reset at 2 and at 4 against thirteen and ten today) and slower at 25 (seven
  against six). Raising the later multiples brings the first farm under its floor of 3 days (2, 4, 8, 20, 100: 2.50
  days; 20 and 50 from pen 5's price: 2.75), and dearer resets wait a visit more each (2, 3, 5, 12, 50: farms 3 and
  4 a visit later with five resets than with one). With one reset already at the floor, the four after it would have
  to leave the first farm's day exactly where it is.
  The nearest to mark 4 so far keeps that growth with RESETS ((6, 2), (6, 4), (5, 12), (5, 18), (5, 30)), the later
  ones priced from pen 5 so that each is paid for at the next visit: with 0, 1, 3 and 5 resets farm 1 takes 4.50,
  3.00, 3.00, 3.00 days, farm 2 4.50, 3.50, 3.50, 3.50, farm 3 5.50, 4.00, 3.25, 3.50, farm 4 5.00, 4.25, 3.50, 3.75
  and farm 5 5.25, 4.50, 3.50, 3.75, with no fault; but resets 4 and 5 cost farms 3 to 5 a visit each, farm 4 comes
  before farm 3, and after the third and fifth reset 122 of 412 and 127 of 424 goals are in range (median 2 to 5
  minutes) against 137 of 358 and 120 of 357 today. Efforts of 1.95 and 2.2 for farms 4 and 5 made farm 4 one visit
  later (5.25 days) and resets 4 and 5 worse (farms 4 and 5 two visits); 20 and 40 for resets 4 and 5 made farm 3
  slower with five resets (3.75), and the first reset priced from pen 8 (18.8B, a visit later, with 25 and 40
  for resets 4 and 5) made every farm slower with five resets (3.50, 3.50, 3.75, 4.00 on farms 1 to 4).
- INCOME_GROWTH {1: 5, 6: 6, 29: 6} with those stages: 129 of 406 goals in range (20 to 32 a farm, median 16.7),
  days 3.50, 4.25, 4.50, 5.25, 5.25 without resets; with 1 and 5 resets 3.00, 3.50, 3.75, 3.75, 4.25 and 3.00, 3.75,
  3.75, 4.50, 4.25: the later resets cost farm 2 a visit and farm 4 three.
So the gain on mark 1 that a steeper growth buys is bounded by mark 4's resets: whatever speeds a farm played again
from its first pen at a low multiple must speed it more at a high one, and the first farm's 3 days leave no room
below a first reset that lands on them. Today's tables stay until the reset multiples and prices are retuned with
such a growth (each candidate run with N = 0, 1, 3 and 5).

A candidate that met mark 4 in full when it was played, and is not in the tables: INCOME_GROWTH {1: 5, 6: 7, 29: 7},
STAGE_SECONDS {1: 55, 2: 230, 3: 450, 5: 700, 14: 1500, 29: 2500}, RESETS ((6, 2), (5, 3), (5, 5), (5, 25), (5, 60)) and
goals that triple after the fifth reset. With N = 0, 1, 3, 5 the thirtieth pen came on days 4.75, 4.00, 3.50, 3.25 (farm
1), 5.00, 4.25, 4.00, 3.50 (2), 5.25, 5.00, 4.25, 4.00 (3), 6.00, 4.50, 4.25, 3.50 (4) and 6.50, 5.75, 5.00, 3.75 (5):
each reset brings every farm's thirtieth pen sooner, and every later farm is longer than the first, with no mark-4
fault. Goals of 3 to 15 minutes without resets 28, 27, 29, 28 and 16 a farm (128 of 433, medians 16.4 to 25.4 minutes,
3.1 to 2.5 goals an absence); after the last reset 167 of 428 (1 reset, medians 8.7 to 13.2), 151 of 415 (3, medians 4.3
to 11.0) and 85 of 266 (5, medians 4.4 to 9.3). Dogs 0 or 1 and managers 1 to 3 of the first ten in range, and 15 or 16
of 29 pens too soon, as before. Today's tables took, then, 5.00, 3.75, 3.50, 3.00 days (farm 1), 5.00, 4.25, 3.75, 3.50
(2), 6.75, 4.75, 4.25, 3.75 (3), 6.75, 5.00, 4.00, 3.50 (4) and 7.25, 5.50, 4.75, 4.25 (5), with 47 of 372 goals in
range without resets (median 31.8) and 112 of 370, 137 of 358 and 120 of 357 after 1, 3 and 5.

Why each part of it is needed (every variant played by the campaign with N = 0, 1, 3 and 5):
- INCOME_GROWTH 7 from the sixth pen: a visit's income then grows by more, so that more goals fit in it and fewer are
  begun long before they are reached (mark 1's bound below). Growth 7 from the first pen brings, 19 minutes into the
  first farm, a minute with nothing affordable (15.35M gold, the next level 16.70M); growth 9 from pen 6 the same at 12
  minutes; growth 6 from pen 6 gains half as much (129 of 406).
- STAGE_SECONDS to 1500 at pen 14 and 2500 at pen 29, not 1500 at pen 29: with the steeper growth and the cheaper stages
  alone (149 of 430 in range) a farm rebuilt after one reset took ten visits, so that the first farm landed on its
  three-day floor with one reset (3.00, 3.50 and 3.25 days with 1, 3 and 5) and the later resets could not be worth
  taking. Dearer late stages give the first reset room: 4.00 days with it.
- RESETS: a multiple saves visits by about the log, to the base of the growth, of its ratio to the last (the absence
  buys log7 of its minutes times the multiple over a stage's minutes in stages), so with growth 7 the multiples must
  spread further than with growth 5, up to 60 for the fifth; and each of resets 2 to 5 is reckoned from pen 5's price,
  which the rebuilt farm's first absence pays, so that each costs one visit. Tried: 3 from pen 6 (570M, paid only at the
  second absence on four farms of five), 12 for the third (the first farm 3.00 days with three resets: no room for the
  fifth), 100 for the fifth (the first farm 2.75 days, a fault), 40 (3.75 days with five resets, later than with three).
- `target_coef` 3 in the goal row for five resets (quests.py writes a row for each reset; 2 in the others): with
  doubling goals the fifth reset's farm grows so fast a visit that goals last a median of 2.2 to 3.5 minutes and 64 are
  completed by the reward before; tripling, 4.4 to 9.3 and 21. Tripling from the fourth reset made the first farm 2.75
  days with five resets (a fault).

These figures sit close to mark 4's edges: a step of a quarter day is one visit, and single steps go either way by a
visit with the day on which a reset falls (the fifth multiple at 40, 60 or 100 gives the first farm 3.75, 3.00 or 2.75
days), so after any change to the pace run all four again. That is why the candidate is not in the tables: played again
after a later change to the wild visitors (the game's code, not a table), the same tables gave the first farm 4.25,
5.00, 3.50 and 2.75 days, a reset that cost three visits and a fifth that broke the three-day floor; today's tables
moved too (the first farm 4.75 days in place of 5.00). In those runs some visits begin at the income of the visit
before: the absence's gold falls just short of the next pen (20.65T after 3 h 50 away, the pen 25.00T), so that visit
goes to levels and the pen waits for the next absence. The absence's gold itself always arrives: its popup opened at
every one of 115 visits of main's tables (0 and 1 reset, three farms), and its coins fly into the wallet within two
seconds of taking it, so a look at the wallet in the visit's first second still finds it in the pending store. A
table whose days sit on such an edge moves by a visit with any change to the game, so a candidate must keep a visit
from each of mark 4's edges before it is taken.

Why they are missed, with the bounds that any table meets under the game's fixed rules (an absence pays half its time of
income, up to six hours; every gold gained counts toward the goal; a goal's target is a whole `target_coef` ≥ 2 times
the last; dogs and managers cost 100 × 2^n and 100 × 3^n, the manager offered from the factory's level 5). The rest is
ours and no bound: the stages, the growth, the factory's and pens' prices, which pen a reset is reckoned from and its
multiple, the goals' first target and their growth after each reset (a row each), the level from which a pen offers a
dog (5, the pen's default), and the bot's own choices, which are a new player's (it spends an absence's gold at once,
takes a goal as its button shows, takes a further unit while it costs two minutes of income or less), so a bound below
holds only as far as it rests on the fixed rules; the numbers in it (how much a visit's income grows) are those of the
tables it was measured on.
- Mark 1: every gold that lands counts toward the goal, the absence's too, and the excess carries over, so the goals
  completed between two visits' claims add up to that visit's gold: a·p + 10 minutes of the income I at the claims,
  where a is what the absence pays (115 minutes after the day's 3 h 50 away, 180 after the night, capped at six
  hours) and p is how much the income grows from the claims to the visit's end. With goals that double, g of them a
  visit, the goal left open at the claims is m = (a·p + 10) / (2^g − 1) minutes of I, and the goals begun with it at
  the claims are m/2, m/4 and so on, all at the same income. m ≤ 15 needs 2^g ≥ 8.3·p + 1 after a day's absence and
  12.7·p + 1 after the night; the income must then grow 2^g times a visit to keep up, and of the goals begun
  together at most three (m/4 to m) are 3 minutes or more. Measured, p has a median of 5.8 on the first farm (4.6
  before the workers' change above; 1.6 to 48): the absence's gold buys pens and their wastelands, whose sheep and
  levels the visit's income then buys, and while the builders work it waits or goes on levels past par (at 0h52m on
  the first farm 13.8T, 98 minutes of income, raised it by 26 %). At p = 5.8 a visit needs six goals or more, so
  that about half of them start too short; only p near 1, the absence's gold becoming income before its goals are
  taken, would leave room for most goals, and the campaign's bot takes each goal as its button shows. Bot
  experiments: waiting for the absence's coins before spending changed nothing (first farm 16 of 72 against 15 of
  73); keeping the gold for the pen that the builders bring, or also taking the goals only after it, brought those
  pens within the visit but made farm 2 three visits slower (6.25 days against 5.50) and left goals as they were;
  purchases a frame apart first raised farm 2 from 5 to 21 goals in range, but with the workers' change only moved
  the five farms from 49 to 51 and made farm 2's first reset cost two visits. All were left out. In the model
  (40 of 368 goals in range on today's tables, the campaign 49), cheaper stages (700 → 500 at pen 5, 3500 → 2500 at
  pen 29) give 78 and a growth of 6 a stage 76; the best of a search over STAGE_SECONDS, INCOME_GROWTH and
  FARM_EFFORT, a growth of 7 with stages of 700 to 1500 seconds and efforts of 1 to 1.5, gives 169 of 441 (38 %),
  with the first farm at 4.25 days. The model overstates such gains: the campaign gave INCOME_GROWTH 6 61 of 405
  (21, 14, 12, 6 and 8 a farm, medians 21 to 34 minutes against 24 to 37), 12 more and not 36, with every farm a
  quarter to three quarters of a day slower and the resets as worth taking as before. That is within a run's noise,
  so it was not taken. The search's best was then played by the campaign, which bore the model out this time (171
  goals in range against 169) and broke mark 4 (above, under "Where they stand"). target_coef 3 or 4 does worse
  (median 49 and 58 minutes on the first farm); the first target only moves the goals' phase (300 to 850 in place of
  1,000: 8 to 16 goals a farm in range against 5 to 15).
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
  minutes). Nor can they be spread over visits: an absence's gold, spent at once, multiplies the income by at least
  1 + a/C, where C is the minutes of income that a doubling costs (C ≤ 15 for goals of at most 15 minutes, so 8.7
  times after a day), and so makes about three dogs and two managers cost under a minute at the next purchases. To
  buy all twenty in the first visit instead, mark 1's goals (at least 3 minutes each, doubling) hold the income there
  to about 27 times the tutorial's 1 gold a second, at which the tenth dog (51,200 gold) costs 32 minutes and the
  tenth manager (1.97M) 20 hours. So marks 1 and 2 cannot both be met under the absence's pay and the units' prices.
- Mark 3: the absence's gold buys the next pen at once, so pens come from visit starts; a pen bought in the play
  before then has a short wait, and one visit without a pen (a wasteland, a dearer pen) breaks the rule that no
  wait is shorter than the one two pens before. Only one pen a visit at its start keeps it, which puts the first
  farm's thirtieth pen at about day 6.5 with no visit to spare. Measured: stages of 100 to 117 minutes of income
  from pen 5 on (STAGE_SECONDS 6000 to 7000) do bring one pen a visit, but the wasteland before every third pen takes
  a visit of its own (waits of 20, 10 and 10 minutes of play), so 10 of 29 pens still break the mark; the first farm
  then takes 8.5 days, goals grow to a median of 54 minutes, and 13 minutes in nothing is affordable for a minute.
  Cheap wastelands (WASTELAND_SHARE 0.02, so that the bot buys each with the pen before it) with stages of 6,000 s
  from pen 5: in the model no pen too soon on the first farm at 6.50 days; in the campaign one pen a visit from pen 17
  on (waits of 10.1 to 10.3 minutes of play), but pens 8 to 16 came two or three visits apart (20 and 30 minutes), so
  10 of 29 were still too soon, the first farm took 8.75 days (a mark-4 fault) and 4 of 76 goals were in range
  (median 47 minutes). The pace that mark 3 needs, one pen a visit that never comes sooner than the one two before,
  puts the first farm's thirtieth pen past day 6.5 even when it works, and the absence's pay (115 or 180 minutes of
  income, a stage's worth of gold at once) is what makes the pens come in bursts at visit starts.
- Resets (mark 4, "every reset worth taking"): a reset throws the farm's pens away and multiplies its income by the
  reset's `increase` (in place of the last one, not on top of it). Rebuilding is then the cost: the farm is played from
  its first pen again, and a visit's absence buys about log5 of (its minutes × the multiple ÷ a stage's minutes) pens,
  so a multiple saves visits only slowly, and a farm rebuilt with any multiple still takes five or six visits (the
  builders and the first visit's pace). So each reset is priced to be paid for by the first absence after the one before
  (a pen's price times its multiple), and the multiples grow fast enough that each saves about the visit that it costs:
  with growth 5 a stage 2, 3, 4, 8 and 25 from pen 6 (200M to 2.5B), with growth 7 2 from pen 6 and 3, 5, 25 and 60 from
  pen 5 (380M, then 81M to 1.62B). Measured on the growth-5 tables with `--resets --most-resets N`, the thirtieth pen's
  day for N = 0 to 5: farm 1 4.50, 3.75, 3.50, 3.50, 3.25, 3.00; farm 2 5.50, 3.75, 4.00, 3.50, 3.50, 3.75; farm 3 5.75,
  5.00, 4.00, 4.25, 3.75, 4.00; farm 4 5.50, 4.50, 4.50, 4.00, 3.75, 3.75; farm 5 7.75, 5.00, 5.00, 4.50, 4.00, 3.75. A
  step of a quarter day is one visit, and single steps go either way by a visit with the day on which a reset falls.
  With the workers' change (N = 0, 1, 3, 5): farm 1 4.75, 3.75, 3.50, 3.00; farm 2 5.50, 4.25, 3.75, 4.00; farm 3 5.50,
  5.00, 4.00, 3.75; farm 4 6.25, 5.25, 4.00, 3.75; farm 5 6.50, 5.00, 4.50, 4.00. Before (multiples 2, 3, 4, 7, 12 from
  pens 5 to 14, the last wastelands 30 to 120 minutes), resets made every farm later: days 6.50, 5.50, 7.50, 7.50 and
  10.25 with them against 4.75, 5.25, 6.25, 6.00 and 6.75 without, and 5.00 against 4.75 on the first farm with each
  reset taken as soon as it was paid for. Wastelands now take 1 to 10 minutes (times the farm's effort), so that
  builders never hold up a rebuilt farm for a whole absence; the first farm without resets went from 4.75 to 4.50 days.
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

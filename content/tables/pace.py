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

Where they stand (`--most-resets N` for N = 0, 1, 3, 5; the thirtieth pen's day on farms 1 to 5 with `--seed 1`,
then with `--seed 2`):
  N = 0: 5.25, 5.50, 5.75, 6.00, 6.25 | 5.00, 5.50, 5.75, 5.75, 6.00
  N = 1: 4.25, 5.00, 5.50, 5.50, 5.75 | 4.25, 5.00, 5.00, 5.50, 5.75
  N = 3: 3.50, 4.25, 4.00, 4.25, 4.50 | 3.75, 3.75, 4.25, 4.00, 4.50
  N = 5: 3.25, 3.25, 3.50, 3.50, 3.50 | 3.25, 3.50, 3.50, 3.50, 3.50
so mark 4 holds: every reset makes every farm sooner than one reset fewer, on both seeds; the first farm is a visit or
more from each edge (3.25 days with five resets) and every later farm at least as long as the first. It holds with no
visit to spare: with `--seed 3` five resets gave 3.25, 3.00, 3.50, 3.50 and 3.50 days (three 3.75, 4.25, 4.25, 4.25 and
4.50), farm 2 taking its first reset at the third visit and finishing a visit before the first farm. Goals of 3 to 15
minutes, seed 1 (seed 2): 145 of 436 (146 of 429) without resets, medians 12.6 to 16.7 minutes a farm and 3.1 to 2.6
goals an absence; 202 of 431 (191 of 425) after one reset; 195 of 424 (194 of 416) after three; 76 of 422 (77 of 419)
after five, medians 1.4 to 1.7 and 9 to 15 a farm completed by the reward before. Without resets 0 or 1 of the first ten
dogs and 1 or 2 of the first ten managers a farm are in range (none after five) and 13 to 16 of 29 pens come too soon
(15 to 17 after five). The campaign's bot weighs every open pen for its sheep and levels: when it weighed only those on
screen, where the camera rested decided the days by whole visits.

The tables before these built a later farm's wastelands in CONSTRUCTION_MINUTES times its effort and reckoned the
first reset from the thirteenth pen (82T, the fifth absence's): 5.25, 4.50, 4.00 and 3.50 days on the first farm with
0, 1, 3 and 5 resets, but the fourth and fifth resets saved farm 5 nothing on seed 1 (4.75 days with three and with
five) and farm 3 nothing on seed 2 (4.50); goals in range 138 of 435, 199 of 422, 203 of 420 and 110 of 421 (3 to 14 a
farm completed by the reward after five resets). So these tables gain "every reset worth taking" and a few goals in
range without resets and lose a third of the goals in range after five resets, where a farm rebuilt faster outruns
its goals.

Resets: they come one a visit, the first at visit t (the visit whose absence first pays it), so with k resets the
thirtieth pen comes after t + k − 1 + R(M) visits, where R(M) is the visits that a farm takes from its first pen at
multiple M: on the first farm R(1) 21, R(2) 13, R(5) 9 and R(50) 5. A visit's chance (the hour at which a farm begins
moves which of its absences is the night's) moves a farm's day by a visit either way, so each step in N should save
two visits; on the first farm that fixes the ladder: N = 5 a visit or more above the floor (13 visits), so R(M5) 4 or
5 and M5 50 or more; R(M3) four visits more, M3 about 5; R(M1) four more again, M1 2; and t 4 or 5. On a later farm
the first reset saves less: both a farm at 2 and one not reset make about a pen a visit from the eighteenth pen on (the
one at 2 has log7 2, a third of a pen, more), so with the first reset at the fifth visit the same chance could leave a
later farm as late with it as without it (farm 4 on seed 2: 5.75 days). At the fourth visit it saves one visit more.

Where the first reset falls: the gold with which the fourth and fifth visits began, over eight runs of the tables
before: farm 1 9.2 to 12.3T and 119 to 236T; farm 2 15.6 to 20T or, when its third visit began with 5T or more, 52 to
138T, and 188 to 412T; farms 3 to 5 7.9 to 55T and 67.5 to 443T, farm 5 lowest (71.5 to 106T at the fifth). So no price
stands clear of every farm at every hour: the only gap common to all but farm 2 is 18 to 67T, and farm 2 then takes its
reset a visit sooner or later by the hour (a thirteenth stage of 600 s, the first reset 36T, gave farm 2 4.00 days with
three resets and with five). The first reset from the twelfth pen (10.6T) comes at the fourth visit on most farms, at
the third or fifth on some by the hour; each step of N still saves a visit or more there, because with the builders
below the last two resets save one to four visits on every farm.

Builders: a wasteland takes CONSTRUCTION_MINUTES on every farm. Times a later farm's effort, as before, those from the
sixth group took 11 to 18 minutes on farms 3 to 5, longer than a visit, and a farm rebuilt at a large multiple gained
one group of three pens a visit with gold to spare (farm 5 after its fifth reset: pens 13 to 30 in six visits), so the
last resets saved the later farms a visit or nothing. With the same minutes everywhere but the first reset still at
the fifth visit, the fourth and fifth resets saved farms 3 to 5 three or four visits, but the later farms without
resets came a visit sooner and with one reset not, so the first reset saved farm 4 nothing on seed 2. Efforts of 1.4,
1.6, 1.8 and 2.0 with them left farm 2 at 5.50 days with none and with one on seed 1.
Goals after five resets: growing 4 times (GOLD_TARGET_GROWTH (2, 2, 2, 2, 2, 4)) with these builders and the first reset
at the fifth visit, 90 of 212 and 81 of 213 goals were in range after five resets (75 of 421 with 2), medians 2.5 to
3.6, 1 to 3 a farm completed by the reward before (7 to 15), one farm of ten a visit slower; on the tables before they
made farm 2 a visit or two slower with five resets (4.25 days, as with three on seed 2), and a growth of 3 likewise,
since fewer goals pay less reward gold. With the first farm at 3.25 days with five resets that visit is not to spare.
What is left: a first reset whose visit does not move with the hour (at the third, a later farm with five resets
comes before the first farm, as on seed 3), which needs the later farms' early visits to spread less than a visit's
growth, and the goals after the fifth reset (a growth of 4 there, played on both seeds with these tables).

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
  goals in range against 169) and broke mark 4 (with the bot of the time the first farm took 4.25, 5.00, 3.50 and
  2.75 days with 0, 1, 3 and 5 resets). target_coef 3 or 4 does worse without resets (median 49 and 58 minutes on the
  first farm), and better after the fifth reset ("Builders" above); the first target only moves the goals' phase (300
  to 850 in place of 1,000: 8 to 16 goals a farm in range against 5 to 15).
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
STAGE_SECONDS = {1: 55, 2: 230, 3: 450, 5: 700, 14: 1700, 29: 3000}
#: The first stage has no income before it, so its cost is given in gold.
FIRST_STAGE_GOLD = 3300
#: How a stage's cost is shared out. The wasteland comes on top, before every third pen.
PEN_SHARE, SHEEP_SHARE, LEVELS_SHARE, FACTORY_SHARE, WASTELAND_SHARE = 0.3, 0.2, 0.25, 0.25, 0.2
#: Multiplies everything on a farm but the prices of its pens, which resets need to be the same everywhere, and the
#: minutes that its wastelands take to build.
FARM_EFFORT = (1.0, 1.35, 1.5, 1.65, 1.8)
#: Minutes that each wasteland takes to build, on every farm. The first is open from the start. Each fits in a visit,
#: so that a farm rebuilt after a reset is held up by its gold and not by waiting for builders (times a later farm's
#: effort the last ones took up to 18 minutes, and a farm rebuilt at a large multiple gained one group a visit).
CONSTRUCTION_MINUTES = (1, 2, 3, 4, 5, 6, 7, 8, 9, 10)

#: By how much each pen at par out-earns the one before, by pen: a slower opening is a smaller growth early on.
INCOME_GROWTH = {1: 5, 6: 7, 29: 7}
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
RESETS = ((11, 2), (5, 3), (5, 5), (5, 12), (5, 50))

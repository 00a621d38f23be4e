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

Where they stand (`--resets --most-resets N` for N = 0, 1, 3, 5; the thirtieth pen's day on farms 1 to 5 with `--seed 1`
| `--seed 2` | `--seed 3`):
  N = 0: 5.00, 5.75, 6.00, 6.25, 6.50 | 5.25, 5.75, 6.00, 6.00, 6.00 | 5.00, 5.75, 5.75, 6.00, 6.50
  N = 1: 4.00, 5.00, 5.00, 5.75, 5.75 | 4.25, 5.00, 5.00, 5.50, 5.75 | 4.50, 5.00, 5.00, 5.50, 5.75
  N = 3: 3.25, 4.00, 4.25, 4.50, 5.00 | 3.50, 4.00, 4.50, 4.50, 4.75 | 3.75, 3.75, 4.25, 4.50, 4.75
  N = 5: 3.00, 3.25, 3.50, 3.50, 4.00 | 3.25, 3.25, 3.50, 4.00, 4.00 | 3.50, 3.50, 3.50, 4.00, 3.75
so mark 4 holds on all three seeds: every reset makes every farm sooner than one reset fewer, the first farm takes 3.00
to 5.25 days (with five resets on seed 1 it is at the edge, 3.00) and every later farm at least as long as the first.
Goals of 3 to 15 minutes, seeds 1, 2 and 3: 161 of 443, 162 of 437 and 169 of 439 without resets (medians 12.0 to 19.3
minutes a farm, 2.8 to 3.4 goals an absence, 0 to 2 a farm completed by the reward before); 226 of 436, 214 of 424 and
210 of 424 after one reset; 178 of 419, 196 of 420 and 189 of 422 after three (medians 2.2 to 5.0, 2 to 7 a farm
completed by the reward before); 79 of 213, 89 of 216 and 86 of 213 after five (medians 2.4 to 3.2, 1 to 3). Without
resets 4 to 6 of the first ten managers a farm are in range, and of the first ten dogs none on the first farm and 3 to
6 on the later ones (17 to 19 dogs and 21 to 24 managers of 49 and 50 a seed); after one reset 0 to 2 dogs and 0 to 4
managers a farm, after three or five none. 13 to 17 of 29 pens come too soon (12 to 17 after one or three resets, 14 to
17 after five). Against the tables before this opening (the first reset from the twelfth pen): goals in range 16 or 17
more without resets, 5 to 24 more after one, 17 and 9 fewer after three on seeds 1 and 3, 10 fewer after five on seed 1;
pens too soon without resets 6 and 2 more on seeds 1 and 2 and 2 fewer on seed 3; 1 or 2 dogs and 6 to 8
managers a seed then; the first farm 5.25, 4.25, 3.50 and 3.25 days on seed 1. The campaign's bot weighs every open pen
for its sheep and levels: when it weighed only those on screen, where the camera rested decided the days by whole
visits.

Five resets and the builders: with goals that doubled after the fifth reset, seed 3 gave 3.25, 3.00, 3.50, 3.50 and 3.50
days, farm 2 a visit before the first. Both farms took their first reset at their fourth absence (0h42m on the farm);
the visit was lost in the rebuilding after the fifth. That visit waits for the builders (1, 2 and 3 minutes for the
first three wastelands, each bought as soon as the gold allows after the pens before it) about six of its ten minutes,
so it ends at pen 7, 8 or 9 by a minute either way, and each of those pens is worth a stage's growth: over the fifteen
farms of the three seeds the next absence paid on 7.5M to 47B a second. Farm 2 had pen 4 a minute before farm 1 (0h04m
against 0h05m), reached pen 9 (47B a second) where farm 1 stopped at pen 8 (18.5M), and took four visits from its fifth
reset to its thirtieth pen where farm 1 took five. Goals that grow 4 times there mend seed 3 only through its chance:
the fewer goals after farm 1's fifth reset change the gems and the chance with which farm 2 begins, its fourth absence
paid 2.6T in place of 13.4T, and its first reset came at the fifth (3.50 days with five resets). The first farm's 3.25
days and every later farm's at least as many therefore still rest on that minute on some seed; a visit after the fifth
reset whose end does not hang on the builders is what is left (making the later farms' efforts 1.5, 1.65, 1.8 and 1.95:
the spread after five resets stayed, 3.25 to 3.75 days, and the first reset made farm 4 a visit later on seed 3, 6.25
days against 6.00).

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
three resets and with five). The first reset from the twelfth pen (10.6T) came at the fourth visit on most farms, at
the third or fifth on some by the hour; each step of N still saves a visit or more there, because with the builders
below the last two resets save one to four visits on every farm. The opening that holds the income for the first
dogs and managers (mark 2, below) makes every farm about a visit slower to its tenth pen, and from the twelfth the first
reset came at the sixth visit on some farms (seed 3's first farm: 4.50, 4.25 and 3.75 days with 1, 3 and 5 resets;
seed 2's farm 5 6.25 days with one, 6.00 without); from the eleventh (1.38T) seed 2's farm 5 was still at 6.00 days
with one reset and without. From the tenth (178B) it comes at 0h32m to 0h52m of play on a farm, the fourth to sixth
visit, and every step of N saves time on every farm of the three seeds.

Builders: a wasteland takes CONSTRUCTION_MINUTES on every farm. Times a later farm's effort, as before, those from the
sixth group took 11 to 18 minutes on farms 3 to 5, longer than a visit, and a farm rebuilt at a large multiple gained
one group of three pens a visit with gold to spare (farm 5 after its fifth reset: pens 13 to 30 in six visits), so the
last resets saved the later farms a visit or nothing. With the same minutes everywhere but the first reset still at
the fifth visit, the fourth and fifth resets saved farms 3 to 5 three or four visits, but the later farms without
resets came a visit sooner and with one reset not, so the first reset saved farm 4 nothing on seed 2. Efforts of 1.4,
1.6, 1.8 and 2.0 with them left farm 2 at 5.50 days with none and with one on seed 1.
Goals after five resets grow 4 times (GOLD_TARGET_GROWTH's last entry), which halves them and doubles the share in range
(above). Since fewer goals pay less reward gold, it cost farms 2 to 4 a visit with five resets on seeds 1 and 3 (farm 2
on seed 3 the two that it was ahead), still sooner than with three; on the tables before, it made farm 2 a visit or two
slower with five resets (4.25 days, as with three on seed 2), and a growth of 3 likewise.
What is left: the visit after the fifth reset, whose end hangs on the builders by a minute ("Five resets and the
builders"), and the first reset's visit, which moves with the hour on the later farms ("Where the first reset falls").

Why marks 1 to 3 are missed. The game fixes these rules, and no table changes them: an absence pays at once half its
time of the income that the farm had when it was left, six hours at most (115 minutes of that income after a day's
3 h 50 away, 180 after the night); every gold that lands counts toward the gold goal, the excess carrying over; a
goal's target is a whole `target_coef` of 2 or more times the last; dogs cost 100 × 2^n and managers 100 × 3^n, the
first manager offered from the factory's level 5. The campaign's bot plays as a new player: it spends an absence's gold
at once, takes each goal as soon as its button shows, buys a dog for each pen that has none, and a further dog or
manager while it costs two minutes of income or less. The figures below are those of the tables they were measured on.
- Mark 1 (each goal 3 to 15 minutes, none completed by the reward before). The claims put a minutes of the income I
  toward the goal at once, and goals that at least double are completed until the one left open is larger than what is
  left over, so that open goal is more than a/2: 57 minutes of I after a day, 90 after the night. It is 15 minutes of
  the income at its start or less only if the income has grown 3.8 (6) times since the farm was left before that goal
  began; and the goals that begin together in such a burst double at much the same income, so at most three of them
  (about 15, 7.5 and 3.75 minutes) are in range, the rest are shorter, and those under a minute are completed by the
  reward before them (a minute of income). The visit's own play then grows the income 1.6 to 48 times (median 5.8 on
  the first farm), four to seven goals a visit. So every goal is in range only if the absence's gold has become income
  before its goals are taken, which a new player does not wait for: about a third of the goals are in range without
  resets. A steeper growth (target_coef 3 or 4) leaves fewer goals in a burst but longer ones (medians of 49 and 58
  minutes on the first farm without resets).
- Mark 2 (the first ten dogs and managers 1 to 30 minutes). A unit of p gold is in range at an income between p/1800 and
  p/60 gold a second. The bot buys a pen's dog as soon as the pen is at level 5 and has none, and the factory's first
  manager at its level 5, whatever they cost; a further one only while it costs two minutes of income or less, the next
  pen is more than six minutes of income away and the gold left pays the next level, which in the opening holds mostly
  while a wasteland is built. So a further unit is in range only if the income has not more than doubled since it first
  cost two minutes, and a pen's dog only if the pens have not outgrown the dogs' doubling. Before these tables the 300
  gold that the tutorial leaves bought pen 0's first levels and sheep in a second (12 gold a second within reach), the
  factory's first levels moved 12 to 25 wool a second, so it reached level 5 at about 70 seconds with 24 to 31 gold a
  second, and the first visit ended at 27,800 a second: dogs 2 to 10 and managers 1 to 9 at 0.0 to 0.6 minutes. Now the
  factory's first five levels move under 2 wool a second (FIRST_FACTORY_FLOW in economy.py), so the income stays at 1
  until the first manager, who costs 1.7 minutes on every farm; the levels from the sixth to the first par cost at least
  a minute of the wool of the level before (EARLY_FACTORY_SECONDS), and since each nearly doubles the flow the income
  climbs about a doubling a minute through them and the first visit ends at 3,500 to 3,900 gold a second in place of
  27,800, so that the first absence's gold buys the next units at one to two minutes (the second pen, bought with the
  tutorial's gold, keeps mark 4's two minutes). What is left: on every farm the first four or five dogs and managers 2
  and 3 (200 to 1,600 and 300 to 900 gold), bought at 0.0 to 0.6 minutes while the factory's climb outruns them; the
  first farm's other dogs, which come with its pens at 0.0 to 0.5 minutes, since those pens grow the income 5 to 7 times
  each against the dogs' 2 (a growth of 2 for the first three pens brought 4 to 7 dogs a farm: below); and on the later
  farms the units that a visit's first gold buys in a burst. After a reset with multiple M the income is never under M
  gold a second (the multiple applies to the slowest link, counted as at least 1) and the units' prices start again at
  100, so a unit under 60 M gold is never in range: not the first dog or manager after any reset, none of the first
  three dogs and two managers after the fourth (M 12), none of the first five dogs and three managers after the fifth (M
  50). The rebuilt farm plays its opening at M times a new one's income, so in play 0 to 2 dogs and 0 to 4 managers a
  farm are in range after one reset and none after three or five.
- Mark 3 (after ten minutes no two pens within two minutes, no wait shorter than the one two pens before). An absence's
  gold is a stage or more at once and buys the next pens at the visit's start, so pens come in bursts there, and a pen
  bought later in the visit waits less than the one two before it. Only one pen a visit, each at a visit's start, keeps
  the mark, which puts the first farm's thirtieth pen past day 6.5; played, such tables took 8.5 to 8.75 days.

Tried for marks 1 to 3, and left out:
- Mark 1, the bot (in ways a new player might play): waiting for the absence's coins before spending changed nothing
  (first farm 16 of 72 goals in range against 15 of 73); keeping the gold for the pen that the builders bring, or also
  taking the goals only after it, brought those pens within the visit but made farm 2 three visits slower (6.25 days
  against 5.50) and left goals as they were; purchases a frame apart first raised farm 2 from 5 to 21 goals in range,
  but with the workers' change only moved the five farms from 49 to 51 and made farm 2's first reset cost two visits.
- Mark 1, the tables: in the model (40 of 368 goals in range on the tables of the time, the campaign 49), cheaper
  stages (700 → 500 at pen 5, 3500 → 2500 at pen 29) give 78 and a growth of 6 a stage 76; the best of a search over
  STAGE_SECONDS, INCOME_GROWTH and FARM_EFFORT, a growth of 7 with stages of 700 to 1500 seconds and efforts of 1 to
  1.5, gives 169 of 441 (38 %), with the first farm at 4.25 days. The model overstates such gains: the campaign gave
  INCOME_GROWTH 6 61 of 405 (12 more and not 36, every farm a quarter to three quarters of a day slower), within a
  run's noise; the search's best gave 171 in the campaign and broke mark 4 (with the bot of the time the first farm
  took 4.25, 5.00, 3.50 and 2.75 days with 0, 1, 3 and 5 resets). INCOME_GROWTH 3 for the first pens, dearer early
  stages, or both moved the first farm's goals in range from 12 to 10-18 of about 72. The first target only moves the
  goals' phase (300 to 850 in place of 1,000: 8 to 16 goals a farm in range against 5 to 15).
- Mark 2: a bot that pays up to 10 minutes of income for a further unit changes nothing (all are bought in the first
  20 minutes). With today's opening and a growth of 2 for the first three pens (INCOME_GROWTH {1: 2, 3: 2, 6: 7}):
  4 to 7 dogs and 5 to 8 managers a farm in range, goals 157 to 169 of about 405, but with one reset seed 1's farm 3
  came a visit later (6.00 days against 5.75), and the midgame farm's rates changed so that its workers no longer met on
  the lane, which a test of the load labels needs; for the first ten pens it cost a fifth of the goals in range (97 to
  114 of about 350). A first stage of 20,000 gold, without the factory's hold: 5 dogs and 3 managers in range on the
  first farm, but the second pen after three minutes. A slow opening priced from the income at the tutorial's end
  (the second pen 150 gold, stages of 2 to 4 minutes, growth 1.6 to 1.8, then one stage a visit) made pens 7 to 9 come
  one a visit, but the bot outran the model
  in the first visit (1,000 a second by minute ten) and fell behind it later, and the first farm took 8.75 to 10 days.
  INCOME_GROWTH 2 for the first ten pens (in the model 1 of 9 dogs and 3 of 10 managers in range) gave in the campaign,
  first farm on seeds 1 and 2, 4.50 days, 0 of 9 dogs and 3 of 10 managers in range (0 dogs and 1 manager today) and 29
  and 30 of 69 goals: the income was already about 33 gold a second in the first minute.
- Mark 3: stages of 100 to 117 minutes of income from pen 5 on (STAGE_SECONDS 6000 to 7000) bring one pen a visit, but
  the wasteland before every third pen takes a visit of its own (waits of 20, 10 and 10 minutes of play), so 10 of 29
  pens still broke the mark; the first farm took 8.5 days, goals grew to a median of 54 minutes, and 13 minutes in
  nothing was affordable for a minute. Cheap wastelands (WASTELAND_SHARE 0.02, bought with the pen before) with stages
  of 6,000 s from pen 5: in the model no pen too soon on the first farm at 6.50 days; in the campaign one pen a visit
  from pen 17 on, but pens 8 to 16 came two or three visits apart, so 10 of 29 were still too soon, the first farm took
  8.75 days and 4 of 76 goals were in range (median 47 minutes).

How the resets were priced: a reset throws the farm's pens away and multiplies its income by the reset's `increase` (in
place of the last one, not on top of it). Rebuilding is then the cost: the farm is played from its first pen again, and
a visit's absence buys about log5 of (its minutes × the multiple ÷ a stage's minutes) pens, so a multiple saves visits
only slowly, and a farm rebuilt with any multiple still takes five or six visits (the builders and the first visit's
pace). So each reset is priced to be paid for by the first absence after the one before (a pen's price times its
multiple), and the multiples grow fast enough that each saves about the visit that it costs. Measured on the growth-5
tables (multiples 2, 3, 4, 8 and 25 from pen 6) with `--resets --most-resets N`, the thirtieth pen's day for N = 0 to 5:
farm 1 4.50, 3.75, 3.50, 3.50, 3.25, 3.00; farm 2 5.50, 3.75, 4.00, 3.50, 3.50, 3.75; farm 3 5.75, 5.00, 4.00, 4.25,
3.75, 4.00; farm 4 5.50, 4.50, 4.50, 4.00, 3.75, 3.75; farm 5 7.75, 5.00, 5.00, 4.50, 4.00, 3.75: single steps go
either way by a visit with the day on which a reset falls. Before (multiples 2, 3, 4, 7, 12 from pens 5 to 14, the last
wastelands 30 to 120 minutes), resets made every farm later: days 6.50, 5.50, 7.50, 7.50 and 10.25 with them against
4.75, 5.25, 6.25, 6.00 and 6.75 without.
"""

#: What a stage costs, in seconds of the income before it, by pen. The main knob: it changes prices and no output.
#: The second pen's is small enough that the gold which the tutorial leaves buys it (its price is 30 % of the stage).
STAGE_SECONDS = {1: 5, 2: 230, 3: 450, 5: 700, 14: 1700, 29: 3000}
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
#: Below its first par, each factory level after the one that offers the first manager costs at least this many seconds
#: of the wool that the level before moves, so that the income climbs from the tutorial's 1 gold a second a minute a
#: doubling, not in seconds (each of those levels nearly doubles the flow). Since no level costs less than the one
#: before, the levels of the second stage then cost about what the last of these does (2,820 gold on the first farm).
EARLY_FACTORY_SECONDS = 60

#: What each level costs more than the last, by pen. Steep at first, so that a new pen soon beats levelling the old.
LEVEL_COST_GROWTH = {0: 1.15, 9: 1.11, 29: 1.07}
SHEEP_COST_GROWTH = 1.45

#: Each reset: the pen whose price it is reckoned from, and the profit multiple after it (not on top of the last one).
#: A reset throws the farm's pens away, so it is worth taking only while it costs little to build them again: each is
#: paid for by the first absence after the one before, and each multiple saves about the visit that rebuilding costs.
#: The first is reckoned from the tenth pen, which the farms reach by their fourth to sixth visit.
RESETS = ((9, 2), (5, 3), (5, 5), (5, 12), (5, 50))

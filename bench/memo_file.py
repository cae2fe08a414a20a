#!/usr/bin/env python3
# Writes a data file of N Memo in the peers' mix (40 % single within the coming year, 20 % weekly,
# 20 % monthly, 10 % yearly, 10 % daily) for the benches that start the real program.
# Usage: bench/memo_file.py PATH N [stale|saved|shuffled]
# "stale": the recurring Memo are still at a first date in the past, in no order (start-up catches
# up and lists every one of them); "saved": at their next date and in time order, as the program
# saves them; "shuffled": the same dates in no order.
import datetime, random, sys
path, n = sys.argv[1], int(sys.argv[2])
dates = sys.argv[3] if len(sys.argv) > 3 else 'saved'
today = datetime.date.today()
epoch = datetime.date(1899, 12, 30)
rnd = random.Random(n)
code = {'single': 0, 'daily': 1, 'weekly': 3, 'monthly': 5, 'yearly': 10}
memos = []
for i in range(n):
    r = i % 10
    kind = 'single' if r < 4 else 'weekly' if r < 6 else 'monthly' if r < 8 else 'yearly' if r < 9 else 'daily'
    if kind == 'single':
        day = today + datetime.timedelta(days=rnd.randrange(0, 365))
    elif dates in ('saved', 'shuffled'):
        day = today + datetime.timedelta(days=rnd.randrange(1, 28))
    else:
        day = today - datetime.timedelta(days=rnd.randrange(1, 400))
        day = day.replace(day=min(day.day, 28))
    number = (day - epoch).days + (rnd.randrange(6, 22) * 60 + rnd.randrange(0, 60)) / 1440.0
    memos.append((number, i, kind))
# The program writes its list in time order; a list imported, or saved long ago, is in no order.
if dates == 'saved':
    memos.sort(key=lambda m: m[0])
lines = ['VORTEKA_LV_19', str(n), '###']
for number, i, kind in memos:
    lines += ['1', str(code[kind]), '%.15g' % number, 'Promemoria %d %s' % (i, kind), '', '', '0', '0',
              '0', '', '', '16777215', '0', 'Memo', '###']
with open(path, 'w', newline='') as f:
    f.write('\r\n'.join(lines) + '\r\n')

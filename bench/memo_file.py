#!/usr/bin/env python3
# The reminders of the benches, the same for every program: N Memo in the peers' mix (40 % single
# within the coming year, 20 % weekly, 20 % monthly, 10 % yearly, 10 % daily), and their data file.
# Usage: bench/memo_file.py PATH N [stale|saved|shuffled]
# "stale": the recurring Memo are still at a first date in the past, in no order (start-up catches
# up and lists every one of them); "saved": at their next date and in time order, as the program
# saves them; "shuffled": the same dates in no order.
import datetime
import random
import sys

EPOCH = datetime.date(1899, 12, 30)
KIND_CODES = {'single': 0, 'daily': 1, 'weekly': 3, 'monthly': 5, 'yearly': 10}


def reminders(n, dates='stale'):
    """(kind, day, hour, minute, text) of each Memo."""
    today = datetime.date.today()
    rnd = random.Random(n)
    out = []
    for i in range(n):
        r = i % 10
        kind = 'single' if r < 4 else 'weekly' if r < 6 else 'monthly' if r < 8 else 'yearly' if r < 9 else 'daily'
        if kind == 'single':
            day = today + datetime.timedelta(days=rnd.randrange(0, 365))
        elif dates in ('saved', 'shuffled'):
            day = today + datetime.timedelta(days=rnd.randrange(1, 28))
        else:
            # Days up to the 28th, so that every program sees every month.
            day = today - datetime.timedelta(days=rnd.randrange(1, 400))
            day = day.replace(day=min(day.day, 28))
        out.append((kind, day, rnd.randrange(6, 22), rnd.randrange(0, 60), 'Promemoria %d %s' % (i, kind)))
    # The program writes its list in time order; a list imported, or saved long ago, is in no order.
    if dates == 'saved':
        out.sort(key=lambda item: (item[1], item[2], item[3]))
    return out


def write_vorteka(path, items):
    lines = ['VORTEKA_LV_19', str(len(items)), '###']
    for kind, day, h, m, text in items:
        number = (day - EPOCH).days + (h * 60 + m) / 1440.0
        lines += ['1', str(KIND_CODES[kind]), '%.15g' % number, text, '', '', '0', '0', '0', '', '',
                  '16777215', '0', 'Memo', '###']
    with open(path, 'w', newline='') as f:
        f.write('\r\n'.join(lines) + '\r\n')


if __name__ == '__main__':
    write_vorteka(sys.argv[1], reminders(int(sys.argv[2]), sys.argv[3] if len(sys.argv) > 3 else 'saved'))

"""The few output forms the checks need: Ew.d and Fw.d fields, the
"musigx.out" and "integx.out" lines and free-format records."""
import math


def E(v, w, d):
    v = float(v)
    if v != v:
        return 'NAN'.rjust(w)
    if math.isinf(v):
        return ('-INF' if v < 0 else 'INF').rjust(w)
    if v == 0:
        s = '0.' + '0' * d + 'E+00'
    else:
        t = '%.*e' % (d - 1, abs(v))
        m, e = t.split('e')
        e = int(e) + 1
        s = ('-' if v < 0 else '') + '0.' + m.replace('.', '') + 'E' + ('+' if e >= 0 else '-') + '%02d' % abs(e)
    return s.rjust(w)


def Fw(v, w, d):
    v = float(v)
    if v != v:
        return 'nan'.rjust(w)
    if math.isinf(v):
        return ('-inf' if v < 0 else 'inf').rjust(w)
    s = '%.*f' % (d, v)
    if float(s) == 0:
        s = s.lstrip('-')
    return s.rjust(w)


def musig(row):
    """(2F9.2,4E13.5,i5)"""
    return Fw(row[0], 9, 2) + Fw(row[1], 9, 2) + ''.join(E(x, 13, 5) for x in row[2:6]) + ('%5d' % row[6])


def integx(vals):
    """(6e12.4)"""
    return ''.join(E(x, 12, 4) for x in vals)


def ffloat(v):
    """A double of a free-format record: a blank, a sign or a blank, at most
    nine significant digits, the decimal point always present."""
    v = float(v)
    if v != v:
        return '  NAN'
    if math.isinf(v):
        return ' -INF' if v < 0 else '  INF'
    sign = '-' if v < 0 else ' '
    a = abs(v)
    if a == 0:
        return '  0.'
    s = '%.9G' % a
    if 'E' in s:
        m, e = s.split('E')
        if '.' in m:
            m = m.rstrip('0')
        else:
            m += '.'
        s = m + 'E' + e[0] + e[1:].rjust(2, '0')
    else:
        if '.' in s:
            s = s.rstrip('0')
        else:
            s += '.'
    return ' ' + sign + s


def record(*items):
    """One free-format record (short enough for one line)."""
    out = ''
    for it in items:
        if isinstance(it, str):
            out += (' ' if out == '' else '') + it
        elif isinstance(it, int):
            out += ' ' + str(it)
        else:
            out += ffloat(it)
    return out

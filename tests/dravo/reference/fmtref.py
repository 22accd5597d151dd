"""The output forms the checks need: Ew.d, Fw.d and Iw fields, the
"musigx.out" and "integx.out" lines and free-format records. Shared by
check.py and noexch_reference.py (and, through it, exch_reference.py)."""
import math


def E(v, w, d):
    """Ew.d: 0.ddddE+XX (a three-digit exponent drops the E), the leading 0
    dropped when the field is one short of it, stars when it is shorter."""
    v = float(v)
    if math.isnan(v):
        return 'NAN'.rjust(w)
    if math.isinf(v):
        return ('-INF' if v < 0 else 'INF').rjust(w)
    sign = '-' if v < 0 else ''
    a = abs(v)
    if a == 0:
        digits, X = '0' * d, 0
    else:
        mant, ex = ('%.*e' % (d - 1, a)).split('e')
        digits = mant.replace('.', '')
        X = int(ex) + 1
    if -99 <= X <= 99:
        ep = 'E' + ('+' if X >= 0 else '-') + '%02d' % abs(X)
    else:
        ep = ('+' if X >= 0 else '-') + '%03d' % abs(X)
    c = d + 5 + (1 if sign else 0)
    if w < c:
        return '*' * w
    body = '.' + digits + ep
    if w > c:
        return ' ' * (w - c - 1) + sign + '0' + body
    return sign + body


def Fw(v, w, d):
    """Fw.d, rounded to nearest, ties to even, on the exact value; a negative
    value that rounds to zero loses its sign; the leading 0 dropped when the
    field is one short of it, stars when it is shorter."""
    v = float(v)
    if math.isnan(v):
        return 'nan'.rjust(w)
    if math.isinf(v):
        return ('-inf' if v < 0 else 'inf').rjust(w)
    sign = '-' if v < 0 else ''
    s = '%.*f' % (d, abs(v))
    if sign and set(s) <= set('0.'):
        sign = ''
    n = len(s) + len(sign)
    if n <= w:
        return ' ' * (w - n) + sign + s
    if n == w + 1 and s[0] == '0':
        return sign + s[1:]
    return '*' * w


def I(v, w):
    """Iw: right-justified, stars when the digits do not fit."""
    s = str(v)
    return '*' * w if len(s) > w else s.rjust(w)


def musig(row):
    """(2F9.2,4E13.5,i5)"""
    return Fw(row[0], 9, 2) + Fw(row[1], 9, 2) + ''.join(E(x, 13, 5) for x in row[2:6]) + I(row[6], 5)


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

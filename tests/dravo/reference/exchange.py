"""The exchange current of one spin pair from the C++ evaluation in
exchange_ref.cpp, loaded with ctypes from libexchref.so (built by hand, see
README.md). exchange_current(run, pair) is the `exch` callable of
loops_ref.run()."""
import ctypes
import os

_HERE = os.path.dirname(os.path.abspath(__file__))
_lib = None

# The order of the 91 doubles that exchref_pair() reads.
IN_LAYOUT = (['M', 'PI', 'SK', 'KG', 'NPK', 'ICONTA', 'ICONTB', 'T3', 'TAU3', 'WGTA:6', 'WGTB:6',
              'Ef', 'pf', 'Ep', 'p', 'OMBAR', 'q', 'QBAR2', 'GPOLE', 'FF:9',
              'pfx', 'pfy', 'pfz', 'pz', 'ZPF:v', 'ZPM:v', 'QSP:v', 'DELTA',
              'ZSIF:c', 'ZSI:c', 'ZSF:c', 'ZVUU:v', 'ZVUD:v', 'ZVDU:v', 'ZVDD:v'])


def load(path=None):
    global _lib
    _lib = ctypes.CDLL(path or os.path.join(_HERE, 'libexchref.so'))
    _lib.exchref_pair.restype = ctypes.c_int
    _lib.exchref_pair.argtypes = [ctypes.POINTER(ctypes.c_double), ctypes.POINTER(ctypes.c_double)]


def _flat(vals):
    out = []
    for name in IN_LAYOUT:
        key, _, kind = name.partition(':')
        v = vals[key]
        if kind == 'v':          # three complex values, indexed 1..3
            for k in (1, 2, 3):
                out += [float(v[k].r), float(v[k].i)]
        elif kind == 'c':
            out += [float(v.r), float(v.i)]
        elif kind:               # a list of doubles
            out += [float(x) for x in v]
        else:
            out.append(float(v))
    assert len(out) == 91
    return out


def exchange_current(run, pair):
    if _lib is None:
        load()
    vals = dict(run)
    vals.update(pair)
    flat = _flat(vals)
    inp = (ctypes.c_double * 91)(*flat)
    out = (ctypes.c_double * 8)()
    iloop = _lib.exchref_pair(inp, out)
    return (out[0], out[1]), [(out[2], out[3]), (out[4], out[5]), (out[6], out[7])], iloop

// C entry point of the exchange evaluation, for the Python driver (ctypes).
// Build by hand (see README.md):
//   g++ -std=c++17 -O2 -ffp-contract=off -shared -fPIC -o libexchref.so exchange_ref.cpp exchange_capi.cpp
#include "exchange_ref.h"

namespace {
// Reads the next complex value or three-component array from a flat list.
struct Reader {
  const double* p;
  double d() { return *p++; }
  ref::C c() {
    const double r = d();
    return ref::C{r, d()};
  }
  ref::V3 v() {
    ref::V3 a;
    for (int k = 1; k <= 3; ++k) a[k] = c();
    return a;
  }
};
}  // namespace

// in: the 91 doubles listed in exchange.py (IN_LAYOUT), integers as doubles.
// out: Re, Im of Z2J0, then Re, Im of Z2J(1), Z2J(2), Z2J(3). Returns ILOOP.
extern "C" int exchref_pair(const double* in, double* out) {
  Reader r{in};
  ref::In x{};
  x.M = r.d(); x.PI = r.d(); x.SK = r.d(); x.KG = r.d();
  x.NPK = static_cast<int32_t>(r.d());
  x.ICONTA = static_cast<int32_t>(r.d());
  x.ICONTB = static_cast<int32_t>(r.d());
  x.T3 = r.d(); x.TAU3 = r.d();
  for (double& w : x.WGTA) w = r.d();
  for (double& w : x.WGTB) w = r.d();
  x.Ef = r.d(); x.pf = r.d(); x.Ep = r.d(); x.p = r.d(); x.OMBAR = r.d();
  x.q = r.d(); x.QBAR2 = r.d(); x.GPOLE = r.d();
  for (double& f : x.FF) f = r.d();
  x.pfx = r.d(); x.pfy = r.d(); x.pfz = r.d(); x.pz = r.d();
  x.ZPF = r.v(); x.ZPM = r.v(); x.QSP = r.v();
  x.DELTA = r.d();
  x.ZSIF = r.c(); x.ZSI = r.c(); x.ZSF = r.c();
  x.ZVUU = r.v(); x.ZVUD = r.v(); x.ZVDU = r.v(); x.ZVDD = r.v();
  const ref::Out o = ref::run(x);
  out[0] = o.Z2J0.r;
  out[1] = o.Z2J0.i;
  for (int k = 1; k <= 3; ++k) {
    out[2 * k] = o.Z2J[k].r;
    out[2 * k + 1] = o.Z2J[k].i;
  }
  return o.ILOOP;
}

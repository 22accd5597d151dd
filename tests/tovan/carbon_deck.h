#pragma once
// The deck values the tovan unit tests start from: electron scattering on
// carbon-12 at a fixed momentum transfer of 500 MeV, Fermi momentum 225 MeV,
// binding shift 20 MeV. Each test file sets the few values it varies.
#include "tovan/deck.h"

inline tovan::Deck carbonElectronDeck(double WSTEP, double EINC, int NEF) {
  tovan::Deck d;
  d.ZNUC = 6;
  d.ANUC = 12;
  d.FACMIN = 1;
  d.IFF = 0;
  d.IFLAG = 0;
  d.INUC = 1;
  d.SNU = 1;
  d.WMIN = 0;
  d.WMAX = 300;
  d.WSTEP = WSTEP;
  d.QANG = 500;
  d.PFERMI = 225;
  d.EPB = 0;
  d.EINC = EINC;
  d.ESHIFT = 20;
  d.NEF = NEF;
  return d;
}

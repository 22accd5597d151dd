#pragma once
// dravo's run constants: the deck as read and the values the set-up derives
// from it once, in internal units (fm^-1, fm^-2) unless a unit is given. Every
// stage reads them through a const Run&; each value has its one place here.
// Field names follow the loops' own names.
#include <cstdint>
#include <string>

#include "dravo/deck.h"
#include "dravo/ffactor.h"

namespace dravo {

// What the exchange terms need beyond the nucleon mass, pi and the deck's
// switches and weights: the internal-momentum grid over [0, k_F] and the
// isospin signs of the nucleon.
struct ExchangeRun {
  int32_t NPK = 0;      // intervals after the even rule (as read when <= 0)
  double SK = 0;        // step KF/NPK (0 when NPK <= 0)
  double KG = 0;        // guarded upper end SK/3 + KF
  double T3 = 0.5;      // t3: -0.5 for a neutron (INUC = 2)
  double TAU3 = 1.0;    // tau3: -1.0 for a neutron
};

struct Run {
  Deck deck;                     // as read; the loops read its items directly
  double M = kProtonMass;        // nucleon mass settled by the deck's index
  std::string RPIV;              // reaction label
  double PI = 0;                 // acos(-1)
  double ML = 0, ML2 = 0;        // lepton mass XMLEP/197.33 and ML*ML
  double ENU = 0, ENU2 = 0;      // incident energy ENU/197.33 and ENU*ENU
  double ES = 0;                 // energy shift ESHIFT/197.33
  double KF = 0, KF2 = 0;        // Fermi momentum PFERMI/197.33 and KF*KF
  double EF = 0;                 // Fermi energy sqrt(M*M + KF2)
  double T0 = 0;                 // TLMIN/197.33, at least 1e-6
  double DT = 0;                 // DTL/197.33
  double TMAX = 0;               // TLMAX/197.33 (capped by the loop)
  double NF = 0;                 // (0.75/pi)/(KF*KF2)
  double FLUX = 1.0;             // the flux value
  double DF = 0;                 // flux step DEFLUX/197.33
  int32_t NFLUX = 0;             // number of flux-table rows
  // form-factor settings: the option settled from IFF, |INUC|, IFLAG, the
  // singlet shifts and the axial mass
  FormFactorRun formFactors;
  ExchangeRun exchange;
};

}  // namespace dravo

#pragma once
// dravo's shared state: the named blocks of the run (plain records handed to
// the stages that read or write them) and the run constants that the
// set-up computes once for the kinetic-energy, final-energy and
// momentum-transfer loops.
//
// Slot k of a block (counted from 1, as in the formulas) is slot[k - 1].
#include <cstdint>

#include "common/constants.h"

namespace dravo {

// Nucleon masses in fm^-1 (938.3 MeV and 939.6 MeV over hbar*c) and hbar*c.
using phys::HBARC;
using phys::kNeutronMass;
using phys::kProtonMass;

// Nucleon mass M (fm^-1).
struct cons {
  double M = kProtonMass;
};

// slot 1: DEFLUX, the flux-table energy step in MeV as read;
// slot 2: deck record 17 item 2 (read, used by nobody).
struct num {
  double slot[2] = {0, 0};
};

// slot 1: p', momentum of the final nucleon; slot 2: E', its total energy
// (fm^-1), written at every final-nucleon energy point.
struct pfin {
  double slot[2] = {0, 0};
};

// slots 1-9: the per-current form factors F1, F2, G of the singlet (1-3),
// isovector (4-6) and octet (7-9) currents, rewritten by every ffactor call;
// slot 10: AXMASS, the axial mass in MeV, stored when the deck is read.
struct ffactors {
  double slot[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
};

// slot n (1-350): ln(n!).
struct eact {
  double slot[350] = {};
};

// slot n (1-250): 1*3*5*...*(2*ceil(n/2) - 1); slots 251-350 stay 0.
struct dbfc {
  double slot[350] = {};
};

// Run constants after the set-up, in internal units (fm^-1, fm^-2) unless a
// unit is given. Field names follow the loops' own names.
struct Run {
  double M = kProtonMass;        // nucleon mass, as in cons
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
  double ZNUC = 0, FACMIN = 0, PBSEL = 0;  // as read
  int32_t NEF = 0, IOMBAR = 0;   // as read
  double FLUX = 1.0;             // the flux value
  double DF = 0;                 // flux step DEFLUX/197.33
  int32_t NFLUX = 0;             // number of flux-table rows
  double DXQ = 0;                // momentum-transfer grid step, as read
  int32_t IDIP = 1;              // dipole switch: 0 when the deck's IFF < 0
  int32_t IFF = 0;               // normalised option code (|IFF|)
  int32_t INUC = 1;              // nucleon index after |INUC|
  int32_t IFLAG = 1, ICC = 1, IDEBUG = 0;  // as read
  double MUS = 0, GAS = 0;       // singlet shifts, as read
  double CPLT[6] = {0, 0, 0, 0, 0, 0};  // couplings of the time call
  double CPLS[6] = {0, 0, 0, 0, 0, 0};  // couplings of the space call
  double SNU = 1.0;              // > 0 neutrino, otherwise antineutrino
  // internal-momentum grid and exchange terms
  double SK = 0;                 // step KF/NPK (0 when NPK <= 0)
  double KG = 0;                 // guarded upper end SK/3 + KF
  int32_t NPK = 0;               // intervals after the even rule (as read when <= 0)
  int32_t ICONTA = 0, ICONTB = 0;  // switches of the two exchange terms
  double T3 = 0.5, TAU3 = 1.0;   // -0.5 and -1.0 for a neutron (INUC = 2)
  double WGTA[6] = {0, 0, 0, 0, 0, 0};
  double WGTB[6] = {0, 0, 0, 0, 0, 0};
};

// Every block of the run, owned by the main procedure and handed to the
// stages (the factorial tables are owned by the angular-momentum routines).
struct Blocks {
  dravo::cons cons;
  dravo::num num;
  dravo::pfin pfin;
  dravo::ffactors ffactors;
};

}  // namespace dravo

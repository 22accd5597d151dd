#pragma once
// Nucleon electric and magnetic Sachs form factors of pelmora: the model
// dispatcher npiff, the MMD dispersion fit hmmd and the dipole-Galster set.

#include <cstdint>

namespace pelmora {

// Constant block of the program, set once by the main procedure before the
// deck is read and only read afterwards.
struct jamasa {
  double amp = 0.0;    // proton mass, fm^-1 (938 MeV / 197.33)
  double amn = 0.0;    // neutron mass, fm^-1 (939 MeV / 197.33)
  double hbarc = 0.0;  // MeV fm
  double pi = 0.0;
};

// The block as the program fills it.
jamasa makeJamasa();

// Sachs form factors of proton and neutron for momentum transfer q and energy
// transfer w, both in fm^-1 (Q^2 = q^2 - w^2 > 0 for electron scattering).
// imodel selects the parametrisation: 1 to 10, 20, 30 to 32; for any other
// number the four outputs are left as they are. The second argument is
// accepted and not used.
void npiff(int32_t imodel, int32_t unused, double q, double w, const jamasa& jm,
           double& gep, double& gmp, double& gen, double& gmn);

// MMD dispersion fit for one nucleon: version 0, 1 or 2, charge 1 (proton) or
// 0 (neutron), q2 in GeV^2. Returns the Sachs (ge, gm) and the Dirac and Pauli
// (f1, f2) form factors. A version or a charge out of range stops the run
// (status 0) with a message on standard error, before any output is written.
void hmmd(int32_t version, int32_t charge, double q2, double& ge, double& gm,
          double& f1, double& f2);

// Dipole form factors with the Galster neutron electric form factor, and the
// Dirac and Pauli combinations of both nucleons; q and w in MeV.
void galster(double q, double w, double& gep, double& gen, double& gmp, double& gmn,
             double& f1p, double& f1n, double& f2p, double& f2n);

}  // namespace pelmora

#pragma once
// Physical constants of tovan, dravo and pelmora, each written once. A value
// the programs hold in internal units (fm⁻¹, fm⁻²) is written as the
// expression that forms it from MeV; the compiler rounds each operation as the
// run would, so these give the same bits as the decimal values they replace.
namespace phys {

// ħc in MeV fm: tovan and dravo divide every input energy and momentum by it
// and multiply every printed one; pelmora keeps it in its constant block.
constexpr double HBARC = 197.33;

// Nucleon masses in MeV: tovan's and dravo's nucleon, dravo's neutron.
constexpr double kProtonMassMeV = 938.3;
constexpr double kNeutronMassMeV = 939.6;
// The same in fm⁻¹.
constexpr double kProtonMass = kProtonMassMeV / HBARC;
constexpr double kNeutronMass = kNeutronMassMeV / HBARC;

// pelmora's masses in MeV: proton and neutron of its form-factor models, and
// the nucleon mass of its scaling variables.
constexpr double kPelmoraProtonMassMeV = 938;
constexpr double kPelmoraNeutronMassMeV = 939;
constexpr double kPelmoraScalingMassMeV = 938.5;

// The form-factor core works in MeV with its own rounder values.
constexpr double kFormFactorHbarc = 197.3;  // MeV fm
constexpr double kFormFactorMass = 939;     // MeV

// Pion mass in MeV, and its square in fm⁻² as the exchange terms and the
// pion pole use it.
constexpr double kPionMassMeV = 137;
constexpr double XMPI2 = (kPionMassMeV / HBARC) * (kPionMassMeV / HBARC);

// The coupling factor FCOUP of the cross section. Weak processes: a constant.
// Electron scattering: α²/QNU2², with α = 1/137.04 in single precision.
constexpr double kWeakFCOUP = 0.1323386071156492;
constexpr double kInverseAlpha = double(137.04f);
constexpr double kAlpha2 = 1 / (kInverseAlpha * kInverseAlpha);

}  // namespace phys

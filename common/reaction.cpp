/*
 * Chooses one of six fixed-width labels; with IFLAG 0 the sign of SNU plays no part in the choice.
 */
#include "common/reaction.h"

namespace rec {

std::string reactionLabel(int IFLAG, int nucleon, double SNU) {
  bool proton = nucleon == 1;
  if (IFLAG == 0) return proton ? "  (e,e'p)           " : "  (e,e'n)           ";
  if (SNU > 0) return proton ? "  (nu,nu'p)         " : "  (nu,nu'n)         ";
  return proton ? "  (anu,anu'p)       " : "  (anu,anu'n)       ";
}

}  // namespace rec

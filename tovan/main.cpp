#include "common/records.h"
#include "tovan/deck.h"

int main() {
  rec::startRun();
  tovan::readDeck();
  rec::stop();
}

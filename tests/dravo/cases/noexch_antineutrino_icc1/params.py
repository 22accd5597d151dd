PARAMS = dict(TITLE='antineutrino, ICC 1, omega', SNU=-1.0, ICC=1, IOMBAR=-1)

PARAMS = dict(TITLE='ICC -2, antineutrino, INUC -2', ICC=-2, SNU=-1.0, IOMBAR=-1, INUC=-2)

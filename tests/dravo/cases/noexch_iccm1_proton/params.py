PARAMS = dict(TITLE='ICC -1, proton, F2 off', ICC=-1, INUC=1, IFF=3)

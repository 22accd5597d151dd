PARAMS = dict(TITLE='neutrino, ICC 2, OMBAR, Pauli blocking')

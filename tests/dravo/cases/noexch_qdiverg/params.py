PARAMS = dict(TITLE='massless lepton at zero energy transfer', XMLEP=0.0, ESHIFT=0.0, TLMIN=999.9998, TLMAX=999.9998)

PARAMS = dict(TITLE='diagnostics on a tiny grid', IDEBUG=1, TLMIN=700.0, TLMAX=700.0, NEF=1, DXQ=1.0)

PARAMS = dict(TITLE='FACMIN rule, empty q ranges', PBSEL=1.0, FACMIN=0.5, DTL=50.0)

PARAMS = dict(TITLE='first T beyond the kinematic end', TLMIN=950.0)

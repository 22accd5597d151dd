PARAMS = dict(TITLE='no charge', ZNUC=0.0)

# Term B only (the exchange term whose grid is built with the initial nucleon).
PARAMS = dict(TITLE='exchange term B only', NPK=4, ICONTA=0, ICONTB=1)

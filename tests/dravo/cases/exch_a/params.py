# Term A only (the exchange term whose grid is built with the final nucleon).
PARAMS = dict(TITLE='exchange term A only', NPK=4, ICONTA=1, ICONTB=0)

# NPK = 0 with both switches on: no grid runs, the exchange current is zero and
# every cross section is that of a run with both switches off.
PARAMS = dict(TITLE='exchange switches on, NPK = 0', NPK=0, ICONTA=1, ICONTB=1)

# Both switches off: the run the NPK = 0 and NPK < 0 cases must reproduce.
PARAMS = dict(TITLE='exchange switches off', NPK=4, ICONTA=0, ICONTB=0)
